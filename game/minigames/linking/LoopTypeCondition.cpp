#include "game/minigames/linking/LoopTypeCondition.h"

#include <algorithm>
#include <climits>

namespace PellarinMatch3Kit {

bool LoopTypeCondition::IsCorrectCondition(int level) const {
    switch (currentLoopType) {
        // -1 divides every level (and INT_MIN % -1 would overflow).
        case LoopType::DividedBy: return value == -1 || (value != 0 && level % value == 0);
        case LoopType::From: return level >= value;
        case LoopType::To: return level <= value;
    }
    return false;
}

int LoopTypeCondition::GetIndexByLevel(int level) const {
    switch (currentLoopType) {
        case LoopType::DividedBy:
            if (level <= 0) return 0;
            return value > 0 && level >= value ? level / value - 1 : 0;
        case LoopType::From:
            // Values come from a bundle: the distance is kept within int.
            return level < value ? 0
                                 : static_cast<int>(std::min<long long>(
                                       static_cast<long long>(level) - value, INT_MAX));
        case LoopType::To: return level < 1 ? 0 : level - 1;
    }
    return 0;
}

}  // namespace PellarinMatch3Kit
