#pragma once
// The Collection page of the bottom bar: the theme collection with its sub-tabs; the home
// screen's top bar hides while it is up.
#include <vector>

#include "engine/core/Object.h"
#include "game/screens/home/IItemBottomListener.h"

class GameStateTitleDetail;
class ThemeItemManager;
namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

class HomeView_CollectionPanel : public IItemBottomListener {
public:
    engine::Ref<GameStateTitleDetail> titleDetail;
    std::vector<engine::Ref<engine::GameObject>> collectionTabs;
    std::vector<engine::Ref<engine::ui::Button>> collectionButtons;
    engine::Ref<engine::GameObject> topBar;
    engine::Ref<ThemeItemManager> themeItemManager;
    int currentTabIndex = 0;

    void OnWillPresent() override;
    void DidPresent() override;
    void OnWillDismiss() override;
    void DidDismiss() override;
    // Sub-tab k shows; every other sub-tab's button can be pressed.
    void OnClickTab(int k);
    void OnClickInfoBtn();
};
