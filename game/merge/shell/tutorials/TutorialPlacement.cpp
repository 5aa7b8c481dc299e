/*
 * Maps each placement to a fixed string through a switch.
 */
#include "game/merge/shell/tutorials/TutorialPlacement.h"

namespace MergeGame {

std::string TutorialPlacementName(TutorialPlacement placement) {
    switch (placement) {
        case TutorialPlacement::first: return "first";
        case TutorialPlacement::mission: return "mission";
        case TutorialPlacement::storage: return "storage";
        case TutorialPlacement::breed: return "breed";
        case TutorialPlacement::boost: return "boost";
        case TutorialPlacement::general: return "general";
        // Shares the return below with values outside the enum; without a default case, compilers
        // can warn when a new placement is not handled.
        case TutorialPlacement::ignore: break;
    }
    return "ignore";
}

}  // namespace MergeGame
