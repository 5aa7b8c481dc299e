#pragma once
// The home screen's bottom bar as the player sees it: five tabs in the bar (a highlight, a
// coloured icon revealed through its mask, a label and a notification dot each, dividers
// between them) and the five pages above it, the Home page holding the home screen's own
// buttons. Built once with the home screen.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class BottomController;
class BottomPanel;
class ItemBottom;

struct HomeBottomBar {
    engine::Ref<BottomController> pages;
    engine::Ref<BottomPanel> tabs;
    std::vector<engine::Ref<ItemBottom>> items;  // in tab order

    // The pages go under `panel` behind everything else; `homeWidgets` move onto the Home page;
    // the tab row goes into `bar`. `topBar` is what the Collection page hides.
    static HomeBottomBar Build(engine::Transform& panel, engine::RectTransform& bar,
                               const std::vector<engine::GameObject*>& homeWidgets,
                               engine::GameObject* topBar);
};
