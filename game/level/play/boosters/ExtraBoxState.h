#pragma once
// Where the Extra Box booster stands in the running level: not unlocked yet, unlocked with the
// 7-slot holder, or the 8th slot open until the next level starts.
#include <cstdint>

namespace NewFeature {

enum class ExtraBoxState : int32_t {
    Lock = 0,
    Unlocked = 1,
    Actived = 2,
};

}  // namespace NewFeature
