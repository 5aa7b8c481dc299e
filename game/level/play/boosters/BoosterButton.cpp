#include "game/level/play/boosters/BoosterButton.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"

void BoosterButton::Start() { WriteLevelRequired(); }

void BoosterButton::WriteLevelRequired() {
    if (LevelRequiredText)
        LevelRequiredText->text =
            "LV " + std::to_string(BoosterTypeExtensions::RequiredLevel(BoosterType));
}

engine::GameObject* BoosterButton::Badge() const {
    if (!QuanlityText) return nullptr;
    engine::Transform* parent = QuanlityText->transform().parent();
    return parent ? &parent->gameObject() : &QuanlityText->gameObject();
}

void BoosterButton::UpdateBoosterUI(bool isUsable) {
    KillAnimIncrease();
    if (ActivePart) ActivePart->SetActive(false);
    if (DisactivePart) DisactivePart->SetActive(false);
    if (engine::GameObject* badge = Badge()) badge->SetActive(false);
    if (OutOfStock) OutOfStock->SetActive(false);
    if (FreeLabel) FreeLabel->SetActive(false);
    if (MainButton) MainButton->SetInteractable(false);

    if (GameData::GetCurrentLevel() + 1 < BoosterTypeExtensions::RequiredLevel(BoosterType)) {
        if (DisactivePart) DisactivePart->SetActive(true);
        return;
    }
    if (MainButton) MainButton->SetInteractable(true);
    if (ActivePart) ActivePart->SetActive(true);

    if (BoosterTypeExtensions::IsFreeUseTurn(BoosterType)) {
        if (FreeLabel) FreeLabel->SetActive(true);
    } else {
        const int count = BoosterTypeExtensions::GetTotal(BoosterType);
        if (engine::GameObject* badge = Badge()) badge->SetActive(true);
        if (QuanlityText) QuanlityText->text = std::to_string(count);
        if (count < 1) {
            if (QuanlityText) QuanlityText->text.clear();
            if (OutOfStock) OutOfStock->SetActive(true);
        }
    }
    if (MainButton) MainButton->SetInteractable(isUsable);
}

void BoosterButton::DoAnimIncrease(int quantity) {
    if (OutOfStock) OutOfStock->SetActive(false);
    if (QuanlityText) QuanlityText->text.assign(1, '0');
    engine::Transform& t = transform();
    const int total = BoosterTypeExtensions::GetTotal(BoosterType);
    const float from = static_cast<float>(total - quantity);
    engine::Ref<engine::ui::Text> label = QuanlityText;
    engine::Sequence& seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::ScaleTo(t, 1.2f, 0.25f));
    seq.Append(engine::Tweens::To(
        gameObject(), [from] { return from; },
        [label](float v) {
            if (label) label->text = std::to_string(static_cast<int>(std::lround(v)));
        },
        static_cast<float>(total), 0.5f));
    seq.Append(engine::Tweens::ScaleTo(t, 1.0f, 0.25f));
    increaseAnimSeq = seq;
}

void BoosterButton::KillAnimIncrease() {
    if (!increaseAnimSeq.IsActive()) {
        increaseAnimSeq = {};
        return;
    }
    increaseAnimSeq.Kill(true);
    increaseAnimSeq = {};
}

BoosterButton* BoosterButton::Create(const std::string& name, engine::Transform* parent,
                                     ::BoosterType type) {
    using engine::GameObject;
    GameObject* root = GameObject::CreateUI(name, parent);
    root->rectTransform()->SetSizeDelta({180, 180});
    root->AddComponent<engine::ui::Image>();
    auto* button = root->AddComponent<engine::ui::Button>();

    GameObject* active = GameObject::CreateUI("Active", &root->transform());
    active->rectTransform()->SetSizeDelta({180, 180});
    GameObject* badge = GameObject::CreateUI("Badge", &active->transform());
    auto* badgeRect = badge->rectTransform();
    badgeRect->SetSizeDelta({70, 70});
    badgeRect->SetAnchoredPosition({60, 60});
    badge->AddComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject* quantity = GameObject::CreateUI("Quantity", &badge->transform());
    quantity->rectTransform()->SetSizeDelta({70, 70});
    auto* quantityText = quantity->AddComponent<engine::ui::Text>();
    quantityText->raycastTarget = false;
    GameObject* outOfStock = GameObject::CreateUI("OutOfStock", &active->transform());
    outOfStock->rectTransform()->SetSizeDelta({70, 70});
    outOfStock->rectTransform()->SetAnchoredPosition({60, 60});
    outOfStock->AddComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject* free = GameObject::CreateUI("Free", &active->transform());
    free->rectTransform()->SetSizeDelta({120, 50});
    free->rectTransform()->SetAnchoredPosition({0, -70});
    auto* freeText = free->AddComponent<engine::ui::Text>();
    freeText->text = "FREE";
    freeText->raycastTarget = false;

    GameObject* locked = GameObject::CreateUI("Locked", &root->transform());
    locked->rectTransform()->SetSizeDelta({180, 180});
    locked->AddComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject* levelRequired = GameObject::CreateUI("LevelRequired", &locked->transform());
    levelRequired->rectTransform()->SetSizeDelta({160, 60});
    auto* levelText = levelRequired->AddComponent<engine::ui::Text>();
    levelText->raycastTarget = false;

    auto* b = root->AddComponent<BoosterButton>();
    b->BoosterType = type;
    b->MainButton = button;
    b->ActivePart = active;
    b->DisactivePart = locked;
    b->QuanlityText = quantityText;
    b->LevelRequiredText = levelText;
    b->OutOfStock = outOfStock;
    b->FreeLabel = free;
    b->WriteLevelRequired();
    return b;
}
