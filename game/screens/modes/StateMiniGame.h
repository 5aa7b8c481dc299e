#pragma once
// The mini-game offer "MiniGame" that interrupts the level sequence, and the remote rule that
// decides on which levels it comes. The rule reads the remote text "MiniGame" in the form
// start|distance|coins|i1,i2,...: from level number start on, every distance levels, with the
// mini-game indices taken in turn from the list.
//
// The popup holds the mini-game host and its shell: the shell offers the game, the host loads
// it with its stored level when the player accepts, and the shell's end closes the popup.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/state/GameState.h"
#include "game/minigames/host/IYorpMiniGameUI.h"

namespace MiniGames {
class MiniGameManager;
}
class YorpMiniGameUI;

class StateMiniGame : public GameState, public IYorpMiniGameUI {
public:
    static constexpr const char* _lastLevelMiniGamePlayedKey = "lastLevelMiniGamePlayed";

    static StateMiniGame* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

    engine::Ref<YorpMiniGameUI> miniGameUI;
    engine::Ref<MiniGames::MiniGameManager> miniGameManager;
    int miniGameCanvasSortOrder = 15;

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

    void IYorpMiniGameUI_Track(const std::string& eventName,
                               const std::optional<sdk::AnalyticsParams>& parameters) override;
    void IYorpMiniGameUI_CallBack(int status) override;
    void IYorpMiniGameUI_Play() override;
    void IYorpMiniGameUI_SetActiveBackground(bool isActive, float duration) override;

    int MiniGameIndexWithCurrentLevel() const { return _miniGameIndexWithCurrentLevel; }

private:
    int _miniGameIndexWithCurrentLevel = 0;
    GameMode _previousGameMode = GameMode::Main;
};
