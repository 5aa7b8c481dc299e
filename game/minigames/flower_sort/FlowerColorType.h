#pragma once
// The colour groups of the flower ids, which tint a basket and its full-basket burst.
#include "engine/core/Math.h"

namespace MiniGames::M02FS {

enum class FlowerColorType {
    PinkLight = 0,
    PinkPurple = 1,
    Purple = 2,
    Yellow = 3,
    White = 4,
    Red = 5,
};

struct FlowerColors {
    // The group of ids 1 to 18; any other id keeps `current`.
    static FlowerColorType TypeOf(int flowerId, FlowerColorType current);
    static engine::Color ColorOf(FlowerColorType type);
};

}  // namespace MiniGames::M02FS
