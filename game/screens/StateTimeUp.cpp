#include "game/screens/StateTimeUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

void StateTimeUp::Awake() { instance = this; }

void StateTimeUp::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void StateTimeUp::UpdateCoinText() {
    if (coinText) coinText->text = std::to_string(GameData::GetGem());
}

StateTimeUp* StateTimeUp::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateTimeUp>("TimeUp", parent, sortingOrder);
    auto* label = engine::GameObject::CreateUI("CoinText", &popup->moveablePanel->transform());
    auto* rt = label->rectTransform();
    rt->SetSizeDelta({300, 80});
    rt->SetAnchoredPosition({0, 300});
    popup->coinText = label->AddComponent<engine::ui::Text>();
    popup->coinText->raycastTarget = false;
    return popup;
}
