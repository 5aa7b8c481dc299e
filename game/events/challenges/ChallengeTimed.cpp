/*
 * Drives the time-based parts of both challenges from one repeating-call helper that components
 * tick from their Update. A sorted queue of moments is polled and raises the variant's
 * notifications, and countdown texts are refreshed the same way. Booster expiry times are cached
 * in memory and written through to the owning event's store; the double-collect countdown listens
 * for their changes and reads the remaining time anew on each refresh. State behind the static
 * functions is held per variant and per engine, so the owners must be set before times can be
 * stored.
 */
#include "game/events/challenges/ChallengeTimed.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"

namespace QVXGameEvent {

// Time adds up until an interval is full. With interval 1, reaching 1.25 runs the action and keeps
// 0.25; a frame of 3.5 seconds keeps 1, so one more call follows on the next tick and the rest is
// dropped. The small tolerance lets a sum that rounding left a hair short count as due, and the
// lower clamp removes the tiny negative remainder this leaves.
void RepeatingCall::Tick(float deltaTime, const std::function<void()>& action) {
    if (!_running) return;
    _elapsed += deltaTime;
    if (_elapsed + 1e-6f < _interval) return;
    // The time past the due moment counts toward the next call.
    _elapsed = std::clamp(_elapsed - _interval, 0.0f, _interval);
    // Runs last, so an action that stops or restarts the call has the final word on its state.
    action();
}

void ConnectionRefresh::Changed(bool apply) {
    ++_changedCount;
    if (apply) Update();
}

// Three changes waiting and an interval of 5 give refreshes at 0, 5 and 10 seconds, after which
// the repetition stops itself.
void ConnectionRefresh::Start(float interval) {
    if (_check.IsRunning()) {
        engine::Log::Warning(_log, "Start Update Connection For Ui Duplicated So Return Instead");
        return;
    }
    engine::Log::Info(_log, "Start Update Connection For Ui");
    _check.Interval(interval);
    _check.Start();
    // Must follow the start: with at most one change waiting, Update stops the repetition again,
    // and starting afterwards would undo that.
    Update();
}

void ConnectionRefresh::Stop() {
    engine::Log::Info(_log, "Stop Update Connection For Ui");
    _check.Stop();
}

// Shows one waiting change. The early returns leave the count and the repetition as they are, so
// changes that arrive outside the home screen are not lost.
void ConnectionRefresh::Update() {
    if (!_hooks.inHome()) {
        engine::Log::Warning(_log, "Update Connection For Ui In Gameplay Is Wrong");
        return;
    }
    if (!_hooks.duringChallenge()) {
        engine::Log::Warning(_log, "Update Connection For Ui When Not During Challenge Is Wrong");
        return;
    }
    if (_changedCount > 0) {
        --_changedCount;
        _hooks.refreshButton();
        engine::Log::Info(_log, "Checking Update Connection For Ui Every ", _check.Interval(), "s");
        // More changes wait, so the repetition goes on; otherwise control falls through and stops
        // it.
        if (_changedCount > 0) return;
    }
    _changedCount = 0;
    _check.Stop();
}

const char* EventIDName(EventID id) {
    switch (id) {
        case EventID::OnEndSeason: return "OnEndSeason";
        case EventID::OnEndDelay: return "OnEndDelay";
        case EventID::CanStart: return "CanStart";
    }
    return "";
}

namespace {

// The state behind the static functions of one variant. The owners are plain pointers tested just
// for null, so they must be replaced or reset before their event is destroyed.
template <int V>
struct Clocks {
    engine::ui::UiEvent<> endChallenge;
    engine::ui::UiEvent<> endInterval;
    engine::ui::UiEvent<> canStart;
    GameEvent* timesOwner = nullptr;
    engine::ui::UiEvent<> boosterStart;
    engine::ui::UiEvent<> boosterUpdate;
    std::vector<BoosterInfo> boosters;
    // Keyed by abbreviated name. A missing entry means the expiry was not read yet; the minimum
    // date means it was read and none was found.
    std::map<std::string, engine::DateTime> boosterTime;
    GameEvent* boosterOwner = nullptr;
};
template <int V>
Clocks<V>& C() {
    return engine::PerEngine<Clocks<V>>();
}

template <int V>
std::string Prefix() {
    return ChallengeDetail::LogPrefix(V);
}

}  // namespace

// --- the queue of moments ---

template <int V>
engine::ui::UiEvent<>& ChallengeDateTimeEventManager<V>::OnEndChallenge() {
    return C<V>().endChallenge;
}
template <int V>
engine::ui::UiEvent<>& ChallengeDateTimeEventManager<V>::OnEndInterval() {
    return C<V>().endInterval;
}
template <int V>
engine::ui::UiEvent<>& ChallengeDateTimeEventManager<V>::CanStart() {
    return C<V>().canStart;
}

// Starting again would reset the elapsed time and put off the next poll, hence the test.
template <int V>
void ChallengeDateTimeEventManager<V>::StartUpdate() {
    if (!_poll.IsRunning()) _poll.Start();
}

template <int V>
void ChallengeDateTimeEventManager<V>::Update() {
    _poll.Tick(engine::Time::deltaTime(), [this] { UpdateDateTimeAndCheckEvent(); });
}

template <int V>
void ChallengeDateTimeEventManager<V>::AddEvent(EventID id,
                                                std::optional<engine::DateTime> dateTime) {
    if (!dateTime) return;
    _events.push_back({id, dateTime});
    engine::Log::Info(Prefix<V>(), "event added with id: ", EventIDName(id));
    // The comparison dereferences both dates, which holds because undated moments were turned away
    // above. Moments with equal dates keep the order in which they were added.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const auto& a, const auto& b) { return *a.DateTime < *b.DateTime; });
}

// Before the start date the queue holds just CanStart, and a record that does not loop gets just
// its end, as OnEndDelay. A looping record gets the next season's start as OnEndDelay, plus
// OnEndSeason if the season ends at another time. With an end on day 7 and the next start on day
// 10, day 3 queues both; once day 7 is past, OnEndDelay alone. Nothing here refills the queue
// after its moments have fired, so it must be set again for the following season.
template <int V>
template <class Config>
void ChallengeDateTimeEventManager<V>::SetEvents(const Config& config,
                                                 std::optional<engine::DateTime> now) {
    const engine::DateTime at = ChallengeDetail::Now(now);
    ClearEvent();
    if (config.StartDate() > at) {
        AddEvent(EventID::CanStart, config.StartDate());
        return;
    }
    if (!config.IsLoop()) {
        AddEvent(EventID::OnEndDelay, config.EndDate());
        return;
    }
    const int32_t season = config.GetCurrentSeason(at);
    const std::optional<engine::DateTime> end = config.GetCurrentSeasonEndDate(at);
    const std::optional<engine::DateTime> next = config.GetSeasonStartDate(season + 1);
    AddEvent(EventID::OnEndDelay, next);
    // When a season runs straight into the next, both dates are equal and OnEndDelay alone stands
    // for the change.
    if (end.has_value() != next.has_value() || (end && next && *end != *next)) {
        if (end && *end >= at) AddEvent(EventID::OnEndSeason, end);
    }
}

template <int V>
void ChallengeDateTimeEventManager<V>::FindAndExecuteEvent(EventID eventID) {
    switch (eventID) {
        case EventID::CanStart:
            CanStart().Invoke();
            engine::Log::Info(Prefix<V>(), "Invoke On Can Start");
            break;
        case EventID::OnEndDelay:
            OnEndInterval().Invoke();
            engine::Log::Info(Prefix<V>(), "Invoke On End Delay");
            break;
        case EventID::OnEndSeason:
            OnEndChallenge().Invoke();
            engine::Log::Info(Prefix<V>(), "Invoke On End Challenge");
            break;
    }
}

// A moment dated exactly now is due. Two overdue moments fire on two successive polls, the earlier
// one first.
template <int V>
void ChallengeDateTimeEventManager<V>::UpdateDateTimeAndCheckEvent(
    std::optional<engine::DateTime> now) {
    engine::Log::Info(Prefix<V>(), "Updating and check date time event");
    if (_events.empty()) {
        engine::Log::Warning(Prefix<V>(), "Events Queue Is Null Or Empty");
        return;
    }
    const DateTimeEvent first = _events.front();
    if (!first.DateTime || *first.DateTime > ChallengeDetail::Now(now)) return;
    engine::Log::Info(Prefix<V>(), "Invoke Call Event ", EventIDName(first.eventID), " Count ",
                      _events.size());
    // Removed before its listeners run, since a listener may refill the queue; erasing afterwards
    // could drop a new moment. The copy taken above stays valid through this.
    _events.erase(_events.begin());
    FindAndExecuteEvent(first.eventID);
}

// --- the countdown refresher ---

template <int V>
void ChallengeTimer<V>::StartUpdate() {
    if (_repeat.IsRunning()) return;
    _repeat.Interval(updateInterval);
    _repeat.Start();
    UpdateTimeLeft();
}

template <int V>
void ChallengeTimer<V>::UpdateTimeLeft() {
    ActionDelegate<V>::UpdateTimeLeft(textTimeLeft.get());
}

template <int V>
void ChallengeTimer<V>::Update() {
    _repeat.Tick(engine::Time::deltaTime(), [this] { UpdateTimeLeft(); });
}

// --- keyed event times in the event's store ---

template <int V>
void ChallengeTimeFromEventHelper<V>::SetGameEvent(GameEvent* gameEvent) {
    C<V>().timesOwner = gameEvent;
}

// No owner and a missing key both read as no value, which stays distinct from a stored empty text.
template <int V>
std::optional<std::string> ChallengeTimesStore<V>::Read(const std::string& key) {
    GameEvent* owner = C<V>().timesOwner;
    if (!owner || !GameEventPrefsExtensions::HasKey(owner->Prefs(), key)) return std::nullopt;
    return GameEventPrefsExtensions::GetString(owner->Prefs(), key, "");
}

// Without an owner the value is dropped silently.
template <int V>
void ChallengeTimesStore<V>::Write(const std::string& key, const std::string& text) {
    if (GameEvent* owner = C<V>().timesOwner)
        GameEventPrefsExtensions::SetString(owner->Prefs(), key, text);
}

template <int V>
std::string ChallengeTimesStore<V>::LogPrefix() {
    return Prefix<V>();
}

// --- timed boosters ---

namespace {
constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
}  // namespace

template <int V>
engine::ui::UiEvent<>& TimeBoosterData<V>::NotifyTimeBoosterStart() {
    return C<V>().boosterStart;
}
template <int V>
engine::ui::UiEvent<>& TimeBoosterData<V>::NotifyTimeBoosterUpdate() {
    return C<V>().boosterUpdate;
}

// Cached expiry times belong to the previous owner's store, so they are cleared and read again on
// demand.
template <int V>
void TimeBoosterData<V>::Init(std::vector<BoosterInfo> boosters, GameEvent* gameEvent) {
    C<V>().boosters = std::move(boosters);
    C<V>().boosterOwner = gameEvent;
    C<V>().boosterTime.clear();
}

// Keeping UTC ticks preserves the instant if the device's time zone changes. The marker is the
// sign bit, so the text is a negative number: 1 tick becomes "-9223372036854775807".
template <int V>
std::string TimeBoosterData<V>::Pack(engine::DateTime local) {
    const uint64_t utcTicks = static_cast<uint64_t>(local.ToUniversalTime().Ticks());
    return std::to_string(static_cast<int64_t>(utcTicks | kLocalKindBit));
}

// The whole text must be a number, so "12x" gives the minimum date. The two top bits are masked
// off to leave the ticks, which are then checked against the largest date. Without bit 63 the
// ticks are taken as they are, with no conversion from UTC.
template <int V>
engine::DateTime TimeBoosterData<V>::Unpack(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return engine::DateTime::MinValue();
    const int64_t ticks =
        static_cast<int64_t>(static_cast<uint64_t>(value) & ~kLocalKindBit & ~(uint64_t{1} << 62));
    if (ticks > engine::DateTime::MaxTicks) return engine::DateTime::MinValue();
    const bool local = (static_cast<uint64_t>(value) & kLocalKindBit) != 0;
    if (!local) return engine::DateTime(ticks);
    return engine::DateTime(ticks, engine::DateTimeKind::Utc).ToLocalTime();
}

namespace {
// The pointer leads into the variant's booster list and holds until Init replaces that list. Among
// equal names the first wins.
template <int V>
const BoosterInfo* Find(const std::string& abbreviatedName) {
    for (const BoosterInfo& b : C<V>().boosters)
        if (b.AbbreviatedName() == abbreviatedName) return &b;
    return nullptr;
}
}  // namespace

// Reads the store once per name; later calls keep the cached time. The cache uses the abbreviated
// name, the store the full name. With no owner the minimum date is cached, so the booster counts
// as expired.
template <int V>
void TimeBoosterData<V>::LoadExpireDate(const std::string& abbreviatedName) {
    const BoosterInfo* booster = Find<V>(abbreviatedName);
    if (!booster || C<V>().boosterTime.contains(abbreviatedName)) return;
    engine::DateTime expiry = engine::DateTime::MinValue();
    if (GameEvent* owner = C<V>().boosterOwner)
        expiry =
            Unpack(GameEventPrefsExtensions::GetString(owner->Prefs(), booster->FullName(), ""));
    C<V>().boosterTime[abbreviatedName] = expiry;
}

// Writes cache and store together but raises no notification; unknown names are ignored.
template <int V>
void TimeBoosterData<V>::SetData(const std::string& abbreviatedName, engine::DateTime expireDate) {
    const BoosterInfo* booster = Find<V>(abbreviatedName);
    if (!booster) return;
    C<V>().boosterTime[abbreviatedName] = expireDate;
    if (GameEvent* owner = C<V>().boosterOwner)
        GameEventPrefsExtensions::SetString(owner->Prefs(), booster->FullName(), Pack(expireDate));
}

template <int V>
void TimeBoosterData<V>::ExtendExpireTime(const std::string& abbreviatedName,
                                          int32_t amountMinutes) {
    // Loading first keeps time that was stored but not yet read; an unknown name gets no entry and
    // ends here.
    LoadExpireDate(abbreviatedName);
    const auto it = C<V>().boosterTime.find(abbreviatedName);
    if (it == C<V>().boosterTime.end()) return;
    const engine::DateTime now = engine::DateTime::Now();
    // With 10 minutes left, adding 30 gives 40 from now; a booster that expired an hour ago gets
    // 30 from now.
    const engine::DateTime base = std::max(it->second, now);
    SetData(abbreviatedName, base + engine::TimeSpan::FromMinutes(amountMinutes));
    // Raised after the new expiry is set, so listeners that check the booster see it.
    NotifyTimeBoosterUpdate().Invoke();
}

template <int V>
bool TimeBoosterData<V>::IsActive(const std::string& abbreviatedName) {
    // Keeps the index access below from adding an entry for an unknown name.
    if (!Find<V>(abbreviatedName)) return false;
    LoadExpireDate(abbreviatedName);
    return engine::DateTime::Now() < C<V>().boosterTime[abbreviatedName];
}

// Does not read the store itself, so IsActive or LoadExpireDate must have run for the name first;
// the double-collect countdown does so through its check.
template <int V>
engine::TimeSpan TimeBoosterData<V>::GetTimeTillExpire(const std::string& abbreviatedName) {
    const auto it = C<V>().boosterTime.find(abbreviatedName);
    if (it == C<V>().boosterTime.end()) return engine::TimeSpan::Zero();
    const engine::TimeSpan left = it->second - engine::DateTime::Now();
    return left > engine::TimeSpan::Zero() ? left : engine::TimeSpan::Zero();
}

// Boosters are set to expire now rather than removed, which also overwrites the stored times;
// otherwise a later load would bring them back. No notification goes out, so a running countdown
// hides on its next refresh.
template <int V>
void TimeBoosterData<V>::Clear() {
    C<V>().boosterTime.clear();
    const engine::DateTime now = engine::DateTime::Now();
    for (const BoosterInfo& b : std::vector<BoosterInfo>(C<V>().boosters))
        SetData(b.AbbreviatedName(), now);
}

// Hours come from the total seconds: 1 day, 2 hours, 3 minutes and 4 seconds gives "26:03:04".
// Fractions of a second are cut, so the last second reads "00:00" while time is still left.
std::string BoosterTimeFormat(engine::TimeSpan timeSpan) {
    const int64_t totalSeconds = timeSpan.Ticks() / engine::TimeSpan::TicksPerSecond;
    const int64_t hours = totalSeconds / 3600;
    char text[32];
    if (hours >= 1)
        std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(hours),
                      timeSpan.Minutes(), timeSpan.Seconds());
    else
        std::snprintf(text, sizeof text, "%02d:%02d", timeSpan.Minutes(), timeSpan.Seconds());
    return text;
}

