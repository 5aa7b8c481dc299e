#pragma once
// The weekly collection challenge: a live event on the home screen. In a season set by remote
// configuration every level from the start level on carries a few themed objects; the objects
// taken in a won level fill a track of checkpoints, each with a reward, claimed by the home
// button's animation. A timed double-collect booster doubles the count.
//
// The event chooses its record and resets the saved progress when a new season or record
// begins, builds the home button and the track, counts a level's objects (saved with an
// unfinished level), grants the reached rewards at home, follows connectivity and the app's
// pause, and rebuilds itself at every season boundary.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/challenges/ui/WeeklyChallengeOfferButtonGeneral.h"
#include "game/events/framework/GameEvent.h"

namespace engine::ui {
class Text;
}

namespace QVXGameEvent::WeeklyChallenge {

class PopupManager;
class HomeButton;
class HomeRewardAnimator;

// What the board set-up asks before it spawns a level: the level's objects (count, template,
// already taken) and whether to show the tutorial with its text.
struct LevelDataRequest {
    std::function<void(int32_t, GPoolManager::Template, int32_t)> callback;
    std::function<void(bool, std::string)> tutorial;
};

class WeeklyChallengeGameEvent : public GameEvent, public IOfferButtonHost {
public:
    static constexpr const char* kTemplateFolder = "GameEvent/WeeklyChallenge/Templates";
    static constexpr const char* kConfigFolder = "GameEvent/WeeklyChallenge/Configs";
    static constexpr const char* kDidShowTut = "didShowTut";

    // The scene's companions (set in the scene, never assigned here).
    engine::Ref<PopupManager> popupManager;
    engine::Ref<DateTimeEventManager> dateTimeEventManager;
    engine::Ref<CheckPointManager> checkPointManager;
    engine::Ref<HomeRewardAnimator> homeRewardAnimator;

    // Shared by every instance.
    static engine::ui::UiEvent<engine::Vec3>& OnMatchEvent();
    static engine::ui::UiEvent<>& NotifyEnterHome() { return Notifications::OnEnterHome(); }
    static engine::ui::UiEvent<>& NotifyPlayGame() { return Notifications::OnPlayGame(); }
    static engine::ui::UiEvent<>& NotifyFailGame();
    static engine::ui::UiEvent<>& NotifyRestoreGame();
    static engine::ui::UiEvent<int32_t>& OnCompleteLevelCollectedCount();
    // (checkpoint that was current, checkpoint now current), from 1.
    static engine::ui::UiEvent<int32_t, int32_t>& OnNewCheckPointReach() {
        return Notifications::OnNewCheckPointReach();
    }

    // The level runner's and the level save's look-up: the weekly challenge behind an event of
    // the hub; none for another event.
    static WeeklyChallengeGameEvent* From(GameEvent* event);

    // ---- the framework's operations ----
    const GameEventInfo& GameEventType() const override;
    void FetchConfig() override;
    void SetData(const std::string&) override {}
    std::optional<std::string> GetData() override { return std::nullopt; }
    void EnterHome(int32_t inHomeCount) override;
    bool IsEnableInHomeUI() override { return _isEnable; }
    bool CheckAutoShow(int32_t inHomeCount) override;
    bool CheckRewardsOnButtonAtHome() override;
    bool NeedToBackHome() override;
    const engine::Sprite* GetInternalItemSprite(const std::string& itemID) override;
    void IncreaseInternalItem(const std::string& itemID, int32_t amount) override;
    void Show() override;
    void CompleteLevel(nlohmann::json* parameters) override;
    void LevelFail() override;
    void PlayGame() override;
    void SaveCurrentGame() override;
    void RestorePreviousGame() override { PlayGame(); }
    // "OnMatch" and "GetLevelData" by name; GetLevelData needs the typed request below.
    void OnMessage(const std::string& handler, nlohmann::json& dictionary) override;

    // ---- messages from the level ----
    void OnMatch(const nlohmann::json& dictionary);
    void GetLevelData(const LevelDataRequest& request);

    // ---- other operations ----
    void SetOfferButtonGeneral(WeeklyChallengeOfferButtonGeneral* button) override;
    void UpdateTimeLeft(engine::ui::Text* text);
    void CheatIncreaseProgress(int32_t amount);
    // The countdown text at a network time (empty when none is written).
    std::optional<std::string> TimeLeftText(engine::DateTime now) const;

