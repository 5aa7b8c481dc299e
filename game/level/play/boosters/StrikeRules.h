#pragma once
// Which tiles the lightning of Thunder and Mini Lighting strikes and the magnet pulls, over tile
// kinds alone, so the rules hold without a scene. Tiles are given in board order; a tile already
// taken (in the holder or flying to it) is struck only where a rule says so, a tile flying to the
// holder never.
#include <cstddef>
#include <string>
#include <vector>

namespace StrikeRules {

struct Tile {
    std::string kind;
    bool held = false;    // in the holder
    bool queued = false;  // taken and flying to the holder
    bool mini = false;    // carries a mini booster
};
using Board = std::vector<Tile>;

// Thunder's count of kinds and the pause after every strikeGroup strikes.
constexpr int kThunderKinds = 5;
constexpr int kStrikeGroup = 6;
constexpr int kTilesPerKind = 3;
constexpr int kMagnetKinds = 5;

// A kind whose tiles are partly taken may be struck only when enough tiles of it are in play
// that three stay on the board beside the taken ones; otherwise the taken ones are orphaned.
bool Available(const Board& board, const std::string& kind);

// The tiles (indexes into board) Thunder strikes: up to three untaken tiles of each of the first
// five available kinds of tiles without a mini booster.
std::vector<std::size_t> ThunderTargets(const Board& board);

// The tiles Mini Lighting strikes, in strike order: three untaken tiles of the first available
// kind; when no kind is available, the first kind's tiles without a mini booster, held ones
// included and struck first.
std::vector<std::size_t> MiniLightingTargets(const Board& board);

// The tiles the magnet pulls: every tile of the first five kinds in board order, held and
// mini-booster tiles too; a tile on its way to the holder stays out of it.
std::vector<std::size_t> MagnetTargets(const Board& board);

}  // namespace StrikeRules