void GetBoosterTimeFormat(engine::ui::Text* text, engine::TimeSpan timeSpan) {
    if (text) text->text = BoosterTimeFormat(timeSpan);
}

// --- the double-collect countdown ---

template <int V>
void DoubleCollectListener<V>::OnEnable() {
    // If there is no config yet, the name stays empty and the next enable tries again.
    if (_doubleCollectAbbreviatedName.empty()) {
        if (const ChallengeConfigData* config = ActionDelegate<V>::ConfigData())
            _doubleCollectAbbreviatedName = config->DoubleCollectInfo().AbbreviatedName();
    }
    // Catches a booster that was already running before the listeners below were added.
    CheckIfNeedToStartRoutine();
    auto check = [this] { CheckIfNeedToStartRoutine(); };
    for (engine::ui::UiEvent<>* e : {&TimeBoosterData<V>::NotifyTimeBoosterStart(),
                                     &TimeBoosterData<V>::NotifyTimeBoosterUpdate(),
                                     &ChallengeNotifications<V>::OnEnterHome()})
        _subscriptions.emplace_back(e, e->AddListener(this, check));
    auto& play = ChallengeNotifications<V>::OnPlayGame();
    _subscriptions.emplace_back(&play, play.AddListener(this, [this] { StopUpdateRoutine(); }));
}

