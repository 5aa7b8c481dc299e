#include "game/screens/level/StatePause.h"

#include "game/screens/prompts/RatingCotroller.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsType.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/settings/PlayerSwitches.h"

using engine::Log;
using engine::TweenClock;
using engine::Tweens;

void StatePause::OnEnter(bool isAnim) {
    UpdateFunctionButton();
    GameState::OnEnter(isAnim);
}

void StatePause::OnKeyBack() {
    if (StateManager::I()->IsBusy()) return;
    OnHomeClicked();
}

void StatePause::UpdateFunctionButton() {
    PlayerSwitches::ShowToggle(Sound.get(), GameData::GetIsSound(), SoundOn, SoundOff);
    PlayerSwitches::ShowToggle(Vibrate.get(), GameData::GetIsVibrate(), VibrateOn, VibrateOff);
    PlayerSwitches::ShowToggle(Music.get(), GameData::GetIsMusic(), MusicOn, MusicOff);
}

void StatePause::OnSoundClicked() {
    PlayerSwitches::FlipSound();
    UpdateFunctionButton();
}

void StatePause::OnVibrateClicked() {
    PlayerSwitches::FlipVibrate();
    UpdateFunctionButton();
}

void StatePause::OnMusicClicked() {
    PlayerSwitches::FlipMusic();
    UpdateFunctionButton();
}

void StatePause::ResumeLevel() {
    StateManager::I()->ExitPopUp();
    if (GameManager* runner = GameManager::Existing()) runner->OnResume();
    ComboBar::ResumeCombo();
    MusicManager::playMusicAtGame();
}

void StatePause::OnCloseClicked() { ResumeLevel(); }

void StatePause::OnRatingClicked() { RatingCotroller::Rate(); }

void StatePause::OnLeaderboardClicked() {
    // The trip out of the app that follows must not bring an app-open ad on the way back.
    GameEventLog::sessionFlag = false;
}

void StatePause::GoHome() {
    StateManager::I()->ExitPopUp();
    Tweens::DelayedCall(0, [] {
        StateManager::I()->LoadState("Home", true);
        if (GameManager* runner = GameManager::Existing()) runner->OnGobackHome();
    }).Clock(TweenClock::Real);
}

void StatePause::OnHomeClicked() {
    StateManager* states = StateManager::I();
    AdCheckMap map;
    map["enough_level_to_show_inter"] = states->EnoughLevelToShowInterGeneral();
    map["enough_cool_down_general"] = states->EnoughCDTimeToShowInterGeneral();
    if (map["enough_level_to_show_inter"] && map["enough_cool_down_general"]) {
        // Whatever the ad's result, the player goes home.
        AdsManager::ShowInterstitial([](bool) { GoHome(); }, "PauseHome", false, map);
    } else {
        AdsManager::TrackAdCheck(map, AdsType::Interstitial, "PauseHome");
        GoHome();
    }
}

void StatePause::OnRestartClicked() {
    const StateGame* game = StateGame::Current();
    if (game && game->NeedConfirmWhenRestart()) {
        StateManager::I()->ExitPopUp();
        Tweens::DelayedCall(kConfirmDelay, [] {
            StateManager::I()->LoadPopup("RestartConfirm");
        }).Clock(TweenClock::Real);
        return;
    }
    PerformRestart();
}

void StatePause::PerformRestart() {
    GameManager* runner = GameManager::Existing();
    GameEventManager::I()->OnLevelFail();
    if (runner && runner->GameModeController) runner->GameModeController->OnFailedOrRestart();
    StateManager::I()->ExitPopUp();

    StateBoosterSelection::Play_Placement = "restart";
    StateBoosterSelection::_itemIDSinkPlacement = StateBoosterSelection::kRestartSink;
    StateBoosterSelection::ItemIDSourcePlacement = StateBoosterSelection::kRestartSource;

    Log::Info("Restart -> IncreaseStartIndex");
    if (runner) runner->IncreaseStartIndex();
    TrackingManager::TrackEvent("Pause_Restart");
    TqLevelEndTracker::LogEvent();

    if (GameData::GetCurrentLevel() + 1 <
        BoosterTypeExtensions::RequiredLevel(BoosterType::Thunder)) {
        if (runner)
            runner->StartNewGameWithoutPreBoosterPopup();
        else
            Log::Error("StatePause - no level runner in the scene: the level is not restarted");
    } else {
        // The restarted level is over (counted as failed) while the booster selection waits:
        // a relaunch from there must not bring its board back.
        if (runner) runner->Saver().ForgetLostLevel();
        StateManager::I()->LoadPopup("StateBoosterSelect");
    }
}

StatePause* StatePause::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StatePause>("Pause", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    UiLayout::Panel(panel, "Board", {0, 0}, {860, 1200}, "Sprites/UI/popup_back");
    UiLayout::Label(panel, "Title", "PAUSE", {0, 500}, {700, 120}, 72);
    auto bind = [popup](void (StatePause::*handler)()) {
        return [popup, handler] { (popup->*handler)(); };
    };
    const engine::Vec2 toggleSize{180, 180};
    popup->Sound = UiLayout::Button(panel, "ButtonSound", "", {-250, 250}, toggleSize,
                                    bind(&StatePause::OnSoundClicked))
                       ->gameObject()
                       .GetComponent<engine::ui::Image>();
    popup->Vibrate = UiLayout::Button(panel, "ButtonVibrate", "", {0, 250}, toggleSize,
                                      bind(&StatePause::OnVibrateClicked))
                         ->gameObject()
                         .GetComponent<engine::ui::Image>();
    popup->Music = UiLayout::Button(panel, "ButtonMusic", "", {250, 250}, toggleSize,
                                    bind(&StatePause::OnMusicClicked))
                       ->gameObject()
                       .GetComponent<engine::ui::Image>();
    popup->SoundOn = {"Sprites/UI/sound_on", toggleSize};
    popup->SoundOff = {"Sprites/UI/sound_off", toggleSize};
    popup->VibrateOn = {"Sprites/UI/vibrate_on", toggleSize};
    popup->VibrateOff = {"Sprites/UI/vibrate_off", toggleSize};
    popup->MusicOn = {"Sprites/UI/music_on", toggleSize};
    popup->MusicOff = {"Sprites/UI/music_off", toggleSize};

    const engine::Vec2 wide{560, 150};
    UiLayout::Button(panel, "ButtonResume", "Resume", {0, 40}, wide,
                     bind(&StatePause::OnCloseClicked));
    UiLayout::Button(panel, "ButtonRestart", "Restart", {0, -140}, wide,
                     bind(&StatePause::OnRestartClicked));
    UiLayout::Button(panel, "ButtonHome", "Home", {0, -320}, wide,
                     bind(&StatePause::OnHomeClicked));
    UiLayout::Button(panel, "ButtonRating", "Rate", {0, -480}, {260, 110},
                     bind(&StatePause::OnRatingClicked));
    // The leaderboard button opens nothing from a level (it only keeps the next return to the
    // app free of an app-open ad), so a player is not shown a button that does nothing.
    UiLayout::Button(panel, "ButtonLeaderboard", "Ranks", {150, -480}, {260, 110},
                     bind(&StatePause::OnLeaderboardClicked))
        ->gameObject()
        .SetActive(false);
    return popup;
}
