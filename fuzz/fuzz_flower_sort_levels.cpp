// The flower-sort level list ("GameLevelDesignJSON"): any text reads without failing, and every
// level number from 1 to 1,000 gets a record held to its ranges, with an id range of at least
// five ids and the fixed conveyor timings.
#include <string>

#include "FuzzSupport.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"
#include "game/minigames/flower_sort/JsonReader.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"

using namespace MiniGames::M02FS;

namespace {

void CheckRecord(const GameConfigDataClamp& c, int level) {
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    const std::string at = " at level " + std::to_string(level);
    fuzz::Check(in(c.waitToEndTime, 1, 500), "waitToEndTime out of range");
    fuzz::Check(in(c.numberBasketToWin, 1, 100), "numberBasketToWin out of range");
    fuzz::Check(in(c.minFlowerPerSlot, 1, 3) && in(c.maxFlowerPerSlot, 1, 3),
                "flowers per basket out of range");
    fuzz::Check(in(c.startIndexFlowerTaken, 1, 18) && in(c.endIndexFlowerTaken, 1, 18),
                "flower ids out of range");
    const int s = c.startIndexFlowerTaken, e = c.endIndexFlowerTaken;
    const int ids = e >= s ? e - s + 1 : 18 - s + 1 + e;
    if (ids < 5) fuzz::Fail("an id range of fewer than five ids" + at);
    fuzz::Check(in(static_cast<int>(c.gridSizeType), 0, 8), "grid out of range");
    fuzz::Check(c.newItemSpeedDelay == 14 && c.newItemSpawnTime == 1.8f, "timings changed");
    const int id = ResourceLoadManager::GetRandNumIndexGenerate(c);
    fuzz::Check(e >= s ? in(id, s, e) : (in(id, s, 18) || in(id, 1, e)), "drawn id outside");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    JsonReader* reader = JsonReader::I();
    reader->ReadJsonFromText(fuzz::Text(data, size));
    fuzz::Check(!reader->GameConfigDataList.levelList.empty(), "no entry to play");
    ResourceLoadManager* m = ResourceLoadManager::I();
    const int n = static_cast<int>(reader->GameConfigDataList.levelList.size());
    for (int level = 1; level <= 1000; ++level) {
        m->LoadResourceFromAsset(level);
        const int played = ResourceLoadManager::CurrentLevel();
        if (played < 1 || played > n) fuzz::Fail("played an entry outside the list");
        CheckRecord(m->gameConfig, level);
    }
    return 0;
}
