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

class ButterflyChallengeGameEvent : public QVXGameEvent::GameEvent,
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
    // Opens the main popup by itself on home entries and from the home button.
    engine::Ref<QVXGameEvent::ButterflyChallenge::PopupManager> popupManager;
    // The season's end, the delay after it and the next season's start.
    engine::Ref<QVXGameEvent::ButterflyChallenge::DateTimeEventManager> dateTimeEventManager;
    // The butterflies collected since the last home visit, shown flying into the button.
    engine::Ref<QVXGameEvent::ButterflyChallenge::HomeRewardAnimator> homeRewardAnimator;
    QVXGameEvent::ButterflyChallenge::HomeButton* GetHomeButton() const;
    bool IsOwnObjectPath(const std::string& path) const;

    // The butterfly challenge behind an event the hub returned; none when it is another event.
    static ButterflyChallengeGameEvent* From(QVXGameEvent::GameEvent* event);

    // --- the framework's hooks ---
    const GameEventInfo& GameEventType() const override;
    void FetchConfig() override;
    void SetData(const std::string&) override {}
    std::optional<std::string> GetData() override { return std::nullopt; }
    void EnterHome(int32_t inHomeCount) override;
    bool IsEnableInHomeUI() override { return _isEnable; }
    bool CheckAutoShow(int32_t inHomeCount) override;
    bool CheckRewardsOnButtonAtHome() override;
    const engine::Sprite* GetInternalItemSprite(const std::string& itemID) override;
    void IncreaseInternalItem(const std::string& itemID, int32_t amount) override;
    void Show() override;
    void RefreshInHomeButton() override;
    bool NeedToBackHome() override;
    void CompleteLevel(nlohmann::json* parameters) override;
    void LevelFail() override;
    void PlayGame() override;
    void SaveCurrentGame() override;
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
    // Raised when a level is lost and when a saved level is restored: the counter shows again.
    static engine::ui::UiEvent<>& NotifyFailGame();
    static engine::ui::UiEvent<>& NotifyRestoreGame();

    // --- what the screens and the delegate read ---
    // The config's first level; -1 without a config.
    int StartLevel() const { return _configInUse ? _configInUse->StartLevel : -1; }
    int ThemeIndex() const { return _themeIndex; }
    bool CanShowGameplayIcon() const { return _canShowGameplayIcon; }
    bool NeedToHideGameplayIconBecauseClearAll() const {
        return _needToHideGameplayIconBecauseClearAll;
    }
    int CurrentObjectCount() const { return _currentObjectCount; }
    int CurrentObjectCollectedForGameEventElement() const {
        return _currentObjectCountGameEventElement;
    }
    const std::optional<Config>& ConfigInUse() const { return _configInUse; }
    const QVXGameEvent::ButterflyChallenge::ConfigData* ConfigData();
    const QVXGameEvent::ThemeData* ThemeData() const;
    const QVXGameEvent::DynamicReward::GameEventRewardTypeList* GameEventRewardTypeList();
    QVXGameEvent::ButterflyChallenge::CheckPointManager* CheckPointManager();
    bool IsEnable() const { return _isEnable; }
    // 2 while the double-collect booster ran at the first level since the last home visit.
    int MultiplyBonus() const { return _multiplyBonus; }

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

    // Setup and config choice; the home entry runs them until network time is ready.
    void SetupGameEvent();
    void UpdateGameEvent();

private:
    void IncreaseProgress(int count);
    void CreateMainButton();
    void LoadThemeData();
    bool IsDuringChallenge() const;
    bool IsLevelAvailable();
    void UpdateHomeButtonUi(bool isDuringChallenge);
    void RefreshAfterSetup();
    void UpdateOfferButtons();
    void OnHomeAnimationDone();
    void CheckAndHandleEndEvent();
    void ResetStateData();
    engine::Routine C_UpdateGameEvent();
    engine::Routine WaitToSetAppResume();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

    engine::Ref<QVXGameEvent::ButterflyChallenge::HomeButton> _homeButton;
    std::optional<QVXGameEvent::ButterflyChallenge::ConfigData> _configData;
    std::optional<QVXGameEvent::ButterflyChallenge::ConfigHandler> _configHandler;
    std::optional<std::vector<Config>> _configsFromFirebase;
    std::optional<Config> _configInUse;
    int _themeIndex = 0;
    int _spawnObjectCount = 0;
    int _currentLevel = 0;
    int _currentObjectCount = 0;
    int _currentObjectCountGameEventElement = 0;
    bool _isEnable = false;
    bool _canShowGameplayIcon = false;
    bool _needToHideGameplayIconBecauseClearAll = false;
    bool _initialized = false;
    bool _timeServerInit = false;
    bool _claimingPending = false;
    bool _inHomeScreen = false;
    bool _appPause = false;
    bool _endChallengeEventPending = false;
    bool _endIntervalPending = false;
    bool _checkingEndEvent = false;
    bool _updatingGameEvent = false;
    bool _listensToConnectivity = false;
    int _multiplyBonus = 1;
    std::vector<int> _scoreFromPreviousLevels;
    // Held so a slot destroyed with its screen reads empty.
    std::vector<engine::Ref<QVXGameEvent::ButterflyChallenge::ButterflyChallengeOfferButtonGeneral>>
        _offerButtons;
    std::vector<QVXGameEvent::ThemeData> _themeDataCache;
    QVXGameEvent::ConnectionRefresh _connection{
        "Butterfly Challenge - ",
        {[this] { return _inHomeScreen; }, [this] { return IsDuringChallenge(); },
         [this] { UpdateHomeButtonUi(true); }}};
    engine::RoutineHandle _waitToSetAppResumeRoutine;
    std::vector<std::pair<engine::ui::UiEvent<>*, int>> _subscriptions;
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
