#pragma once
// The kinds of board objects; the numbers are what every save format stores.
#include <cstdint>

namespace MergeGame::Board {

enum class BoardObjectType : int32_t {
    Standard = 0,       // an ordinary mergeable object
    SeedGenerator = 1,  // a seed generator standing on the board
    StaticObject = 2,   // stays in place
    LevelBlocker = 3,   // a goal blocker (bush): opens when the goal reaches its active factor
    EnvirBlocker = 4,   // an environment blocker
};

}  // namespace MergeGame::Board
