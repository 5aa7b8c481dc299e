#include "game/events/challenges/ChallengeEventBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tween/Tweens.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/ui/ButterflyHomeButton.h"
#include "game/events/challenges/ui/ButterflyHomeRewardAnimator.h"
#include "game/events/challenges/ui/ButterflyPopupManager.h"
#include "game/events/challenges/ui/WeeklyHomeButton.h"
#include "game/events/challenges/ui/WeeklyHomeRewardAnimator.h"
#include "game/events/challenges/ui/WeeklyPopupManager.h"

namespace QVXGameEvent::Challenge {
namespace {
template <int Variant>
struct LevelNotices {
    engine::ui::UiEvent<> failGame;
    engine::ui::UiEvent<> restoreGame;
};
}  // namespace

// Kept per engine, so a new engine starts without the old one's listeners.
template <int Variant>
engine::ui::UiEvent<>& ChallengeEventBase<Variant>::NotifyFailGame() {
    return engine::PerEngine<LevelNotices<Variant>>().failGame;
}

template <int Variant>
engine::ui::UiEvent<>& ChallengeEventBase<Variant>::NotifyRestoreGame() {
    return engine::PerEngine<LevelNotices<Variant>>().restoreGame;
}

template <int Variant>
void ChallengeEventBase<Variant>::EnterHome(int32_t inHomeCount) {
    BeforeEnterHome();
    if (!_timeServerInit) {
        SetupGameEvent();
        UpdateGameEvent();
    }
    _inHomeScreen = true;
    if (dateTimeEventManager && dateTimeEventManager->GetEventCount() > 0 && !_isEnable)
        dateTimeEventManager->StartUpdate();
    _scoreFromPreviousLevels.clear();
    if (_isEnable) {
        RefreshAfterSetup();
        ChallengeNotifications<Variant>::OnEnterHome().Invoke();
        CheckAndHandleEndEvent();
    }
    GameEvent::EnterHome(inHomeCount);
}

template <int Variant>
void ChallengeEventBase<Variant>::LevelFail() {
    if (!_isEnable) return;
    _currentObjectCount = 0;
    _currentObjectCountGameEventElement = 0;
    auto& progress = ChallengeUserProgress<Variant>::Instance();
    progress.UpdateTempData(progress.TempObject(), progress.TempLevel(), 0);
    NotifyFailGame().Invoke();
}

template <int Variant>
void ChallengeEventBase<Variant>::SaveCurrentGame() {
    if (!_isEnable) return;
    ChallengeUserProgress<Variant>::Instance().UpdateTempData(_spawnObjectCount, _currentLevel,
                                                              _currentObjectCountGameEventElement);
}

template <int Variant>
const engine::Sprite* ChallengeEventBase<Variant>::GetInternalItemSprite(
    const std::string& itemID) {
    if (itemID != ConfigData()->DoubleCollectInfo().AbbreviatedName()) return nullptr;
    const QVXGameEvent::ThemeData* theme = ThemeData();
    return theme ? theme->DoubleCollectIcon() : nullptr;
}

template <int Variant>
void ChallengeEventBase<Variant>::IncreaseInternalItem(const std::string& itemID, int32_t amount) {
    const std::string name = ConfigData()->DoubleCollectInfo().AbbreviatedName();
    if (itemID != name) return;
    engine::Tweens::DelayedCall(this, ConfigData()->DelayIncreaseInternalItem(), [name, amount] {
        TimeBoosterData<Variant>::ExtendExpireTime(name, amount);
    }).Clock(engine::TweenClock::Real);
}

template <int Variant>
const QVXGameEvent::ThemeData* ChallengeEventBase<Variant>::ThemeData() const {
    if (_themeIndex < 0 || _themeIndex >= static_cast<int32_t>(_themeDataCache.size()))
        return nullptr;
    return &_themeDataCache[static_cast<size_t>(_themeIndex)];
}

template <int Variant>
void ChallengeEventBase<Variant>::LoadThemeData() {
    _themeDataCache.clear();
    for (int32_t i = 0;; ++i) {
        auto asset =
            engine::Resources::Load<engine::TextAsset>(FolderPathExtensions::GetConfigFilePath(
                *this, "Theme" + std::to_string(i) + "/ThemeData"));
        if (!asset) break;
        QVXGameEvent::ThemeData theme;
        const auto doc = engine::ParseUntrusted(asset->text());
        if (doc.is_object()) {
            const std::string icon = doc.value("doubleCollectIcon", std::string());
            if (!icon.empty())
                theme.doubleCollectIcon = engine::Resources::Load<engine::Sprite>(icon);
        }
        _themeDataCache.push_back(std::move(theme));
    }
}

// ---- connectivity, pause and seasons ----

template <int Variant>
void ChallengeEventBase<Variant>::Update() {
    _connection.Tick(engine::Time::deltaTime());
}

template <int Variant>
void ChallengeEventBase<Variant>::OnApplicationPause(bool pause) {
    if (!_isEnable) return;
    if (!pause) {
        engine::Log::Info(EventParts<Variant>::kLog, "On App Resume");
        this->StopRoutine(_waitToSetAppResumeRoutine);
        _waitToSetAppResumeRoutine = this->StartRoutine(WaitToSetAppResume());
        return;
    }
    engine::Log::Info(EventParts<Variant>::kLog, "On App Pause");
    _appPause = true;
    this->StopRoutine(_waitToSetAppResumeRoutine);
    _waitToSetAppResumeRoutine = {};
    if (!_inHomeScreen || !IsDuringChallenge() || !IsLevelAvailable()) return;
    if (!_endChallengeEventPending && !_endIntervalPending) _connection.Stop();
    if (!IsTrackComplete() && _homeButton) _homeButton->ShowOfflineUi();
}

template <int Variant>
engine::Routine ChallengeEventBase<Variant>::WaitToSetAppResume() {
    co_await engine::Wait::RealSeconds(1);
    _appPause = false;
    if (IsDuringChallenge() && _inHomeScreen && !_endChallengeEventPending &&
        !_endIntervalPending && !IsTrackComplete() && IsLevelAvailable()) {
        UpdateHomeButtonUi(true);
        _connection.Start(static_cast<float>(ConfigData()->CheckConnectionInterval()));
    }
    _waitToSetAppResumeRoutine = {};
}

template <int Variant>
void ChallengeEventBase<Variant>::OnEnable() {
    using Dates = ChallengeDateTimeEventManager<Variant>;
    _subscriptions.clear();
    auto listen = [this](engine::ui::UiEvent<>& event, auto handler) {
        _subscriptions.emplace_back(&event, event.AddListener(this, handler));
    };
    listen(Dates::OnEndChallenge(), [this] { OnEndChallenge(); });
    listen(Dates::OnEndInterval(), [this] { OnEndInterval(); });
    listen(Dates::CanStart(), [this] { OnCanStart(); });
    listen(HomeRewardAnimator::OnDoneAnimationEvent(), [this] { OnHomeAnimationDone(); });
    if (!_listensToConnectivity) {
        _listensToConnectivity = true;
        TimeServer::TimeServerManager::AddListenerOnConnectivityChanged(
            &this->gameObject(), [this] { _connection.Changed(_isEnable && _homeButton); });
    }
}

template <int Variant>
void ChallengeEventBase<Variant>::OnDisable() {
    for (auto& [event, id] : _subscriptions) event->RemoveListener(id);
    _subscriptions.clear();
}

template <int Variant>
void ChallengeEventBase<Variant>::OnDestroy() {
    if (_listensToConnectivity)
        TimeServer::TimeServerManager::RemoveListenerOnConnectivityChanged(&this->gameObject());
}

template <int Variant>
void ChallengeEventBase<Variant>::OnEndChallenge() {
    _endChallengeEventPending = true;
    CheckAndHandleEndEvent();
}

template <int Variant>
void ChallengeEventBase<Variant>::OnEndInterval() {
    _endIntervalPending = true;
    CheckAndHandleEndEvent();
}

template <int Variant>
void ChallengeEventBase<Variant>::OnCanStart() {
    if (_isEnable) {
        engine::Log::Error(EventParts<Variant>::kLog,
                           "React On Can Start Event Suppose To Have IsEnable == false");
        return;
    }
    this->StartRoutine(C_UpdateGameEvent());
}

template <int Variant>
void ChallengeEventBase<Variant>::CheckAndHandleEndEvent() {
    if (_checkingEndEvent) return;
    // The greeting of the last levels plays out before the season is closed.
    if (homeRewardAnimator &&
        (homeRewardAnimator->IsAnimating() || homeRewardAnimator->IsAnimationPending()))
        return;
    if (!_endChallengeEventPending && !_endIntervalPending) return;
    _checkingEndEvent = true;
    if (_homeButton) {
        _homeButton->StopUpdateTimer();
        _homeButton->SetInteractable(false);
    }
    HideOfferButtons();
    if (dateTimeEventManager) dateTimeEventManager->StopUpdate();
    if (popupManager) popupManager->CloseAll();
    _connection.Stop();
    this->StartRoutine(C_UpdateGameEvent());
}

template <int Variant>
engine::Routine ChallengeEventBase<Variant>::C_UpdateGameEvent() {
    co_await engine::Wait::RealSeconds(1);
    _updatingGameEvent = true;
    ResetStateData();
    UpdateGameEvent();
    if (_isEnable) RefreshAfterSetup();
    this->RefreshInHomeButton();
    _updatingGameEvent = false;
}

template <int Variant>
void ChallengeEventBase<Variant>::ResetStateData() {
    _endChallengeEventPending = false;
    _endIntervalPending = false;
    _checkingEndEvent = false;
    _spawnObjectCount = 0;
    _currentLevel = 0;
    _currentObjectCountGameEventElement = 0;
    _scoreFromPreviousLevels.clear();
    _canShowGameplayIcon = false;
    _needToHideGameplayIconBecauseClearAll = false;
    GameEventExtensions::ClearInternalItemCache(this);
    if (dateTimeEventManager) dateTimeEventManager->ClearEvent();
    if (_homeButton) {
        engine::GameObject::Destroy(&_homeButton->gameObject());
        _homeButton = {};
    }
    ResetVariantState();
}

template class ChallengeEventBase<0>;
template class ChallengeEventBase<1>;

}  // namespace QVXGameEvent::Challenge
