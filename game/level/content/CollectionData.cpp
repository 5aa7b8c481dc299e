#include "game/level/content/CollectionData.h"

#include <stdexcept>

#include "game/core/data/GameData.h"

namespace DataTable {

bool CollectionData::IsUnlocked() const { return GameData::GetCurrentLevel() >= LevelToUnlock; }

int CollectionData::GetKeyRequire(int pieceIndex) const {
    if (pieceIndex < 0 || pieceIndex >= static_cast<int>(Keys.size()))
        throw std::out_of_range("Invalid pieceIndex: " + std::to_string(pieceIndex));
    return Keys[static_cast<size_t>(pieceIndex)];
}

}  // namespace DataTable
