#pragma once
// The leaderboard popup ("StateLeaderboard"): the player and the team boards of the social
// screens, one at a time, chosen by two tabs.
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Button;
}

class StateLeaderboard : public GameState {
public:
    engine::Ref<engine::ui::Button> PlayerLeaderBoardButton;
    engine::Ref<engine::ui::Button> GuildLeaderBoardButton;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    // true: the individual players' board.
    void OnClickLeaderBoardButton(bool player);
    void OnCloseClicked();

    static StateLeaderboard* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
