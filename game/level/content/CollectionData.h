#pragma once
// One puzzle collection of the collection table.
#include <string>
#include <vector>

namespace DataTable {

class CollectionData {
public:
    std::string Idx;
    std::string PuzzleName;
    std::string LabelColor;
    int LevelToUnlock = 0;
    int TotalPiece = 0;
    std::vector<int> Keys;
    std::vector<std::string> Rewards;

    // Open once the player's finished levels reach LevelToUnlock.
    bool IsUnlocked() const;
    // The keys piece pieceIndex needs; throws std::out_of_range "Invalid pieceIndex: " + index.
    int GetKeyRequire(int pieceIndex) const;
};

}  // namespace DataTable
