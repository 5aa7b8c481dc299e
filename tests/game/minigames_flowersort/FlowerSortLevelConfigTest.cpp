// The flower-sort level list: which entry a level number plays, the clamps and the widened id
// range of the record built from it, and the draw of a flower id.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/minigames/flower_sort/JsonReader.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace MiniGames::M02FS;

class FlowerSortLevelConfigTest : public testing_support::EngineFixture {
protected:
    // A list of n entries; entry i (from 1) lasts 100 + i seconds, so the played entry shows.
    static LevelDesignListDto List(int n) {
        LevelDesignListDto list;
        for (int i = 1; i <= n; ++i) {
            LevelDataDto d;
            d.level = i;
            d.waitToEndTime = 100 + i;
            list.levelList.push_back(d);
        }
        return list;
    }
    static GameConfigDataClamp One(const nlohmann::json& entry) {
        ResourceLoadManager* m = ResourceLoadManager::I();
        return m->ClampDataForGameConfig(
            1, LevelDesignListDto::Parse(nlohmann::json{{"levelList", {entry}}}.dump()));
    }
};

TEST_F(FlowerSortLevelConfigTest, NumbersPastTheListWrapThroughTheEntriesAfterTheFirst) {
    ResourceLoadManager* m = ResourceLoadManager::I();
    auto* game = engine::GameObject::Create("Game")->AddComponent<Mini02FlowerSort>();
    m->SetRoot(game);
    const LevelDesignListDto ten = List(10);
    struct Case {
        int asked, entry;
    };
    for (const Case c : {Case{1, 1}, Case{10, 10}, Case{11, 2}, Case{18, 9}, Case{19, 1},
                         Case{20, 2}, Case{28, 1}, Case{0, 1}, Case{-3, 1}}) {
        SCOPED_TRACE(c.asked);
        game->UpdateMiniGameLocalLevel(0);
        EXPECT_EQ(m->ClampDataForGameConfig(c.asked, ten).waitToEndTime, 100 + c.entry);
        EXPECT_EQ(ResourceLoadManager::CurrentLevel(), c.entry);
        // Only a changed number is written back to the game's root.
        EXPECT_EQ(game->level(), c.asked == c.entry ? 0 : c.entry);
    }
}

// A list of one entry cannot wrap (the rule divides by n - 1): every level plays it.
TEST_F(FlowerSortLevelConfigTest, AOneEntryListPlaysItForEveryLevel) {
    ResourceLoadManager* m = ResourceLoadManager::I();
    for (int asked : {1, 2, 7, 1000}) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(m->ClampDataForGameConfig(asked, List(1)).waitToEndTime, 101);
        EXPECT_EQ(ResourceLoadManager::CurrentLevel(), 1);
    }
}

TEST_F(FlowerSortLevelConfigTest, AnEmptyOrUnreadableListPlaysTheBuiltInEntry) {
    JsonReader* reader = JsonReader::I();
    for (const char* text : {"", "{", "{\"levelList\": []}", "[1, 2]", "{\"levelList\": 3}"}) {
        SCOPED_TRACE(text);
        ClearLog();
        reader->ReadJsonFromText(text);
        ASSERT_EQ(reader->GameConfigDataList.levelList.size(), 1u);
        EXPECT_TRUE(Logged("JsonReader - no level in GameLevelDesignJSON"));
        const GameConfigDataClamp c = ResourceLoadManager::I()->ClampDataForGameConfig(5);
        EXPECT_EQ(c.waitToEndTime, JsonReader::DefaultEntry().waitToEndTime);
        EXPECT_EQ(ResourceLoadManager::CurrentLevel(), 1);
    }
}

TEST_F(FlowerSortLevelConfigTest, ValuesAreHeldToTheirRangesAndTheTimingsAreFixed) {
    const GameConfigDataClamp high = One({{"waitToEndTime", 900},
                                          {"numberBasketToWin", 101},
                                          {"minFlowerPerSlot", 4},
                                          {"maxFlowerPerSlot", 7},
                                          {"startIndexFlowerTaken", 25},
                                          {"endIndexFlowerTaken", 40},
                                          {"isShowGameTutorial", true},
                                          {"newItemSpeedDelay", 3}});
    EXPECT_EQ(high.waitToEndTime, 500);
    EXPECT_EQ(high.numberBasketToWin, 100);
    EXPECT_EQ(high.minFlowerPerSlot, 3);
    EXPECT_EQ(high.maxFlowerPerSlot, 3);
    EXPECT_EQ(high.startIndexFlowerTaken, 18);
    EXPECT_TRUE(high.isShowGameTutorial);
    const GameConfigDataClamp low = One({{"waitToEndTime", 0},
                                         {"numberBasketToWin", -5},
                                         {"minFlowerPerSlot", -1},
                                         {"maxFlowerPerSlot", 0},
                                         {"startIndexFlowerTaken", 2.9}});
    EXPECT_EQ(low.waitToEndTime, 1);
    EXPECT_EQ(low.numberBasketToWin, 1);
    EXPECT_EQ(low.minFlowerPerSlot, 1);
    EXPECT_EQ(low.maxFlowerPerSlot, 1);
    EXPECT_EQ(low.startIndexFlowerTaken, 2);
    EXPECT_FALSE(low.isShowGameTutorial);
    for (const GameConfigDataClamp& c : {high, low, One(nlohmann::json::object())}) {
        EXPECT_FLOAT_EQ(c.newItemSpeedDelay, 14);
        EXPECT_FLOAT_EQ(c.newItemSpawnTime, 1.8f);
    }
}

