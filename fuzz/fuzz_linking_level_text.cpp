// The linking game's level texts and level collections: every text gives a design (a refused
// one the default design), and a design that is not refused can be played: at least one move,
// at most five colours, and enough dots to share out at random with six a colour. The same bytes
// as a collection bundle either read (each of its level assets then giving a design the same
// way) or are refused.
#include <string>

#include "FuzzSupport.h"
#include "game/minigames/linking/CollectionBundle.h"
#include "game/minigames/linking/LevelManager.h"
#include "game/minigames/linking/LogicLevelManager.h"

using Pellarin::LevelManager;

namespace {

void CheckPlayable(const LevelDesign& d) {
    fuzz::Check(d.moveCount >= 1, "a design without moves");
    const int singles = d.totalTypeDots - (d.allBallNeed != 0 ? 1 : 0);
    fuzz::Check(singles <= 5, "more than five colours");
    const bool fixed = d.trueGoal && !d.trueGoal->empty();
    if (fixed) {
        fuzz::Check(static_cast<int>(d.trueGoal->size()) <= 5, "more than five fixed goals");
        for (int g : *d.trueGoal) fuzz::Check(g >= 0, "a negative goal");
        return;
    }
    if (singles < 1) return;
    fuzz::Check(d.totalDots >= 6 * singles, "too few dots to share out");
    long long sum = 0;
    for (int part : LogicLevelManager::randomDot(d.totalDots, singles, 6)) {
        fuzz::Check(part >= 6, "a shared-out part below six");
        sum += part;
    }
    fuzz::Check(sum == d.totalDots, "the parts do not sum to the dots");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const auto text = fuzz::Text(data, size);
    const auto parsed = LevelManager::TryParse(text, nullptr);
    const LevelDesign design = LevelManager::ParseFromString(text);
    if (parsed) {
        CheckPlayable(*parsed);
        fuzz::Check(design.printMe() == parsed->printMe(), "the parse gave two designs");
    } else {
        fuzz::Check(design.printMe() == LevelManager::GetDefaultLevelDesign().printMe(),
                    "a refused text did not give the default design");
    }

    if (const auto bundle = PellarinMatch3Kit::CollectionBundle::Read(text)) {
        auto check = [](const PellarinMatch3Kit::LevelDataElement& e) {
            if (!e.ScriptableLevelData) return;
            const auto& a = *e.ScriptableLevelData;
            fuzz::Check(a.Tiles.size() == static_cast<size_t>(a.Width) * a.Height,
                        "an asset's tiles do not fill its board");
            if (const auto d = LevelManager::TryCreate(e.ScriptableLevelData, nullptr))
                CheckPlayable(*d);
        };
        for (const auto& e : bundle->CollectionMain->LevelDataList) check(e);
        for (const auto& loop : bundle->CollectionLoop->LoopTypeList)
            for (const auto& e : loop.LevelDataList) check(e);
    }
    return 0;
}
