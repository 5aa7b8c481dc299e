#include "game/minigames/host/YorpMiniGameUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/sfxCtrl.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/minigames/host/MiniGameAudioSystem.h"
#include "game/minigames/host/MiniGameVibrateManager.h"
#include "game/minigames/host/YorpMiniGameAskForContinuePanel.h"
#include "game/minigames/host/YorpMiniGameLosePanel.h"
#include "game/minigames/host/YorpMiniGamePausePanel.h"
#include "game/minigames/host/YorpMiniGameStartPanel.h"
#include "game/minigames/host/YorpMiniGameWinPanel.h"

using engine::TweenClock;
using engine::Tweens;
using QorvexLibs::Vibrate::HapticTypes;
using QorvexLibs::Vibrate::VibrateManager;

void YorpMiniGameUI::WirePanels() {
    if (winPanel) winPanel->CallBackAction = [this] { ExitGame(winPanel.get()); };
    if (askForContinuePanel)
        askForContinuePanel->CallBackAction = [this] { AnswerForContinueQuestion(true); };
}

void YorpMiniGameUI::Awake() {
    MiniGames::MiniGameAudioSystem::SetDelegate(this);
    MiniGames::MiniGameVibrateManager::SetDelegate(this);
}

void YorpMiniGameUI::OnDestroy() {
    if (MiniGames::MiniGameAudioSystem::Delegate() == this)
        MiniGames::MiniGameAudioSystem::SetDelegate(nullptr);
    if (MiniGames::MiniGameVibrateManager::Delegate() == this)
        MiniGames::MiniGameVibrateManager::SetDelegate(nullptr);
}

bool YorpMiniGameUI::Presenting(const YorpMiniGameUIPanel* panel) {
    return panel && panel->IsPresenting;
}

void YorpMiniGameUI::Track(const std::string& eventName,
                           const std::optional<sdk::AnalyticsParams>& p) {
    if (YorpDelegate) YorpDelegate->IYorpMiniGameUI_Track(eventName, p);
}

void YorpMiniGameUI::AskForPlayOnMiniGame(int gameIndex, bool activeCloseButton) {
    if (startPanel) {
        startPanel->Setup(gameIndex, RewardCoin());
        if (startPanel->titleDetail)
            startPanel->titleDetail->SetActiveCloseButton(activeCloseButton);
    }
    ShowPanel(startPanel.get());
    Track("Minigame_Show");
}

void YorpMiniGameUI::Load(MiniGames::MiniGameData) { ShowPanel(nullptr); }

void YorpMiniGameUI::EndGame(bool isComplete) {
    engine::Log::Info("YorpMiniGameUI - EndGame ", isComplete ? "win" : "lose", ", revives ",
                      reviveCount);
    if (isComplete) {
        ShowPanel(winPanel.get());
        Track("Minigame_Result", sdk::AnalyticsParams{{"result", std::string("win")}});
    } else if (reviveCount < kMaxRevives) {
        ShowPanel(askForContinuePanel.get());
    } else {
        ShowPanel(losePanel.get());
    }
}

void YorpMiniGameUI::PauseGame() { ShowPanel(pausePanel.get()); }

void YorpMiniGameUI::SetActiveLoading(bool isActive) {
    RestorePanel* overlay = RestorePanel::I();
    if (!overlay) return;
    if (isActive)
        overlay->Show("Loading...");
    else
        overlay->InstantHide();
}

void YorpMiniGameUI::PlaySound(const std::string& name, float volume) {
    AudioSystem::playEffect(name, volume);
}

MiniGames::MiniGameSoundHandle YorpMiniGameUI::PlaySoundLoop(const std::string& name,
                                                             float volume) {
    return MiniGames::MiniGameSoundHandle(AudioSystem::playEffectLoop(name, volume));
}

void YorpMiniGameUI::RemoveEffect(const MiniGames::MiniGameSoundHandle& handle) {
    if (auto* holder = dynamic_cast<sfxCtrl*>(handle.get())) AudioSystem::RemoveEffect(holder);
}

void YorpMiniGameUI::PlayMusic(const std::string& name, float volume) {
    AudioSystem::playMusic(name, volume);
}

void YorpMiniGameUI::StopMusic() { AudioSystem::StopMusic(1); }

void YorpMiniGameUI::TriggerLightImpact() { VibrateManager::Haptic(HapticTypes::LightImpact); }
void YorpMiniGameUI::TriggerMediumImpact() { VibrateManager::Haptic(HapticTypes::MediumImpact); }
void YorpMiniGameUI::TriggerHeavyImpact() { VibrateManager::Haptic(HapticTypes::HeavyImpact); }

void YorpMiniGameUI::OnStartPlayClicked() {
    if (!Presenting(startPanel.get())) return;
    ShowPanel(nullptr);
    if (YorpDelegate) {
        Track("Minigame_Play");
        YorpDelegate->IYorpMiniGameUI_Play();
    }
    reviveCount = 0;
}

