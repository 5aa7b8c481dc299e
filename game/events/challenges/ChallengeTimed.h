#pragma once
// The challenge's clocks: the queue of moments at which its record starts, a season ends or a
// pause ends (polled once a second against network time while the home screen shows), the
// countdown refresher of its screens, its own keyed event times kept in its event store, and the
// timed boosters (double collect) whose expiry times it stores, on the device's local clock.
//
// Each variant (0 weekly, 1 butterfly) keeps its own notifications, queue and expiry times.
// Everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/ui/UiEvent.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/framework/EventStoreTimes.h"

namespace engine::ui {
class Text;
}

namespace QVXGameEvent {

class GameEvent;

// Calls its action every interval seconds of game time while running.
class RepeatingCall {
public:
    explicit RepeatingCall(float interval) : _interval(interval) {}
    bool IsRunning() const { return _running; }
    void Start() {
        _running = true;
        _elapsed = 0;
    }
    void Stop() { _running = false; }
    void Interval(float interval) { _interval = interval; }
    float Interval() const { return _interval; }
    // Runs the action once per interval that passed (at most once a frame).
    void Tick(float deltaTime, const std::function<void()>& action);

private:
    float _interval;
    float _elapsed = 0;
    bool _running = false;
};

// The home button's refresh after connectivity changes, the same for both challenges: each
// change is shown once, one per interval, so a flapping connection does not flicker the button;
// changes seen during a level wait for the next home entry.
class ConnectionRefresh {
public:
    struct Hooks {
        std::function<bool()> inHome;
        std::function<bool()> duringChallenge;
        std::function<void()> refreshButton;
    };
    ConnectionRefresh(const char* logPrefix, Hooks hooks)
        : _log(logPrefix), _hooks(std::move(hooks)) {}
    // One change; shown at once when apply is set.
    void Changed(bool apply);
    // Shows a change now and then one per interval while changes wait; a second start is refused.
    void Start(float interval);
    void Stop();
    void Update();
    void Tick(float deltaTime) {
        _check.Tick(deltaTime, [this] { Update(); });
    }
    bool IsRunning() const { return _check.IsRunning(); }

private:
    const char* _log;
    Hooks _hooks;
    int32_t _changedCount = 0;
    RepeatingCall _check{5};
};

enum class EventID { OnEndSeason = 0, OnEndDelay = 1, CanStart = 2 };
const char* EventIDName(EventID id);

struct DateTimeEvent {
    EventID eventID = EventID::OnEndSeason;
    std::optional<engine::DateTime> DateTime;
};

template <int Variant>
class ChallengeDateTimeEventManager : public engine::Behaviour {
public:
    static constexpr float UpdateInterval = 1.0f;

    // Shared by every queue of the variant.
    static engine::ui::UiEvent<>& OnEndChallenge();
    static engine::ui::UiEvent<>& OnEndInterval();
    static engine::ui::UiEvent<>& CanStart();

    void Init(const ChallengeConfigData* configData) { _configData = configData; }
    int32_t GetEventCount() const { return static_cast<int32_t>(_events.size()); }
    const std::vector<DateTimeEvent>& Events() const { return _events; }

    // The first poll comes after UpdateInterval seconds; a second start keeps one repetition.
    void StartUpdate();
    void StopUpdate() { _poll.Stop(); }
    bool IsUpdating() const { return _poll.IsRunning(); }

    // Kept sorted by date, earliest first; a moment without a date is ignored.
    void AddEvent(EventID id, std::optional<engine::DateTime> dateTime);
    // The moments of that record, in place of the queue's.
    template <class Config>
    void SetEvents(const Config& config, std::optional<engine::DateTime> now = {});
    void ClearEvent() { _events.clear(); }
    void FindAndExecuteEvent(EventID eventID);
    // Handles the earliest moment when it is due: at most one per poll.
    void UpdateDateTimeAndCheckEvent(std::optional<engine::DateTime> now = {});

    void Update() override;

private:
    const ChallengeConfigData* _configData = nullptr;
    std::vector<DateTimeEvent> _events;
    RepeatingCall _poll{UpdateInterval};
};

// The countdown text of a challenge screen, refreshed by the challenge while enabled.
template <int Variant>
class ChallengeTimer : public engine::Behaviour {
public:
    float updateInterval = 0.5f;
    engine::Ref<engine::ui::Text> textTimeLeft;

