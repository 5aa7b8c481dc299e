#pragma once
// What both collection challenges' events share: the home entry, the level's count kept with an
// unfinished level, the app's pause and resume, the season's end check and the rebuild after
// it. Each variant supplies its config, track, home button look and offer slots through the
// hooks below.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/framework/GameEvent.h"

namespace QVXGameEvent {
namespace WeeklyChallenge {
class HomeButton;
class HomeRewardAnimator;
class PopupManager;
}  // namespace WeeklyChallenge
namespace ButterflyChallenge {
class HomeButton;
class HomeRewardAnimator;
class PopupManager;
}  // namespace ButterflyChallenge

namespace Challenge {

template <int Variant>
struct EventParts;
template <>
struct EventParts<0> {
    using HomeButton = WeeklyChallenge::HomeButton;
    using HomeRewardAnimator = WeeklyChallenge::HomeRewardAnimator;
    using PopupManager = WeeklyChallenge::PopupManager;
    static constexpr const char* kLog = "Weekly Challenge - ";
};
template <>
struct EventParts<1> {
    using HomeButton = ButterflyChallenge::HomeButton;
    using HomeRewardAnimator = ButterflyChallenge::HomeRewardAnimator;
    using PopupManager = ButterflyChallenge::PopupManager;
    static constexpr const char* kLog = "Butterfly Challenge - ";
};

template <int Variant>
class ChallengeEventBase : public GameEvent {
public:
    using HomeButton = typename EventParts<Variant>::HomeButton;
    using HomeRewardAnimator = typename EventParts<Variant>::HomeRewardAnimator;
    using PopupManager = typename EventParts<Variant>::PopupManager;

    // The scene's companions (set in the scene, never assigned here).
    engine::Ref<PopupManager> popupManager;
    engine::Ref<ChallengeDateTimeEventManager<Variant>> dateTimeEventManager;
    engine::Ref<HomeRewardAnimator> homeRewardAnimator;

    // Raised when a level is lost and when a saved level is restored: the counter shows again.
    static engine::ui::UiEvent<>& NotifyFailGame();
    static engine::ui::UiEvent<>& NotifyRestoreGame();

    void EnterHome(int32_t inHomeCount) override;
    bool IsEnableInHomeUI() override { return _isEnable; }
    void LevelFail() override;
    void SaveCurrentGame() override;
    // The double-collect booster's picture and its timed grant.
    const engine::Sprite* GetInternalItemSprite(const std::string& itemID) override;
    void IncreaseInternalItem(const std::string& itemID, int32_t amount) override;
    // The variant's tuning (each variant answers its own kind).
    virtual const ChallengeConfigData* ConfigData() = 0;

    // Setup and config choice; the home entry runs them until network time is ready.
    virtual void SetupGameEvent() = 0;
    virtual void UpdateGameEvent() = 0;
    // Closes the season once the home animation is over and an end is pending.
    void CheckAndHandleEndEvent();

    bool IsEnable() const { return _isEnable; }
    bool CanShowGameplayIcon() const { return _canShowGameplayIcon; }
    bool NeedToHideGameplayIconBecauseClearAll() const {
        return _needToHideGameplayIconBecauseClearAll;
    }
    int32_t CurrentObjectCount() const { return _currentObjectCount; }
    int32_t CurrentObjectCollectedForGameEventElement() const {
        return _currentObjectCountGameEventElement;
    }
    // 2 while the double-collect booster ran at the first level since the last home visit.
    int32_t MultiplyBonus() const { return _multiplyBonus; }
    int32_t ThemeIndex() const { return _themeIndex; }
    const QVXGameEvent::ThemeData* ThemeData() const;
    HomeButton* GetHomeButton() const { return _homeButton.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;

protected:
    // ---- what each variant answers ----
    virtual bool IsDuringChallenge() const = 0;
    virtual bool IsLevelAvailable() = 0;
    virtual bool IsTrackComplete() = 0;
    virtual void UpdateHomeButtonUi(bool isDuringChallenge) = 0;
    virtual void RefreshAfterSetup() = 0;
    virtual void OnHomeAnimationDone() = 0;
    virtual void HideOfferButtons() = 0;
    // The variant's own state dropped with a season (offer slots, claim list).
    virtual void ResetVariantState() = 0;
    // Runs first at each home entry.
    virtual void BeforeEnterHome() {}

    void OnEndChallenge();
    void OnEndInterval();
    void OnCanStart();
    void ResetStateData();
    engine::Routine C_UpdateGameEvent();
    engine::Routine WaitToSetAppResume();
    // Every theme's "Theme{i}/ThemeData" of the event's config folder, until one is missing.
    void LoadThemeData();

    engine::Ref<HomeButton> _homeButton;
    std::vector<QVXGameEvent::ThemeData> _themeDataCache;
    int32_t _themeIndex = 0;
    int32_t _spawnObjectCount = 0;
    int32_t _currentLevel = 0;
    int32_t _currentObjectCount = 0;
    int32_t _currentObjectCountGameEventElement = 0;
    int32_t _multiplyBonus = 1;
    bool _isEnable = false;
    bool _canShowGameplayIcon = false;
    bool _needToHideGameplayIconBecauseClearAll = false;
    bool _initialized = false;
    bool _timeServerInit = false;
    bool _inHomeScreen = false;
    bool _appPause = false;
    bool _endChallengeEventPending = false;
    bool _endIntervalPending = false;
    bool _checkingEndEvent = false;
    bool _updatingGameEvent = false;
    bool _listensToConnectivity = false;
    std::vector<int32_t> _scoreFromPreviousLevels;
    ConnectionRefresh _connection{
        EventParts<Variant>::kLog,
        {[this] { return _inHomeScreen; }, [this] { return IsDuringChallenge(); },
         [this] { UpdateHomeButtonUi(true); }}};
    engine::RoutineHandle _waitToSetAppResumeRoutine;
    std::vector<std::pair<engine::ui::UiEvent<>*, int>> _subscriptions;
};

extern template class ChallengeEventBase<0>;
extern template class ChallengeEventBase<1>;

}  // namespace Challenge
}  // namespace QVXGameEvent