TEST_F(FlowerSortLevelConfigTest, ShortRangesWidenToFiveIdsWrappingPastEighteen) {
    struct Case {
        int start, end, wantStart, wantEnd;
    };
    for (const Case c :
         {Case{3, 5, 3, 7}, Case{3, 7, 3, 7}, Case{3, 18, 3, 18}, Case{16, 18, 16, 2},
          Case{18, 18, 18, 4}, Case{15, 3, 15, 1}, Case{10, 2, 10, 14}, Case{14, 14, 14, 18}}) {
        SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end));
        const GameConfigDataClamp r =
            One({{"startIndexFlowerTaken", c.start}, {"endIndexFlowerTaken", c.end}});
        EXPECT_EQ(r.startIndexFlowerTaken, c.wantStart);
        EXPECT_EQ(r.endIndexFlowerTaken, c.wantEnd);
    }
}

TEST_F(FlowerSortLevelConfigTest, OnlyAnExactGridNameIsTaken) {
    struct Case {
        nlohmann::json name;
        GridSizeType grid;
    };
    for (const Case& c :
         {Case{"Grid4x4", GridSizeType::Grid4x4}, Case{"Grid5x3", GridSizeType::Grid5x3},
          Case{"grid4x4", GridSizeType::Grid3x3}, Case{"4x4", GridSizeType::Grid3x3},
          Case{"", GridSizeType::Grid3x3}, Case{"Grid6x6", GridSizeType::Grid3x3},
          Case{4, GridSizeType::Grid3x3}}) {
        SCOPED_TRACE(c.name.dump());
        EXPECT_EQ(One({{"gridSizeType", c.name}}).gridSizeType, c.grid);
    }
}

TEST_F(FlowerSortLevelConfigTest, AWrappingRangeGivesEachPartHalfTheDraws) {
    engine::Random::Shared().Seed(12345);
    GameConfigDataClamp c;
    c.startIndexFlowerTaken = 16;
    c.endIndexFlowerTaken = 2;
    std::map<int, int> seen;
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) ++seen[ResourceLoadManager::GetRandNumIndexGenerate(c)];
    ASSERT_EQ(seen.size(), 5u);
    for (int id : {16, 17, 18}) EXPECT_NEAR(seen[id] / double(kDraws), 1.0 / 6, 0.01) << id;
    for (int id : {1, 2}) EXPECT_NEAR(seen[id] / double(kDraws), 1.0 / 4, 0.01) << id;

    c.startIndexFlowerTaken = 3;
    c.endIndexFlowerTaken = 7;
    for (int i = 0; i < 500; ++i) {
        const int id = ResourceLoadManager::GetRandNumIndexGenerate(c);
        EXPECT_GE(id, 3);
        EXPECT_LE(id, 7);
    }
}

// The built-in list: ten or more entries, the first a 3 x 3 level with the tutorial, and every
// id range wide enough for its grid.
TEST_F(FlowerSortLevelConfigTest, TheBuiltInListOpensWithTheTutorialLevel) {
    JsonReader* reader = JsonReader::I();
    ClearLog();
    reader->ReadJsonFromFile();
    EXPECT_FALSE(Logged("JsonReader - no level"));
    const int n = static_cast<int>(reader->GameConfigDataList.levelList.size());
    ASSERT_GE(n, 10);
    ResourceLoadManager* m = ResourceLoadManager::I();
    for (int level = 1; level <= n; ++level) {
        SCOPED_TRACE(level);
        m->LoadResourceFromAsset(level);
        const GameConfigDataClamp& c = m->gameConfig;
        EXPECT_EQ(c.isShowGameTutorial, level == 1);
        if (level == 1) {
            EXPECT_EQ(c.gridSizeType, GridSizeType::Grid3x3);
        }
        const int s = c.startIndexFlowerTaken, e = c.endIndexFlowerTaken;
        const int ids = e >= s ? e - s + 1 : 18 - s + 1 + e;
        const int baskets =
            GridSizeTypeNames::Columns(c.gridSizeType) * GridSizeTypeNames::Rows(c.gridSizeType);
        EXPECT_GT(ids * 2, baskets);
        EXPECT_LE(c.minFlowerPerSlot, c.maxFlowerPerSlot);
    }
}

}  // namespace
