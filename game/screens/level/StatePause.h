#pragma once
// The pause popup "Pause" over a running level. The in-level screen has already paused the
// combo bar, faded the music out, disabled touch on the board and saved the level in progress
// before it opens. Resume gives touch back 0.3 s later; Home (also the back key while the screen
// machine is not busy) leaves for the home screen keeping the saved level and running no fail
// hook; Restart asks through "RestartConfirm" when something earned would be lost, else restarts
// at once. A restart counts as a failed attempt for the live events and the game mode, and
// takes no life.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameState.h"

class StatePause : public GameState {
public:
    engine::ui::Sprite SoundOn, SoundOff, VibrateOn, VibrateOff, MusicOn, MusicOff;
    engine::Ref<engine::ui::Image> Sound, Vibrate, Music;

    // Seconds between closing this popup and opening the restart confirmation.
    static constexpr float kConfirmDelay = 0.5f;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override { GameState::OnExit(isAnim); }
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override;

    // Each toggle shows its on or off picture by the stored switch.
    void UpdateFunctionButton();
    void OnCloseClicked();
    void OnRestartClicked();
    void OnHomeClicked();
    void OnSoundClicked();
    void OnVibrateClicked();
    void OnMusicClicked();
    void OnRatingClicked();
    void OnLeaderboardClicked();

    // The level is given up and started again (from here or from the restart confirmation):
    // fail hooks, the top popup closed, the restart placements, the next tiles, then the level
    // directly below Thunder's unlock level or through the booster selection.
    static void PerformRestart();
    // Closes the top popup and lets the level run on: touch back 0.3 s later, combo bar, music.
    static void ResumeLevel();

    static StatePause* Create(engine::Transform* parent = nullptr, int sortingOrder = 25);

private:
    static void GoHome();
};
