#pragma once
// One linking level as the board plays it: size, moves, difficulty, the goal list with what is
// left of each goal, the all-dots goal and how strongly new dots favour the goal colours.
// Goal ids: 0..4 dot colours, 10..19 collectibles, 20..29 blockers, -1 the all-dots goal (whose
// count is allBallNeed, never an entry of typeBall).
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/linking/LevelData.h"

struct TypeBallCount {
    int id = 0;
    int count = 0;
    TypeBallCount Clone() const { return *this; }
    bool operator==(const TypeBallCount&) const = default;
};

class LevelDesign {
public:
    enum class Difficult { Normal = 0, SuperHard = 1, UltraHard = 2 };
    enum class GameMode { Normal = 0, Time = 1, EndLess = 2 };
    enum class RewardType { None = 0, InstantChest = 1, Chest = 2, Key = 3 };

    int width = 6;
    int height = 6;
    int ballPackId = 0;
    int allBallNeed = 0;
    std::vector<TypeBallCount> typeBall;
    int moveCount = 0;
    int timerSecond = 0;
    Difficult difficult = Difficult::Normal;
    GameMode gameMode = GameMode::Normal;
    RewardType rewardType = RewardType::None;
    int totalDots = 0;
    int totalTypeDots = 0;
    // Shared between copies of a record (a copy's fixed goals are its source's); null when the
    // level has none.
    std::shared_ptr<std::vector<int>> trueGoal;
    int droppingPercent = 0;
    // The authored asset the record came from; null for a level built from a level text.
    std::shared_ptr<const PellarinMatch3Kit::LevelData> levelData;

    LevelDesign() = default;
    LevelDesign(int totalTypeDots, int totalDots, int allBallNeed,
                std::shared_ptr<std::vector<int>> trueGoal, int droppingPercent, int moves,
                Difficult difficult);
    LevelDesign(int totalTypeDots, int totalDots, int allBallNeed, int moves, Difficult difficult);
    // The copy clones the goal list (counting goals down on it leaves the source alone) and
    // shares trueGoal and levelData.
    LevelDesign(const LevelDesign&) = default;
    LevelDesign& operator=(const LevelDesign&) = default;
    LevelDesign Clone() const { return *this; }

    // Takes the level's description from other, keeping this record's size, pack, goal list,
    // timer and reward.
    void setLevelDesign(const LevelDesign& other);
    void SetupTypeBall(const std::vector<TypeBallCount>& list) { typeBall = list; }
    // One dot of goal entry `index` collected; an index outside the list changes nothing.
    void AddTypeBall(int index);
    int CountCurrentGoalNumber() const;
    void setMode(GameMode mode) { gameMode = mode; }
    std::vector<TypeBallCount>& refTypeBall() { return typeBall; }

    // "3|30|0|15|Normal|10-20-|0": kinds, dots, all-dots goal, moves, difficulty, fixed goals,
    // dropping percent.
    std::string printMe() const;
    // The level-text form without goals: "4,42,80,15" and ",s" or ",u" for the hard levels.
    std::string printMe2() const;
    // Authoring tool: the record as JSON in "_Game/GameData/LevelData/<level>.txt" under the data
    // folder; false when it could not be written.
    bool SaveToFile(int level) const;
    std::string ToJson() const;

    static const char* DifficultName(Difficult d);
};