    // ---- read by the challenge's components ----
    bool CanShowGameplayIcon() const { return _canShowGameplayIcon; }
    bool NeedToHideGameplayIconBecauseClearAll() const {
        return _needToHideGameplayIconBecauseClearAll;
    }
    int32_t CurrentObjectCount() const { return _currentObjectCount; }
    int32_t CurrentObjectCollectedForGameEventElement() const {
        return _currentObjectCountGameEventElement;
    }
    int32_t SpawnObjectCount() const { return _spawnObjectCount; }
    int32_t MultiplyBonus() const { return _multiplyBonus; }
    int32_t ThemeIndex() const { return _themeIndex; }
    const QVXGameEvent::ThemeData* ThemeData() const;
    const ::QVXGameEvent::WeeklyChallenge::ConfigData* ConfigData();
    const std::optional<WeeklyChallengeEventConfig>& ConfigInUse() const { return _configInUse; }
    const DynamicReward::GameEventRewardTypeList* GameEventRewardTypeList() const;
    bool IsEnable() const { return _isEnable; }
    HomeButton* GetHomeButton() const;
    const std::vector<CheckPoint*>& CheckPointToClaim() const { return _checkPointToClaim; }
    // The template's resource path of this theme's board object, and of every theme's.
    std::string ThemeObjectPath(int32_t themeIndex) const;
    bool IsOwnObjectPath(const std::string& path) const;

    // Templates, loaded again on each read.
    GPoolManager::Template OfferButton() const;
    GPoolManager::Template ShopButton() const;
    GPoolManager::Template CheckPointTemplate() const;
    GPoolManager::Template ThemeObject() const;
    GPoolManager::Template HomeRewardPanel() const;

    // ---- the event's own steps (the framework and the tests reach them) ----
    void InitIfNeeded();
    void SetupGameEvent();
    void UpdateGameEvent();
    void IncreaseProgress(int32_t count);
    void CheckAndHandleEndEvent();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

private:
    static int32_t GetCurrentThemeIndex(const std::optional<WeeklyChallengeEventConfig>& config);
    GPoolManager::Template LoadTemplate(const std::string& name) const;
    bool IsDuringChallenge() const;
    bool IsLevelAvailable();
    bool IsComplete() const;
    void CreateMainButton();
    void UpdateHomeButtonUi(bool isDuringChallenge);
    void UpdateRewardList();
    void UpdateProgressAnimationData();
    void UpdateOfferButtons();
    void OnHomeAnimationDone();
    void ReportHomeRewardsDone();
    void OnEndChallenge();
    void OnEndInterval();
    void OnCanStart();
    void ResetStateData();
    void RefreshAfterSetup();
    engine::Routine C_UpdateGameEvent();
    engine::Routine WaitToSetAppResume();
    void RegisterTrackingSource();

    bool _canShowGameplayIcon = false;
    bool _needToHideGameplayIconBecauseClearAll = false;
    engine::Ref<HomeButton> _homeButton;
    std::unique_ptr<ConfigHandler> _configHandler;
    std::shared_ptr<::QVXGameEvent::WeeklyChallenge::ConfigData> _configData;
    std::optional<WeeklyChallengeEventConfig> _configInUse;
    std::optional<std::vector<WeeklyChallengeEventConfig>> _configsFromFirebase;
    std::vector<QVXGameEvent::ThemeData> _themeDataCache;
    int32_t _themeIndex = 0;
    int32_t _spawnObjectCount = 0;
    int32_t _currentLevel = 0;
    int32_t _currentObjectCount = 0;
    int32_t _currentObjectCountGameEventElement = 0;
    int32_t _multiplyBonus = 1;
    bool _isEnable = false;
    bool _appPause = false;
    bool _inHomeScreen = false;
    bool _endIntervalPending = false;
    bool _endChallengeEventPending = false;
    bool _checkingEndEvent = false;
    bool _timeServerInit = false;
    bool _initialized = false;
    bool _onPlayIsConnected = false;
    std::optional<engine::DateTime> _eventEndTime;
    std::deque<int32_t> _scoreFromPreviousLevels;
    engine::RoutineHandle _waitToSetAppResumeRoutine;
    std::vector<CheckPoint*> _checkPointToClaim;
    bool _checkPointToClaimSet = false;
    std::set<WeeklyChallengeOfferButtonGeneral*> _offerButtons;
    bool _init = false;
    bool _updatingGameEvent = false;
    ConnectionRefresh _connection{
        "Weekly Challenge - ",
        {[this] { return _inHomeScreen; }, [this] { return IsDuringChallenge(); },
         [this] { UpdateHomeButtonUi(true); }}};
    std::vector<std::pair<engine::ui::UiEvent<>*, int>> _subscriptions;
    int _animationDoneSubscription = -1;
    bool _listensToConnectivity = false;
};

}  // namespace QVXGameEvent::WeeklyChallenge

// The level runner and the level save name the challenge without its namespace.
using WeeklyChallengeGameEvent = QVXGameEvent::WeeklyChallenge::WeeklyChallengeGameEvent;
