#include "game/merge/shell/Yorlan_MergeLostResourceInjecter.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/NotBuilt.h"
#include "game/screens/StateTimeUp.h"

std::optional<int> Yorlan_MergeLostResourceInjecter::HeartsToShow(int levelNumber,
                                                                  const MergeHearts& hearts) {
    if (levelNumber < hearts.unlockLevel || hearts.greenHearts >= kGreenHeartCap ||
        hearts.heartsPerLevel <= 0)
        return std::nullopt;
    return std::min(hearts.heartsPerLevel, kGreenHeartCap - hearts.greenHearts);
}

std::optional<Yorlan_MergeLostResourceInjecter::MergeHearts>
Yorlan_MergeLostResourceInjecter::ReadMergeHearts() {
    NotBuilt("Yorlan_MergeLostResourceInjecter - merge mode (no hearts shown)");
    return std::nullopt;
}

void Yorlan_MergeLostResourceInjecter::Start() { StartRoutine(WatchRoutine()); }

engine::Routine Yorlan_MergeLostResourceInjecter::WatchRoutine() {
    // Polled frame by frame: the popup's canvas is switched by the state machine.
    while (true) {
        while (!timeUp || !timeUp->CanvasEnabled()) co_await engine::Wait::NextFrame();
        const auto hearts = ReadMergeHearts();
        const auto shown =
            hearts ? HeartsToShow(GameData::GetCurrentLevel() + 1, *hearts) : std::nullopt;
        if (shown && widget && timeUp->Step1PanelTransform()) {
            widget->transform().SetParent(timeUp->Step1PanelTransform(), false);
            if (quantity) quantity->text = "x" + std::to_string(*shown);
            widget->SetActive(true);
            timeUp->SetExternalRequestShowLostResource(true);
        }
        while (timeUp && timeUp->CanvasEnabled()) co_await engine::Wait::NextFrame();
        if (widget) widget->SetActive(false);
        if (timeUp) timeUp->SetExternalRequestShowLostResource(false);
    }
}

Yorlan_MergeLostResourceInjecter* Yorlan_MergeLostResourceInjecter::AttachTo(StateTimeUp& popup) {
    auto* injecter = popup.gameObject().AddComponent<Yorlan_MergeLostResourceInjecter>();
    injecter->timeUp = &popup;
    engine::Transform* parent =
        popup.Step1PanelTransform() ? popup.Step1PanelTransform() : &popup.transform();
    engine::GameObject* widget = engine::GameObject::CreateUI("MergeLostHearts", parent);
    widget->rectTransform()->SetAnchoredPosition({0, -150});
    widget->rectTransform()->SetSizeDelta({400, 110});
    auto* icon = engine::GameObject::CreateUI("Heart", &widget->transform());
    icon->rectTransform()->SetAnchoredPosition({-80, 0});
    icon->rectTransform()->SetSizeDelta({100, 100});
    icon->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/green_heart";
    auto* label = engine::GameObject::CreateUI("Quantity", &widget->transform());
    label->rectTransform()->SetAnchoredPosition({60, 0});
    label->rectTransform()->SetSizeDelta({160, 90});
    injecter->quantity = label->AddComponent<engine::ui::Text>();
    injecter->quantity->raycastTarget = false;
    widget->SetActive(false);
    injecter->widget = widget;
    return injecter;
}