void YorpMiniGameUI::OnStartSkipClicked() {
    if (!Presenting(startPanel.get()) || !YorpDelegate) return;
    ShowPanel(nullptr);
    Tweens::DelayedCall(this, startPanel->FadeOutDuration(), [this] {
        Track("Minigame_Skip");
        if (YorpDelegate) YorpDelegate->IYorpMiniGameUI_CallBack(IYorpMiniGameUI::SkippedAtStart);
    }).Clock(TweenClock::Real);
}

void YorpMiniGameUI::OnStartCloseClicked() {
    if (!Presenting(startPanel.get()) || !YorpDelegate) return;
    ShowPanel(nullptr);
    Tweens::DelayedCall(this, startPanel->FadeOutDuration(), [this] {
        if (YorpDelegate) YorpDelegate->IYorpMiniGameUI_CallBack(IYorpMiniGameUI::ClosedAtStart);
    }).Clock(TweenClock::Real);
}

void YorpMiniGameUI::OnPauseResumeClicked() {
    if (!Presenting(pausePanel.get())) return;
    ShowPanel(nullptr);
    if (Delegate) Delegate->IMiniGameUI_ResumeGame();
}

void YorpMiniGameUI::OnRestartClicked(YorpMiniGameUIPanel* fromPanel) {
    if (!Presenting(fromPanel)) return;
    ShowPanel(nullptr);
    reviveCount = 0;
    if (Delegate) Delegate->IMiniGameUI_RestartGame();
}

void YorpMiniGameUI::OnHomeClicked(YorpMiniGameUIPanel* fromPanel) {
    if (!Presenting(fromPanel)) return;
    ExitGame(fromPanel);
}

void YorpMiniGameUI::OnContinueByVideoClicked() {
    if (Presenting(askForContinuePanel.get())) askForContinuePanel->ContinueByVideoClicked();
}

void YorpMiniGameUI::OnContinueByCoinClicked() {
    if (Presenting(askForContinuePanel.get())) askForContinuePanel->ContinueByCoinClicked();
}

void YorpMiniGameUI::OnNoThanksClicked() {
    if (Presenting(askForContinuePanel.get())) AnswerForContinueQuestion(false);
}

void YorpMiniGameUI::OnClaimClicked() {
    if (Presenting(winPanel.get())) winPanel->ClaimButtonClicked();
}

void YorpMiniGameUI::OnClaimX2Clicked() {
    if (Presenting(winPanel.get())) winPanel->ClaimX2ButtonClicked();
}

void YorpMiniGameUI::OnPauseSoundClicked() {
    if (Presenting(pausePanel.get())) pausePanel->OnSoundClicked();
}

void YorpMiniGameUI::OnPauseMusicClicked() {
    if (Presenting(pausePanel.get())) pausePanel->OnMusicClicked();
}

void YorpMiniGameUI::OnPauseVibrateClicked() {
    if (Presenting(pausePanel.get())) pausePanel->OnVibrateClicked();
}

void YorpMiniGameUI::ExitGame(YorpMiniGameUIPanel* fromPanel) {
    ShowPanel(nullptr);
    if (Delegate) Delegate->IMiniGameUI_ExitGame();
    if (!YorpDelegate) return;
    const float delay = fromPanel ? fromPanel->FadeOutDuration() : 0;
    Tweens::DelayedCall(this, delay, [this] {
        if (YorpDelegate) YorpDelegate->IYorpMiniGameUI_CallBack(IYorpMiniGameUI::PlayedAndLeft);
    }).Clock(TweenClock::Real);
}

void YorpMiniGameUI::AnswerForContinueQuestion(bool isContinue) {
    if (isContinue) {
        ShowPanel(nullptr);
        ++reviveCount;
        if (Delegate) Delegate->IMiniGameUI_ReviveGame();
        return;
    }
    reviveCount = 0;
    ShowPanel(losePanel.get());
    Track("Minigame_Result", sdk::AnalyticsParams{{"result", std::string("lose")}});
}

void YorpMiniGameUI::ShowPanel(YorpMiniGameUIPanel* panel) {
    if (currentPanel.get() == panel) return;
    // A panel still waiting to enter would otherwise show beside the new one.
    _pendingShow.Kill();
    float delay = 0;
    if (YorpMiniGameUIPanel* shown = currentPanel.get()) {
        shown->OnExit(true);
        delay = std::max(0.0f, shown->FadeOutDuration());
    }
    if (panel) {
        engine::Ref<YorpMiniGameUIPanel> next(panel);
        _pendingShow = Tweens::DelayedCall(this, delay, [next] {
                           if (next) next->OnEnter(true);
                       }).Clock(TweenClock::Real);
        if (YorpDelegate) YorpDelegate->IYorpMiniGameUI_SetActiveBackground(true, kBackgroundFade);
    } else if (YorpDelegate) {
        _pendingShow =
            Tweens::DelayedCall(this, delay, [this] {
                if (YorpDelegate)
                    YorpDelegate->IYorpMiniGameUI_SetActiveBackground(false, kBackgroundFade);
            }).Clock(TweenClock::Real);
    }
    currentPanel = panel;
}
