#pragma once
// The tile game's shell around a hosted mini-game: a start panel that offers the game with its
// coin reward, a pause panel, a continue offer (at most twice a run), a lose panel and a win
// panel. It is the host's MiniGameUI, plays the game's sounds and haptics through the tile
// game's audio and vibration, and reports the player's choices and analytics to the mini-game
// screen (YorpDelegate).
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/base/Hook.h"
#include "game/minigames/host/IMiniGameAudioSystem.h"
#include "game/minigames/host/IMiniGameVibrateManager.h"
#include "game/minigames/host/IYorpMiniGameUI.h"
#include "game/minigames/host/MiniGameUI.h"

class YorpMiniGameUIPanel;
class YorpMiniGameStartPanel;
class YorpMiniGamePausePanel;
class YorpMiniGameAskForContinuePanel;
class YorpMiniGameLosePanel;
class YorpMiniGameWinPanel;

class YorpMiniGameUI : public MiniGames::MiniGameUI,
                       public MiniGames::IMiniGameAudioSystem,
                       public MiniGames::IMiniGameVibrateManager {
public:
    // Continues a run may take before a loss goes straight to the lose panel.
    static constexpr int kMaxRevives = 2;
    static constexpr float kBackgroundFade = 0.3f;
    // The coins a win grants (the mini-game screen's reward); 0 until connected.
    static inline Hook<int()> RewardCoin;

    IYorpMiniGameUI* YorpDelegate = nullptr;
    engine::Ref<YorpMiniGameStartPanel> startPanel;
    engine::Ref<YorpMiniGamePausePanel> pausePanel;
    engine::Ref<YorpMiniGameAskForContinuePanel> askForContinuePanel;
    engine::Ref<YorpMiniGameLosePanel> losePanel;
    engine::Ref<YorpMiniGameWinPanel> winPanel;
    engine::Ref<YorpMiniGameUIPanel> currentPanel;
    int reviveCount = 0;

    // Builds the shell "MiniGameUI" with its five panels under parent, wired and hidden.
    static YorpMiniGameUI* Create(engine::Transform& parent);

    // The win panel's end exits the game; a paid continue revives it.
    void WirePanels();
    // Lends the shell to the host as its sound and haptics.
    void Awake() override;
    void OnDestroy() override;

    void AskForPlayOnMiniGame(int gameIndex, bool activeCloseButton);

    void Load(MiniGames::MiniGameData data) override;
    void EndGame(bool isComplete) override;
    void PauseGame() override;
    void SetActiveLoading(bool isActive) override;

    void PlaySound(const std::string& name, float volume) override;
    MiniGames::MiniGameSoundHandle PlaySoundLoop(const std::string& name, float volume) override;
    void RemoveEffect(const MiniGames::MiniGameSoundHandle& handle) override;
    void PlayMusic(const std::string& name, float volume) override;
    void StopMusic() override;
    void TriggerLightImpact() override;
    void TriggerMediumImpact() override;
    void TriggerHeavyImpact() override;

    // The panels' controls; each acts only while its panel is presenting.
    void OnStartPlayClicked();
    void OnStartSkipClicked();
    void OnStartCloseClicked();
    void OnPauseResumeClicked();
    void OnRestartClicked(YorpMiniGameUIPanel* fromPanel);
    void OnHomeClicked(YorpMiniGameUIPanel* fromPanel);
    void OnContinueByVideoClicked();
    void OnContinueByCoinClicked();
    void OnNoThanksClicked();
    void OnClaimClicked();
    void OnClaimX2Clicked();
    void OnPauseSoundClicked();
    void OnPauseMusicClicked();
    void OnPauseVibrateClicked();

    void ExitGame(YorpMiniGameUIPanel* fromPanel);
    void AnswerForContinueQuestion(bool isContinue);
    // Hides the panel shown (after its fade-out) and shows panel, or none.
    void ShowPanel(YorpMiniGameUIPanel* panel);

private:
    void Track(const std::string& eventName, const std::optional<sdk::AnalyticsParams>& p = {});
    static bool Presenting(const YorpMiniGameUIPanel* panel);

    engine::TweenHandle _pendingShow;
};
