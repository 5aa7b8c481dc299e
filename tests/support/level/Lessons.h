#pragma once
// A player who has had every booster lesson: levels from the booster unlock levels on start
// without a highlighted booster, which would hold the board until that booster is used.
#include "game/level/play/boosters/BoosterTypeExtensions.h"

namespace testing_support {

inline void MarkBoosterLessonsSeen() {
    for (BoosterType b : BoosterTypeExtensions::AllBoosters)
        BoosterTypeExtensions::UpdateShowTutStatus(b, true);
}

}  // namespace testing_support
