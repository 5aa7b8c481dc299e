#pragma once
// Which mini-game levels a tile-game level unlocks: ranges of mini-game levels, each adding its
// step to the tile-game level the next level needs. Read from the remote "MiniGameLevelUnlock".
#include <string>
#include <vector>

// One range of mini-game levels; `from` is carried but never read.
struct UnlockLevelData {
    int from = 0;
    int to = 0;
    int step = 0;
    int reward = 0;
};

struct LevelUnlockConfig {
    // The level list has a row per mini-game level: a range reaching past this is refused.
    static constexpr int kMaxLevels = 10000;

    std::vector<UnlockLevelData> unlockLevelsData;

    // The remote JSON form, its ranges sorted by `to` (equal ones keep their order); an
    // unreadable text or member gives no ranges, and a range whose `to` is above kMaxLevels is
    // left out (logged).
    static LevelUnlockConfig FromJson(const std::string& text);
    // The remote value; an empty or unreadable one gives the built-in default, with a log line.
    static LevelUnlockConfig FromRemote();
};

// The tile-game level each mini-game level 1 .. T + 1 needs, T being the last range's `to`,
// the running requirement starting at `start` (held within int's range). The red-dot check walks
// on past the last range with its step once more; the list keeps the last requirement.
std::vector<int> LevelRequirements(const LevelUnlockConfig& config, int start, bool redDotWalk);
