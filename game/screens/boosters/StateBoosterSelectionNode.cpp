#include "game/screens/boosters/StateBoosterSelectionNode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/boosters/PreBoosterTutorial.h"
#include "game/screens/boosters/StateBoosterSelection.h"

namespace {

void Show(engine::Ref<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

bool Shown(const engine::Ref<engine::GameObject>& part) { return part && part->activeSelf(); }

}  // namespace

bool StateBoosterSelectionNode::IsLocked() const {
    return GameData::GetCurrentLevel() + 1 < BoosterTypeExtensions::RequiredLevel(boosterType);
}

void StateBoosterSelectionNode::UpdatePreboosterAvaiability() {
    isTurnedOnTutorial = false;
    if (IsLocked()) {
        Show(LockedPart, true);
        Show(UnlockedPart, false);
        DisActivePrebooster();
    } else {
        Show(LockedPart, false);
        Show(UnlockedPart, true);
    }
}

void StateBoosterSelectionNode::UpdatePreboosterQuantity() {
    const int total = BoosterTypeExtensions::GetTotal(boosterType);
    if (total >= 1 && Quantity) Quantity->text = std::to_string(total);
}

void StateBoosterSelectionNode::CheckHistoryAndUpdateUI() {
    if (BoosterTypeExtensions::isUnlimitedTime(boosterType) ||
        (IsActive() && BoosterTypeExtensions::GetTotal(boosterType) > 0))
        ActivePrebooster();
    else
        DisActivePrebooster();
}

void StateBoosterSelectionNode::UpdatePerSecond() {
    if (UnlimitedTime) UnlimitedTime->text = BoosterTypeExtensions::GetUnlimitedTime(boosterType);
    if (Shown(UnlimitedPart) && !BoosterTypeExtensions::isUnlimitedTime(boosterType))
        CheckHistoryAndUpdateUI();
}

bool StateBoosterSelectionNode::IsActive() const {
    return StateBoosterSelection::IsActive(boosterType);
}

void StateBoosterSelectionNode::SaveStatusActive(bool active) {
    StateBoosterSelection::SaveActiveStatus(boosterType, active, false);
}

void StateBoosterSelectionNode::ActivePrebooster() {
    SaveStatusActive(true);
    const bool unlimited = BoosterTypeExtensions::isUnlimitedTime(boosterType);
    Show(UnlimitedPart, unlimited);
    Show(ActivePart, !unlimited);
    Show(DisactivePart, false);
    Show(OutOfStockPart, false);
    Show(TutorialPart, false);
}

void StateBoosterSelectionNode::DisActivePrebooster() {
    SaveStatusActive(false);
    Show(ActivePart, false);
    Show(UnlimitedPart, false);
    const bool outOfStock = BoosterTypeExtensions::GetTotal(boosterType) < 1;
    Show(OutOfStockPart, outOfStock);
    Show(DisactivePart, !outOfStock);
}

void StateBoosterSelectionNode::ActiveForTutorial() {
    if (!isTurnedOnTutorial) return;
    Show(TutorialPart, true);
    Show(UnlimitedPart, false);
    Show(ActivePart, false);
    Show(DisactivePart, false);
    Show(OutOfStockPart, false);
}

void StateBoosterSelectionNode::OnBoosterClicked() {
    if (isTurnedOnTutorial) {
        if (StateBoosterSelection* popup = StateBoosterSelection::Instance.get())
            if (popup->_preBoosterTutorial) popup->_preBoosterTutorial->TurnOff();
        ActivePrebooster();
        return;
    }
    if (BoosterTypeExtensions::isUnlimitedTime(boosterType)) {
        // An unlimited period cannot be switched off.
        ActivePrebooster();
        return;
    }
    if (BoosterTypeExtensions::GetTotal(boosterType) < 1) {
        if (StateBoosterSelection* popup = StateBoosterSelection::Instance.get())
            popup->OpenShopPopup(ShopPopupName);
        return;
    }
    if (Shown(ActivePart))
        DisActivePrebooster();
    else
        ActivePrebooster();
}

StateBoosterSelectionNode* StateBoosterSelectionNode::Create(engine::Transform& parent,
                                                             const std::string& name,
                                                             BoosterType type,
                                                             const std::string& shopPopupName,
                                                             engine::Vec2 position) {
    const engine::Vec2 size{300, 300};
    engine::ui::Button* button = UiLayout::Button(parent, name, "", position, size, {});
    engine::GameObject& go = button->gameObject();
    if (auto* caption = go.transform().Find("Text"))
        engine::GameObject::Destroy(&caption->gameObject());
    if (auto* slot = go.GetComponent<engine::ui::Image>())
        slot->sprite.path = "Sprites/UI/booster_slot";

    auto* node = go.AddComponent<StateBoosterSelectionNode>();
    node->boosterType = type;
    node->ShopPopupName = shopPopupName;
    auto& t = go.transform();
    node->LockedPart = UiLayout::Panel(t, "LockedPart", {0, 0}, size, "Sprites/UI/popup_back");
    UiLayout::Picture(node->LockedPart->transform(), "Lock", "Sprites/UI/lock", {0, 30},
                      {140, 140});
    UiLayout::Label(node->LockedPart->transform(), "LockText",
                    "LV " + std::to_string(BoosterTypeExtensions::RequiredLevel(type)), {0, -90},
                    {280, 70}, 44);
    node->UnlockedPart = UiLayout::Panel(t, "UnlockedPart", {0, 0}, size);
    auto& u = node->UnlockedPart->transform();
    UiLayout::Picture(u, "Icon",
                      type == BoosterType::Thunder ? "Sprites/UI/booster_thunder"
                                                   : "Sprites/UI/booster_extra_time",
                      {0, 10}, {210, 210});
    node->ActivePart = UiLayout::Panel(u, "ActivePart", {0, 0}, size);
    UiLayout::Picture(node->ActivePart->transform(), "Check", "Sprites/UI/booster_on", {105, 105},
                      {80, 80});
    node->UnlimitedPart = UiLayout::Panel(u, "UnlimitedPart", {0, 0}, size);
    node->UnlimitedTime = UiLayout::Label(node->UnlimitedPart->transform(), "UnlimitedTime",
                                          "00:00", {0, -100}, {260, 70}, 36);
    node->DisactivePart = UiLayout::Panel(u, "DisactivePart", {0, 0}, size);
    node->OutOfStockPart = UiLayout::Panel(u, "OutOfStockPart", {0, 0}, size);
    UiLayout::Label(node->OutOfStockPart->transform(), "Plus", "+", {100, -100}, {90, 70}, 48);
    node->TutorialPart = UiLayout::Panel(u, "TutorialPart", {0, 0}, size);
    // The count stays readable whether the node is on or off.
    node->Quantity = UiLayout::Label(u, "Quantity", "", {100, -100}, {90, 70}, 40);
    node->Quantity->color = engine::Color{0.24f, 0.15f, 0.14f, 1};  // dark on the light slot
    node->TutorialPart->SetActive(false);

    button->onClick.AddListener([node] { node->OnBoosterClicked(); });
    return node;
}
