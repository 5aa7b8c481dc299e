/*
 * Keeps the heart count moving by way of shared variables: a per-frame routine lowers the seconds
 * to the next heart, and the change event of that variable runs the handler that turns a value
 * below zero into a heart and a fresh cooldown. The handler writes the variable it listens to, so
 * it calls itself until the value is no longer negative. A return from pause takes another path,
 * which works out the hearts for the time away in one step and leaves the odd seconds to the same
 * handler. That path does nothing until Active has been called and needs a readable session end
 * time.
 */
#include "game/merge/core/customers/GreenHeartGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/so/Handler.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeDateTimeText.h"

namespace MergeGame {

namespace {
// The whole number of a double quotient, truncated toward zero into 32 bits (saturating).
int32_t Whole(double quotient) {
    // The clamp has to come before the cast, because converting a double outside the 32-bit range
    // is undefined behaviour in C++.
    return static_cast<int32_t>(std::clamp(quotient, -2147483648.0, 2147483647.0));
}
}  // namespace

int32_t GreenHeartGenerator::Cooldown() const {
    return _greenHeartGenCooldown ? std::max(_greenHeartGenCooldown->Value(), 1) : 1;
}

void GreenHeartGenerator::OnEnable() {
    // The routine waits a frame before it touches the variable, so the subscription below is in
    // place by the first tick.
    PerSecond_CountGreenHeartTimer();
    if (_remainTimeForNextGreenHeart)
        _remainTimeForNextGreenHeart->OnValueChange.Subscribe(SoSystem::Handler<float>::Bind(
            this, &GreenHeartGenerator::HandleGreenHeartRemainTimeChange,
            "HandleGreenHeartRemainTimeChange"));
}

void GreenHeartGenerator::OnDisable() {
    if (_remainTimeForNextGreenHeart)
        _remainTimeForNextGreenHeart->OnValueChange.Unsubscribe(SoSystem::Handler<float>::Bind(
            this, &GreenHeartGenerator::HandleGreenHeartRemainTimeChange,
            "HandleGreenHeartRemainTimeChange"));
    // Without this the countdown would keep lowering the seconds with no handler left to turn them
    // into hearts.
    StopRoutine(_updateTokenSource);
}

void GreenHeartGenerator::OnApplicationPause(bool paused) {
    if (!paused) RefreshTimeAndGreenHeart();
}

void GreenHeartGenerator::PerSecond_CountGreenHeartTimer() {
    // Stopping the earlier routine first keeps a repeated call from leaving two of them, which
    // would take the frame time off twice.
    StopRoutine(_updateTokenSource);
    _updateTokenSource = StartRoutine(CountdownRoutine());
}

engine::Routine GreenHeartGenerator::CountdownRoutine() {
    co_await engine::Wait::NextFrame();
    while (true) {
        if (_greenHeart && _freeGreenHeartCap && _remainTimeForNextGreenHeart) {
            // At or above the cap the seconds are held at a full cooldown, so the first heart
            // spent starts a whole wait and not the rest of an old one.
            if (_greenHeart->Value() < _freeGreenHeartCap->Value())
                _remainTimeForNextGreenHeart->SetValue(_remainTimeForNextGreenHeart->Value() -
                                                       engine::Time::deltaTime());
            else
                _remainTimeForNextGreenHeart->SetValue(static_cast<float>(Cooldown()));
        }
        co_await engine::Wait::NextFrame();
    }
}

void GreenHeartGenerator::HandleGreenHeartRemainTimeChange(float newValue) {
    if (!_remainTimeForNextGreenHeart || !_greenHeart) return;
    // A restored value (the save is outside data) that is not a number, or far more cooldowns
    // below zero than play can leave, would stop the countdown for good or recurse once per
    // cooldown (past float precision without end): it restarts the countdown, logged.
    const float lowest = -static_cast<float>(Cooldown()) * kMaxCooldownsBehind;
    // NaN fails every comparison, so it needs its own test. With a cooldown of 120 the limit is
    // -120000 seconds.
    if (!std::isfinite(newValue) || newValue < lowest) {
        engine::Log::Warning("GreenHeartGenerator - seconds to the next heart out of range: ",
                             newValue);
        _remainTimeForNextGreenHeart->SetValue(static_cast<float>(Cooldown()));
        return;
    }
    if (!(newValue < 0)) return;
    // Sets again, so a value several cooldowns below zero comes back here once per cooldown.
    _remainTimeForNextGreenHeart->SetValue(newValue + static_cast<float>(Cooldown()));
    // Runs after the nested calls have ended, so the count already holds their hearts. With a
    // cooldown of 120, a value of -250 goes to -130, -10 and 110, and three hearts are added.
    _greenHeart->SetValue(_greenHeart->Value() + 1);
}

void GreenHeartGenerator::RefreshTimeAndGreenHeart() {
    if (!_active || !_greenHeart || !_freeGreenHeartCap || !_lastSessionEndTime) return;
    // Leaving here also keeps the clamp further down from cutting a count that is already above
    // the cap.
    if (_greenHeart->Value() >= _freeGreenHeartCap->Value()) return;
    if (_lastSessionEndTime->Value().empty()) return;
    const auto lastEnd = MergeDateTimeText::Parse(_lastSessionEndTime->Value());
    if (!lastEnd) return;
    const engine::DateTime now = GameTimer::instance()->Now();
    const engine::DateTime dayStart = lastEnd->Date();
    const double cooldown = Cooldown();
    // Counted from midnight of the last day played: an end on Monday at 18:00 gets here from
    // Wednesday 00:00 on, not on Tuesday night.
    if ((now - dayStart).Days() >= 2) {
        // The time from midnight to the session end counts as quota used: 18:00 is 64800 seconds,
        // or 540 hearts at a cooldown of 120.
        const int32_t usedQuota = Whole((*lastEnd - dayStart).TotalSeconds() / cooldown);
        const int32_t quota = _greenHeartDayQuota ? _greenHeartDayQuota->Value() : 0;
        CalculateGreenHeartForPassedDays(dayStart, now, std::max(0, quota - usedQuota));
    }
    const double away = (now - *lastEnd).TotalSeconds();
    const int32_t forwardHeart = Whole(away / cooldown);
    const int64_t hearts = static_cast<int64_t>(_greenHeart->Value()) + forwardHeart;
    // This also brings the day credit, stored just before without notice, down to the cap.
    _greenHeart->SetValue(static_cast<int32_t>(
        std::clamp<int64_t>(hearts, 0, std::max(_freeGreenHeartCap->Value(), 0))));
    // Takes off the seconds that made no whole heart. 500 seconds away at a cooldown of 120 give 4
    // hearts and 20 left over; with 15 seconds to go that makes -5, and the handler adds one more
    // heart.
    if (_remainTimeForNextGreenHeart)
        _remainTimeForNextGreenHeart->SetValue(
            _remainTimeForNextGreenHeart->Value() -
            static_cast<float>(away - static_cast<double>(forwardHeart) * cooldown));
    engine::Log::Info("forwardHeart: ", forwardHeart);
}

void GreenHeartGenerator::CalculateGreenHeartForPassedDays(engine::DateTime startDateTimeOfInactive,
                                                           engine::DateTime now,
                                                           int32_t remainQuotaOfStartDate) {
    if (!_greenHeart) return;
    // The start has to be a midnight, as the caller passes it, since a time of day in it would
    // cost a day: from 18:00 on the 1st to the 3rd is only one whole day.
    const int32_t days = std::max((now.Date() - startDateTimeOfInactive).Days(), 0);
    const int32_t quota = _greenHeartDayQuota ? _greenHeartDayQuota->Value() : 0;
    const int64_t credit = static_cast<int64_t>(remainQuotaOfStartDate) +
                           static_cast<int64_t>(days) * quota + _greenHeart->Value();
    // Set silently because the sum can lie far above the cap; RefreshTimeAndGreenHeart limits it
    // and then sets it with notice.
    _greenHeart->SetValueWithoutNotify(
        static_cast<int32_t>(std::clamp<int64_t>(credit, INT32_MIN, INT32_MAX)));
}

}  // namespace MergeGame
