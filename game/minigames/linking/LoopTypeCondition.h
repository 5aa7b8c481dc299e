#pragma once
// One condition on a level number that chooses a looping level list, and the index into it.
namespace PellarinMatch3Kit {

struct LoopTypeCondition {
    enum class LoopType { DividedBy = 0, From = 1, To = 2 };
    LoopType currentLoopType = LoopType::DividedBy;
    int value = 0;

    // DividedBy: a multiple of value (value -1 holds for every level); From: level >= value;
    // To: level <= value.
    bool IsCorrectCondition(int level) const;
    int GetIndexByLevel(int level) const;
};

}  // namespace PellarinMatch3Kit