template <int V>
void DoubleCollectListener<V>::OnDisable() {
    StopUpdateRoutine();
    // The listeners capture this object, so they must go when it is disabled; the kept ids also
    // prevent doubles on the next enable.
    for (auto& [event, id] : _subscriptions) event->RemoveListener(id);
    _subscriptions.clear();
}

// Stopping when nothing runs still matters, because it hides the children. A countdown already
// running is left alone and picks up an extended expiry on its next refresh.
template <int V>
void DoubleCollectListener<V>::CheckIfNeedToStartRoutine() {
    if (!TimeBoosterData<V>::IsActive(_doubleCollectAbbreviatedName))
        StopUpdateRoutine();
    else if (!_repeat.IsRunning())
        StartUpdateRoutine();
}

template <int V>
void DoubleCollectListener<V>::StartUpdateRoutine() {
    engine::Log::Info(Prefix<V>(), "Start Update Double Collect");
    _repeat.Interval(updateInterval);
    _repeat.Start();
    UpdateTimeLeft();
    // The booster may run out between the check and this first refresh, which then stops the
    // repetition; showing the children regardless would leave them visible. Showing after the
    // refresh also means the text is already current.
    if (_repeat.IsRunning()) Show(true);
}

template <int V>
void DoubleCollectListener<V>::StopUpdateRoutine() {
    engine::Log::Info(Prefix<V>(), "Stop Update Double Collect");
    _repeat.Stop();
    Show(false);
}

