#pragma once
// The LeaderBoard page of the bottom bar: the player and guild boards with two sub-tab
// buttons, which show only online and from the leaderboard's level on.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/screens/home/IItemBottomListener.h"

class GameStateTitleDetail;
namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
}
}  // namespace engine

class HomeView_LeaderBoardPanel : public IItemBottomListener {
public:
    engine::Ref<GameStateTitleDetail> title;
    engine::Ref<engine::ui::Button> PlayerLeaderBoardButton;
    engine::Ref<engine::RectTransform> PlayerLeaderBoardText;
    engine::Ref<engine::ui::Button> GuildLeaderBoardButton;
    engine::Ref<engine::RectTransform> GuildLeaderBoardText;
    engine::Vec2 TextShownPos{0, 6};
    engine::Vec2 TextHiddenPos{0, -6};
    engine::Ref<engine::RectTransform> Buttons;
    engine::Ref<engine::RectTransform> PlayerLeaderBoardPanel;
    engine::Ref<engine::RectTransform> GuildLeaderBoardPanel;

    void OnWillPresent() override;
    void DidPresent() override;
    void DidDismiss() override;
    void OnClickLeaderBoardButton(bool player);
    void CheckDeactive();
};
