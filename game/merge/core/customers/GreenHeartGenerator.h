#pragma once
// Regenerates the merge mode's energy (green hearts). While the count is below the free cap the
// seconds to the next heart count down every frame, and each time they pass zero one heart is
// added and a full cooldown starts (a value several cooldowns below zero is worked off one at a
// time). Coming back from a pause credits the time away, with a daily quota for absences that
// span whole days, once Active has been called. Everything it reads and writes is a shared
// variable; it stores nothing of its own. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "game/core/so/FloatVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"

namespace MergeGame {

class GreenHeartGenerator : public engine::Behaviour {
public:
    // Play leaves the seconds to the next heart at most about one cooldown below zero; a value
    // further down than this many cooldowns is damaged and restarts the countdown.
    static constexpr int kMaxCooldownsBehind = 1000;

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeartDayQuota;
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeartGenCooldown;  // seconds, positive
    std::shared_ptr<SoSystem::IntegerVariable> _freeGreenHeartCap;
    std::shared_ptr<SoSystem::StringVariable> _lastSessionEndTime;  // the merge date-time text
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeart;
    std::shared_ptr<SoSystem::FloatVariable> _remainTimeForNextGreenHeart;

    void Active() { _active = true; }
    void RefreshTimeAndGreenHeart();
    void CalculateGreenHeartForPassedDays(engine::DateTime startDateTimeOfInactive,
                                          engine::DateTime now, int32_t remainQuotaOfStartDate);
    void PerSecond_CountGreenHeartTimer();
    void HandleGreenHeartRemainTimeChange(float newValue);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine CountdownRoutine();
    // The cooldown in seconds; a value below 1 (not yet configured, or damaged) counts as 1 so
    // that the divisions and the heart step cannot run away.
    int32_t Cooldown() const;

    bool _active = false;
    engine::RoutineHandle _updateTokenSource{};
};

}  // namespace MergeGame
