#pragma once
// One level played in-process by a checker player: a fresh game, in a fresh data folder, for a
// returning player who has won every level before this one (the packs unlocked and the tile
// order moved on as those wins leave them), the level started from the home screen as a player
// starts it, then tapped through the runner's own pointer handling at the fixed frame step.
#include <cstdint>
#include <string>
#include <vector>

#include "LevelPlayer.h"

struct LevelJob {
    std::string name;       // how the table names the level ("12", "file.json:40", "xmas:5")
    std::string group;      // "table", "loop", "file" or "week"
    int level = 1;          // the level's number as the player sees it (1 is the first); a
                            // special week's game by its number in the week (1 is the first)
    std::string levelText;  // a level description in the remote "CustomLevel" format, or empty
    std::string week;       // a special week's theme ("xmas"): the job plays its game `level`
    std::uint64_t seed = 1;
    LevelPlayer::Style style = LevelPlayer::Style::Reference;
    float pace = 0.4f;  // seconds between two taps
};

struct LevelOutcome {
    bool won = false;
    // "won", "holder full", "time up", "stuck" (nothing in reach and nothing moving), "no start".
    std::string result;
    float timeUsed = 0;   // seconds of the level clock used
    float timeLimit = 0;  // the level clock's full time
    int tiles = 0;        // tiles on the board once poured
    int holderPeak = 0;   // most tiles sitting in the holder's slots at once
    int taps = 0;
    int emptyTaps = 0;  // moves that found no tile in reach, and taps that took nothing
    int frames = 0;     // frames stepped, from the launch to the end
    double cpuSeconds = 0;
};

class LevelRun {
public:
    // The main level of the player who plays a special week's games: past the week's required
    // level and the booster selection's, at the end of the table's unique levels.
    static constexpr int kWeekMainLevel = 30;
    // The special weeks whose games ship (their map data under assets/SpecialWeek), and the
    // games of one week: three a day for seven days.
    static const std::vector<std::string>& ShippedWeeks();
    static constexpr int kWeekGames = 21;

    static LevelOutcome Play(const LevelJob& job);
};
