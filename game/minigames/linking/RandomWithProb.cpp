#include "game/minigames/linking/RandomWithProb.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/minigames/linking/LevelDesign.h"

namespace {
constexpr const char* kLog = "RandomWithProb - ";

bool IsOpenColourGoal(const TypeBallCount& t, int arrayLength) {
    return t.count > 0 && t.id >= 0 && t.id < arrayLength;
}
}  // namespace

std::vector<float> RandomWithProb::Weights(const LevelDesign& levelDesign, int arrayLength) {
    if (arrayLength < 1) return {};
    const int size = static_cast<int>(levelDesign.typeBall.size());
    // Goal entries without a colour slot count as no open goal: their weight would go nowhere.
    int goals = 0;
    for (const auto& t : levelDesign.typeBall)
        if (IsOpenColourGoal(t, arrayLength)) ++goals;
    // With no entries the share would divide by zero: every colour weighs the same then.
    const float share =
        size == 0 ? 0.0f
                  : static_cast<float>(levelDesign.droppingPercent) / static_cast<float>(size);
    const float rest = goals >= arrayLength ? 0.0f
                                            : (100.0f - share * static_cast<float>(goals)) /
                                                  static_cast<float>(arrayLength - goals);
    std::vector<float> table(static_cast<size_t>(arrayLength), rest);
    for (const auto& t : levelDesign.typeBall)
        if (IsOpenColourGoal(t, arrayLength)) table[static_cast<size_t>(t.id)] = share;
    return table;
}

int RandomWithProb::RandomIndex(const LevelDesign& levelDesign, int arrayLength) {
    const std::vector<float> table = Weights(levelDesign, arrayLength);
    std::string line;
    for (float w : table) line += engine::Log::Concat(w, " ");
    engine::Log::Info(kLog, "weights ", line);
    const int roll = engine::Random::Shared().Range(1, 101);
    engine::Log::Info(kLog, "roll ", roll);
    float sum = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        sum += table[i];
        engine::Log::Info(kLog, "sum ", sum);
        if (sum >= static_cast<float>(roll)) {
            engine::Log::Info(kLog, "result ", i);
            return static_cast<int>(i);
        }
    }
    engine::Log::Info(kLog, "result ", arrayLength - 1);
    return arrayLength < 1 ? -1 : arrayLength - 1;
}