// Toggles the children and leaves this object active, so its Update and listeners keep working
// while the countdown is hidden.
template <int V>
void DoubleCollectListener<V>::Show(bool value) {
    for (int i = 0; i < transform().childCount(); ++i)
        transform().GetChild(i)->gameObject().SetActive(value);
}

template <int V>
void DoubleCollectListener<V>::UpdateTimeLeft() {
    engine::Log::Info(Prefix<V>(), "Updating Double Collect Timer");
    const engine::TimeSpan left =
        TimeBoosterData<V>::GetTimeTillExpire(_doubleCollectAbbreviatedName);
    // The exact comparison works because GetTimeTillExpire turns negative remainders into zero.
    if (left == engine::TimeSpan::Zero()) {
        StopUpdateRoutine();
        return;
    }
    GetBoosterTimeFormat(textTimeLeft.get(), left);
}

template <int V>
void DoubleCollectListener<V>::Update() {
    _repeat.Tick(engine::Time::deltaTime(), [this] { UpdateTimeLeft(); });
}

// The template bodies live in this source file, so each variant used elsewhere must be
// instantiated here. SetEvents is itself a template, which instantiating its class does not cover,
// so it is listed separately with each variant's config type.
template class ChallengeDateTimeEventManager<0>;
template class ChallengeDateTimeEventManager<1>;
template void ChallengeDateTimeEventManager<0>::SetEvents(const WeeklyChallengeEventConfig&,
                                                          std::optional<engine::DateTime>);
template void ChallengeDateTimeEventManager<1>::SetEvents(const ButterflyChallengeEventConfig&,
                                                          std::optional<engine::DateTime>);
template class ChallengeTimer<0>;
template class ChallengeTimer<1>;
template struct ChallengeTimesStore<0>;
template struct ChallengeTimesStore<1>;
template class ChallengeTimeFromEventHelper<0>;
template class ChallengeTimeFromEventHelper<1>;
template class TimeBoosterData<0>;
template class TimeBoosterData<1>;
template class DoubleCollectListener<0>;
template class DoubleCollectListener<1>;

}  // namespace QVXGameEvent
