#include "game/minigames/linking/LevelDesign.h"

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

LevelDesign::LevelDesign(int totalTypeDots_, int totalDots_, int allBallNeed_,
                         std::shared_ptr<std::vector<int>> trueGoal_, int droppingPercent_,
                         int moves, Difficult difficult_)
    : allBallNeed(allBallNeed_),
      moveCount(moves),
      difficult(difficult_),
      totalDots(totalDots_),
      totalTypeDots(totalTypeDots_),
      trueGoal(std::move(trueGoal_)),
      droppingPercent(droppingPercent_) {}

LevelDesign::LevelDesign(int totalTypeDots_, int totalDots_, int allBallNeed_, int moves,
                         Difficult difficult_)
    : LevelDesign(totalTypeDots_, totalDots_, allBallNeed_, nullptr, 0, moves, difficult_) {}

void LevelDesign::setLevelDesign(const LevelDesign& other) {
    totalDots = other.totalDots;
    totalTypeDots = other.totalTypeDots;
    allBallNeed = other.allBallNeed;
    moveCount = other.moveCount;
    difficult = other.difficult;
    gameMode = other.gameMode;
    trueGoal = other.trueGoal;
    droppingPercent = other.droppingPercent;
    levelData = other.levelData;
}

void LevelDesign::AddTypeBall(int index) {
    if (index < 0 || index >= static_cast<int>(typeBall.size())) return;
    --typeBall[static_cast<size_t>(index)].count;
}

int LevelDesign::CountCurrentGoalNumber() const {
    return static_cast<int>(std::count_if(typeBall.begin(), typeBall.end(),
                                          [](const TypeBallCount& t) { return t.count > 0; }));
}

const char* LevelDesign::DifficultName(Difficult d) {
    switch (d) {
        case Difficult::Normal: return "Normal";
        case Difficult::SuperHard: return "SuperHard";
        case Difficult::UltraHard: return "UltraHard";
    }
    return "Normal";
}

std::string LevelDesign::printMe() const {
    std::string goals;
    if (trueGoal)
        for (int g : *trueGoal) goals += std::to_string(g) + "-";
    return engine::Log::Concat(totalTypeDots, "|", totalDots, "|", allBallNeed, "|", moveCount, "|",
                               DifficultName(difficult), "|", goals, "|", droppingPercent);
}

std::string LevelDesign::printMe2() const {
    std::string text =
        engine::Log::Concat(totalTypeDots, ",", totalDots, ",", allBallNeed, ",", moveCount);
    if (difficult == Difficult::SuperHard) text += ",s";
    if (difficult == Difficult::UltraHard) text += ",u";
    return text;
}

std::string LevelDesign::ToJson() const {
    engine::JsonValue json = engine::JsonValue::object();
    json["width"] = width;
    json["height"] = height;
    json["ballPackId"] = ballPackId;
    json["allBallNeed"] = allBallNeed;
    engine::JsonValue goals = engine::JsonValue::array();
    for (const auto& t : typeBall) goals.push_back({{"id", t.id}, {"count", t.count}});
    json["typeBall"] = std::move(goals);
    json["moveCount"] = moveCount;
    json["timerSecond"] = timerSecond;
    json["difficult"] = static_cast<int>(difficult);
    json["gameMode"] = static_cast<int>(gameMode);
    json["rewardType"] = static_cast<int>(rewardType);
    json["totalDots"] = totalDots;
    json["totalTypeDots"] = totalTypeDots;
    json["trueGoal"] = trueGoal ? engine::JsonValue(*trueGoal) : engine::JsonValue::array();
    json["droppingPercent"] = droppingPercent;
    return json.dump();
}

bool LevelDesign::SaveToFile(int level) const {
    const std::string folder = "_Game/GameData/LevelData/";
    if (!engine::Files::CreateDirectories(folder)) return false;
    return engine::Files::WriteTextAtomic(folder + std::to_string(level) + ".txt", ToJson());
}