    void OnEnable() override { StartUpdate(); }
    void OnDisable() override { StopUpdate(); }
    // At once, then every updateInterval seconds; a second start keeps one repetition.
    void StartUpdate();
    void StopUpdate() { _repeat.Stop(); }
    bool IsUpdating() const { return _repeat.IsRunning(); }
    void UpdateTimeLeft();
    void Update() override;

private:
    RepeatingCall _repeat{0.5f};
};

// Where the challenge keeps its keyed event times: the owning event's store.
template <int Variant>
struct ChallengeTimesStore {
    static std::optional<std::string> Read(const std::string& key);
    static void Write(const std::string& key, const std::string& text);
    static std::string LogPrefix();
};

// The challenge's own keyed event times, kept in the owning event's store.
template <int Variant>
class ChallengeTimeFromEventHelper : public EventStoreTimes<ChallengeTimesStore<Variant>> {
public:
    static void SetGameEvent(GameEvent* gameEvent);
};

// The expiry times of the variant's timed boosters, by abbreviated name.
template <int Variant>
class TimeBoosterData {
public:
    static engine::ui::UiEvent<>& NotifyTimeBoosterStart();
    static engine::ui::UiEvent<>& NotifyTimeBoosterUpdate();

    static void Init(std::vector<BoosterInfo> boosters, GameEvent* gameEvent);
    static void Start() { NotifyTimeBoosterStart().Invoke(); }
    static void LoadExpireDate(const std::string& abbreviatedName);
    static void SetData(const std::string& abbreviatedName, engine::DateTime expireDate);
    // From the later of the expiry and now.
    static void ExtendExpireTime(const std::string& abbreviatedName, int32_t amountMinutes);
    static bool IsActive(const std::string& abbreviatedName);
    // Zero once expired or before the expiry was read.
    static engine::TimeSpan GetTimeTillExpire(const std::string& abbreviatedName);
    static void Clear();

    // The stored text of a local time (its UTC ticks with bit 63 set), and back to local time;
    // a missing, empty or unreadable text reads as the minimum date.
    static std::string Pack(engine::DateTime local);
    static engine::DateTime Unpack(const std::string& text);
};

// "h:mm:ss" from one hour on (hours not wrapped at a day), else "mm:ss".
std::string BoosterTimeFormat(engine::TimeSpan timeSpan);
void GetBoosterTimeFormat(engine::ui::Text* text, engine::TimeSpan timeSpan);

// The double-collect countdown: its children show while the booster runs.
template <int Variant>
class DoubleCollectListener : public engine::Behaviour {
public:
    float updateInterval = 1.0f;
    engine::Ref<engine::ui::Text> textTimeLeft;
    std::string _doubleCollectAbbreviatedName;

    // The name comes from the variant's tuning (through its hooks) when empty.
    void OnEnable() override;
    void OnDisable() override;
    void CheckIfNeedToStartRoutine();
    void StartUpdateRoutine();
    void StopUpdateRoutine();
    void Show(bool value);
    void UpdateTimeLeft();
    bool IsUpdating() const { return _repeat.IsRunning(); }
    void Update() override;

private:
    RepeatingCall _repeat{1.0f};
    std::vector<std::pair<engine::ui::UiEvent<>*, int>> _subscriptions;
};

// A debug panel's button: 30 more minutes of the variant's double-collect booster.
template <int Variant>
class CheatObject : public engine::Behaviour {
public:
    const ChallengeConfigData* configData = nullptr;
    void CheatIncreaseDoubleCollect() {
        if (configData)
            TimeBoosterData<Variant>::ExtendExpireTime(
                configData->DoubleCollectInfo().AbbreviatedName(), 30);
    }
};

namespace WeeklyChallenge {
using DateTimeEventManager = ChallengeDateTimeEventManager<0>;
using ChallengeTimer = QVXGameEvent::ChallengeTimer<0>;
using TimeFromEventHelper = ChallengeTimeFromEventHelper<0>;
using TimeBoosterData = QVXGameEvent::TimeBoosterData<0>;
using DoubleCollectListener = QVXGameEvent::DoubleCollectListener<0>;
using CheatObject = QVXGameEvent::CheatObject<0>;
}  // namespace WeeklyChallenge
namespace ButterflyChallenge {
using DateTimeEventManager = ChallengeDateTimeEventManager<1>;
using ChallengeTimer = QVXGameEvent::ChallengeTimer<1>;
using TimeFromEventHelper = ChallengeTimeFromEventHelper<1>;
using TimeBoosterData = QVXGameEvent::TimeBoosterData<1>;
using DoubleCollectListener = QVXGameEvent::DoubleCollectListener<1>;
using CheatObject = QVXGameEvent::CheatObject<1>;
}  // namespace ButterflyChallenge

}  // namespace QVXGameEvent
