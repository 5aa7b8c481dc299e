#pragma once
// The six boosters. Values are stored and sent as they stand; any other value means "no
// booster" and BoosterTypeExtensions answers it with its fallback row.
#include <cstdint>

enum class BoosterType : int32_t {
    Freeze = 0,
    Hint = 1,
    ExtraTime = 2,
    Thunder = 3,
    ExtraBox = 4,
    TileReturn = 5,
};
