#pragma once
// Where a tutorial runs, as the analytics name it: the lower-case name is the value sent.
#include <cstdint>
#include <string>

namespace MergeGame {

enum class TutorialPlacement : int32_t {
    ignore = 0,
    first = 1,
    mission = 2,
    storage = 3,
    breed = 4,
    boost = 5,
    general = 6,
};

// "ignore", "first", ...; a value outside the list gives "ignore".
std::string TutorialPlacementName(TutorialPlacement placement);

}  // namespace MergeGame
