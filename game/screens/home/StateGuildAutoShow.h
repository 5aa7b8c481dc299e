#pragma once
// The invitation to join a team ("StateGuildAutoShow"), offered by the home popup sequence at
// most once per run and at most every 120 hours, to a player past the team level who has no
// team. Join closes it and takes the home screen to its team tab.
#include "game/core/state/GameState.h"

class StateGuildAutoShow : public GameState {
public:
    static constexpr const char* AUTO_SHOW_KEY = "AutoShowJoinGuildPanel";
    static constexpr int AUTO_SHOW_IN_HOURS = 120;
    // When it reads 1, the waiting time starts again (nothing in the game writes it).
    static constexpr const char* kDidJoinKey = "DidJoinGuildPanel";

    // The invitation was shown in this run.
    static bool& DidShowInThisSeasion();
    static bool NeedToAutoShow();

    void OnEnter(bool isAnim) override;
    void OnJoinClick();
    void OnCloseClick();

    static StateGuildAutoShow* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
