#pragma once
// The daily-reward calendar's time service. Its clock is replaceable: the loader points it at
// network time so that the calendar cannot be moved by changing the device clock. The rest of
// the daily-reward calendar (its stored event times and gates) is not built yet.
#include <functional>

#include "engine/core/DateTime.h"

namespace MetaLayer::DailyReward {

class TimeFromEventHelper {
public:
    // When set, Now() answers it; reset with every engine.
    static std::function<engine::DateTime()> GetCurrentDateTime;
    // GetCurrentDateTime's value, else the device clock.
    static engine::DateTime Now();
};

}  // namespace MetaLayer::DailyReward
