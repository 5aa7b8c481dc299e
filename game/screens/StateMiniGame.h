#pragma once
// The mini-game offer "MiniGame" that interrupts the level sequence, and the remote rule that
// decides on which levels it comes. The rule reads the remote text "MiniGame" in the form
// start|distance|coins|i1,i2,...: from level number start on, every distance levels, with the
// mini-game indices taken in turn from the list.
//
// The mini-game shell and host are not built yet: the popup closes as soon as it is open and
// counts as skipped on this level, so the level sequence goes on.
#include <functional>
#include <string>
#include <vector>

#include "game/analytics/TrackingHelper.h"
#include "game/screens/components/PlaceholderPopup.h"

class StateMiniGame : public PlaceholderPopup {
public:
    static constexpr const char* _lastLevelMiniGamePlayedKey = "lastLevelMiniGamePlayed";

    // How the offer ended, as the mini-game shell reports it.
    enum Status { ClosedAtStart = 0, SkippedAtStart = 1, PlayedAndLeft = 2 };

    static StateMiniGame* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateMiniGame>("MiniGame", parent, sortingOrder);
    }

    static bool IsMiniGameAvailable();
    static bool NeedToPlayMiniGameNow();
    // -1 when no mini-game is due on the current level.
    static int GetMiniGameIndexWithCurrentLevel();
    static int RewardCoin();

    // Runs once when the popup next closes, then is cleared.
    static void SetCallBackAction(std::function<void()> action);
    // Whether the next offer shows a close button; true again after every close.
    static void SetActiveCloseButton(bool on);
    static bool ActiveCloseButton();

    void Awake() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void CallBackFromMiniGameUI(int status);

    int MiniGameIndexWithCurrentLevel() const { return _miniGameIndexWithCurrentLevel; }

private:
    int miniGameCanvasSortOrder = 15;
    int _miniGameIndexWithCurrentLevel = 0;
    GameMode _previousGameMode = GameMode::Main;
};
