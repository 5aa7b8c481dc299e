#pragma once
// The largest values the game can hold. Values from remote configuration, files and the cloud
// beyond them are refused (or, where a value must stand, clamped), so no count loops for ever
// and no level arithmetic overflows an int.
#include <algorithm>

namespace Limits {

// Tiles on one board: the shipped levels use at most a few dozen, and a board of more would
// not fit the screen. A larger count from outside is refused.
inline constexpr int kMaxTilesPerLevel = 1000;

// Finished levels: far past any player's reach, and small enough that the level arithmetic
// (the level in play is this + 1, tables loop over it) stays inside an int.
inline constexpr int kMaxLevel = 1000000;

// Coins: far above what play or purchases reach, with room left so a grant on top of it cannot
// overflow an int. A larger balance from the cloud or the settings file reads as this.
inline constexpr int kMaxCoins = 1000000000;

inline bool TileCountFits(int count) { return count >= 0 && count <= kMaxTilesPerLevel; }
inline bool LevelFits(int level) { return level >= 0 && level <= kMaxLevel; }
inline int ClampLevel(int level) { return std::clamp(level, 0, kMaxLevel); }
// The balance may go below zero (a spend is checked by its caller), never above the maximum.
inline int ClampCoins(long long coins) {
    return static_cast<int>(std::clamp<long long>(coins, -kMaxCoins, kMaxCoins));
}

}  // namespace Limits
