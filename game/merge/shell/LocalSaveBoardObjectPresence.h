#pragma once
// The records of the full-form board file "LocalSave/BoardPresence.json": one entry per board
// object with its branch, level, cell, type, active factor and customer match (the last two
// enumerations as their numbers), and the board's dirty flag.
#include <cstdint>
#include <string>
#include <vector>

namespace MergeGame::Board {

struct LocalSaveBoardObjectPresence {
    std::string branch;
    int32_t level = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    int32_t activeFactor = 0;
    int32_t requirementMatch = 0;
};

struct LocalSaveBoardObjectPresenceList {
    bool isDirty = false;
    std::vector<LocalSaveBoardObjectPresence> boardObjects;
};

}  // namespace MergeGame::Board
