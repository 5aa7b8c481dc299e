#include "game/screens/StateHome.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

void StateHome::UpdateCoinQuanlity() {
    if (coinText) coinText->text = std::to_string(GameData::GetGem());
}

void StateHome::InitIconButtonAtHome() {
    engine::Log::Info("StateHome - InitIconButtonAtHome: chest progress and icon animations ",
                      "are not built yet");
}

StateHome* StateHome::Create(engine::Transform* parent, int sortingOrder) {
    auto* screen = CreateScreen<StateHome>("Home", parent, sortingOrder);
    auto* label = engine::GameObject::CreateUI("CoinText", &screen->moveablePanel->transform());
    auto* rt = label->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->SetSizeDelta({300, 80});
    rt->SetAnchoredPosition({0, -60});
    screen->coinText = label->AddComponent<engine::ui::Text>();
    screen->coinText->raycastTarget = false;
    screen->UpdateCoinQuanlity();
    return screen;
}
