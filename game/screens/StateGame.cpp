#include "game/screens/StateGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void StateGame::HideTopRightFunctionButton() {
    if (topRightFunctionButton) topRightFunctionButton->SetActive(false);
}

void StateGame::ShowTopRightFunctionButton() {
    if (topRightFunctionButton) topRightFunctionButton->SetActive(true);
}

StateGame* StateGame::Create(engine::Transform* parent, int sortingOrder) {
    auto* screen = CreateScreen<StateGame>("Game", parent, sortingOrder);
    auto* button = engine::GameObject::CreateUI("PauseButton", &screen->moveablePanel->transform());
    auto* rt = button->rectTransform();
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->SetSizeDelta({140, 140});
    rt->SetAnchoredPosition({-40, -40});
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>();
    screen->topRightFunctionButton = button;
    return screen;
}
