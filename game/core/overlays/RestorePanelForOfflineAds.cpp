#include "game/core/overlays/RestorePanelForOfflineAds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

void ShowRow(engine::ui::Text* text, int amount) {
    if (!text) return;
    text->text = "+" + std::to_string(amount);
    if (auto* row = text->gameObject().parentObject()) row->SetActive(amount > 0);
}

engine::ui::Text* MakeRow(engine::Transform* parent, const char* row, const char* label, float y) {
    auto* rowObject = engine::GameObject::CreateUI(row, parent);
    rowObject->rectTransform()->SetAnchoredPosition({0, y});
    rowObject->rectTransform()->SetSizeDelta({300, 60});
    auto* textObject = engine::GameObject::CreateUI(label, &rowObject->transform());
    textObject->rectTransform()->SetSizeDelta({200, 60});
    auto* text = textObject->AddComponent<engine::ui::Text>();
    text->fontSize = 40;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

}  // namespace

void RestorePanelForOfflineAds::UpdateAmount(int coins, int stars) {
    ShowRow(coinsText.get(), coins);
    ShowRow(starsText.get(), stars);
}

RestorePanelForOfflineAds* RestorePanelForOfflineAds::Create(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("RestorePanelForOfflineAds", parent);
    go->rectTransform()->SetSizeDelta({400, 160});
    auto* block = go->AddComponent<RestorePanelForOfflineAds>();
    block->coinsText = MakeRow(&go->transform(), "CoinsRow", "coinsText", 40);
    block->starsText = MakeRow(&go->transform(), "StarsRow", "starsText", -40);
    return block;
}
