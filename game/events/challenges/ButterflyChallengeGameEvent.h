#pragma once
// The butterfly challenge: a live event whose butterflies come out in levels from its start
// level on (the level side is the butterfly logic); each one collected counts toward a track of
// checkpoints with several rewards each. A season's config is chosen remotely; at a new season
// the rewards reached but not claimed in the old one are granted in one claim-all panel.
//
// Those rewards are kept as a pending grant in the event's store until the panel has granted
// them, so closing the app during the claim loses nothing: the next setup offers them again.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeEventBase.h"
#include "game/events/challenges/ChallengeGameEventActionDelegate.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/challenges/ui/ButterflyChallengeOfferButtonGeneral.h"
#include "game/events/framework/GameEvent.h"

namespace QVXGameEvent::ButterflyChallenge {
class HomeButton;
class HomeRewardAnimator;
class PopupManager;
}  // namespace QVXGameEvent::ButterflyChallenge

class ButterflyChallengeGameEvent : public QVXGameEvent::Challenge::ChallengeEventBase<1>,
                                    public QVXGameEvent::ButterflyChallenge::IOfferButtonHost {
public:
    using Config = QVXGameEvent::ButterflyChallengeEventConfig;
    using LevelDataCallback = std::function<void(
        int objectCount, GPoolManager::Template objectTemplate, int alreadyTaken, int nextAppear)>;
    static constexpr const char* kPendingRewardsKey = "pending_season_rewards";
    static constexpr const char* kTemplateFolder = "GameEvent/ButterflyChallenge/Templates";
    static constexpr const char* kConfigFolder = "GameEvent/ButterflyChallenge/Configs";

    // The resource paths of this event's butterfly templates; a saved butterfly is only
    // spawned again from one of these.
    std::vector<std::string> objectPaths;
    bool IsOwnObjectPath(const std::string& path) const;

    // The butterfly challenge behind an event the hub returned; none when it is another event.
    static ButterflyChallengeGameEvent* From(QVXGameEvent::GameEvent* event);

    // --- the framework's hooks ---
    const GameEventInfo& GameEventType() const override;
    void FetchConfig() override;
    void SetData(const std::string&) override {}
    std::optional<std::string> GetData() override { return std::nullopt; }
    bool CheckAutoShow(int32_t inHomeCount) override;
    bool CheckRewardsOnButtonAtHome() override;
    void Show() override;
    void RefreshInHomeButton() override;
    bool NeedToBackHome() override;
    void CompleteLevel(nlohmann::json* parameters) override;
    void PlayGame() override;
    void RestorePreviousGame() override;
    void OnMessage(const std::string& handler, nlohmann::json& dictionary) override;

    // --- the level's side ---
    using TutorialCallback = std::function<void(bool show, std::string text)>;
    static constexpr const char* kDidShowTut = "didShowTut";
    // The board set-up asks how many butterflies this level has and which one; with a tutorial
    // callback it also learns whether to explain them (once, at the first level that has some).
    void GetLevelData(const LevelDataCallback& callback, const TutorialCallback& tutorial = {});
    // One butterfly collected; the counter's hit plays after delayBeforeAnim seconds.
    void OnMatch(float delayBeforeAnim);
    // Raised at each collected butterfly with its delay.
    static engine::ui::UiEvent<float>& OnMatchEvent();

    // --- what the screens and the delegate read ---
    // The config's first level; -1 without a config.
    int StartLevel() const { return _configInUse ? _configInUse->StartLevel : -1; }
    const std::optional<Config>& ConfigInUse() const { return _configInUse; }
    const QVXGameEvent::ButterflyChallenge::ConfigData* ConfigData() override;
    const QVXGameEvent::DynamicReward::GameEventRewardTypeList* GameEventRewardTypeList();
    QVXGameEvent::ButterflyChallenge::CheckPointManager* CheckPointManager();

    // Raised with (checkpoint that was current, the new current one or the count when all are
    // full) when a level's butterflies fill checkpoints.
    static engine::ui::UiEvent<int32_t, int32_t>& OnNewCheckPointReach();
    // The season's countdown ("2d 05h 07m"); none while there is no config.
    std::optional<std::string> TimeLeftText(engine::DateTime now) const;
    void UpdateTimeLeft(engine::ui::Text* text);

    // Records the checkpoint state after claims on the track or in the main popup.
    void UpdateCheckPointManager();
    // "gowClaim" per claimed checkpoint, numbered from 1.
    void TrackClaimCheckPoint(const std::vector<int>& indexes);
    // The reached, unclaimed rewards of the previous season's config, granted in one panel.
    void ClaimAllRemainingRewards(const Config& previousConfig);

    // An offer or shop slot of a host screen registers; it is told its template at once while
    // the season runs.
    void SetOfferButtonGeneral(
        QVXGameEvent::ButterflyChallenge::ButterflyChallengeOfferButtonGeneral* button) override;

    // Opens the claim-all panel for the pending grant, if one is stored.
    void ShowPendingRewards();

    void SetupGameEvent() override;
    void UpdateGameEvent() override;

protected:
    bool IsDuringChallenge() const override;
    bool IsLevelAvailable() override;
    bool IsTrackComplete() override { return CheckPointManager()->IsComplete(); }
    void UpdateHomeButtonUi(bool isDuringChallenge) override;
    void RefreshAfterSetup() override;
    void OnHomeAnimationDone() override;
    void HideOfferButtons() override;
    void ResetVariantState() override;

private:
    void IncreaseProgress(int count);
    void CreateMainButton();
    void UpdateOfferButtons();

    std::optional<QVXGameEvent::ButterflyChallenge::ConfigData> _configData;
    std::optional<QVXGameEvent::ButterflyChallenge::ConfigHandler> _configHandler;
    std::optional<std::vector<Config>> _configsFromFirebase;
    std::optional<Config> _configInUse;
    bool _claimingPending = false;
    // Held so a slot destroyed with its screen reads empty.
    std::vector<engine::Ref<QVXGameEvent::ButterflyChallenge::ButterflyChallengeOfferButtonGeneral>>
        _offerButtons;
};

// What the butterfly challenge's screens reach through its ActionDelegate.
class ButterflyChallengeGameEventActionDelegate
    : public QVXGameEvent::ChallengeGameEventActionDelegate<
          ButterflyChallengeGameEvent, QVXGameEvent::IButterflyGameEventActionDelegate> {
public:
    void UpdateCheckPointManager() override {
        if (gameEvent) gameEvent->UpdateCheckPointManager();
    }
    void TrackClaimCheckPoint(const std::vector<int32_t>& indexList) override {
        if (gameEvent) gameEvent->TrackClaimCheckPoint(indexList);
    }
};
