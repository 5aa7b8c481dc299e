#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "LevelLoaderFixture.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "support/level/RemoteConfigProbe.h"

namespace level_loader_test {
namespace {

using DataTable::ClassicLevelData;
using DataTable::LevelsDataModel;

const char* kHeader =
    "Level,Prefix,LevelType,Tag,TotalPair,Time,Difficulty,PoolSize,MaxLoop,FirstTryReward,WinReward,Hidden,LinkObject\n";

// One row per level; a level is a From row when listed, and its Time is 1000 + level so a
// bean tells which row it came from.
std::string Table(const std::vector<std::pair<int, int>>& spans, const std::set<int>& from) {
    std::ostringstream os;
    os << kHeader;
    for (auto [first, last] : spans)
        for (int l = first; l <= last; ++l)
            os << l << "," << (from.count(l) ? "From" : "") << ",2,,10," << 1000 + l
               << ",0,5,2,1,2,0,0\n";
    return os.str();
}

class LevelsDataModelTest : public LevelLoaderFixture {
protected:
    LevelsDataModel& Model() { return DataTable::LocalModelManager::Instance().LevelsDataModel(); }
    int PlaysAs(int level) { return Model().GetBean(level)->Time - 1000; }
    // Unlocked types and nothing pending: 20 packs merged.
    void UnlockWithoutPending() {
        SetPacks(20, 0);
        loader->UpdateTemplatesAndTempTemplates();
        GameData::ForceUpdateLevel(500);
        loader->CheckAndMergeTemplatesAndTempTemplates();
        ASSERT_TRUE(loader->PrioritizeObjects().empty());
        testing_support::RemoteConfigProbe::Values().UseCsvConfig = true;
    }
};

TEST_F(LevelsDataModelTest, SectionsLoopPastTheTable) {
    WriteLevelTable(Table({{1, 300}}, {101, 201}));
    Load();
    const std::vector<LevelsDataModel::Range> ranges{{1, 100}, {101, 200}, {201, 300}};
    EXPECT_EQ(Model().LevelRanges(), ranges);
    const std::pair<int, int> cases[] = {{1, 1},     {300, 300}, {301, 201},
                                         {350, 250}, {401, 201}, {450, 250}};
    for (auto [level, as] : cases) EXPECT_EQ(PlaysAs(level), as) << level;
}

TEST_F(LevelsDataModelTest, LevelsBetweenSectionsLoopTheEarlierOne) {
    WriteLevelTable(Table({{1, 10}, {15, 20}}, {15}));
    Load();
    const std::vector<LevelsDataModel::Range> ranges{{1, 10}, {15, 20}};
    EXPECT_EQ(Model().LevelRanges(), ranges);
    EXPECT_EQ(PlaysAs(12), 2);
    EXPECT_EQ(PlaysAs(11), 1);
    EXPECT_EQ(PlaysAs(21), 15);
}

TEST_F(LevelsDataModelTest, GapsRepeatTheirSectionFromItsStart) {
    WriteLevelTable(Table({{1, 149}, {200, 220}}, {101, 201}));
    Load();
    EXPECT_EQ(PlaysAs(150), 101);
    EXPECT_EQ(PlaysAs(151), 102);
    EXPECT_EQ(PlaysAs(198), 149);
    EXPECT_EQ(PlaysAs(199), 101);  // the repeat starts over
    EXPECT_TRUE(Logged("Gen missing level at record 150"));
}

TEST_F(LevelsDataModelTest, EmptyTableAnswersWithTheStandByBean) {
    WriteLevelTable(kHeader);
    Load();
    const std::vector<LevelsDataModel::Range> ranges{{1, 2}};
    EXPECT_EQ(Model().LevelRanges(), ranges);
    for (int level : {1, 2, 57}) {
        auto b = Model().GetBean(level);
        EXPECT_EQ(b->TotalPair, 30);
        EXPECT_EQ(b->Time, 600);
        EXPECT_EQ(b->PoolSize, 21);
        EXPECT_EQ(b->MaxLoop, 3);
    }
}

TEST_F(LevelsDataModelTest, TagsParseByExactNameOrNumber) {
    using DataTable::ObjectCategory;
    using DataTable::ObjectColor;
    using DataTable::ObjectRarity;
    using DataTable::ObjectTag;
    struct Case {
        const char* text;
        std::vector<ObjectTag> tags;
        int errors;
    };
    const Case cases[] = {
        {"", {}, 0},
        {"Rose;Red", {ObjectCategory::Rose, ObjectColor::Red}, 0},
        {"Rare;Hot;3", {ObjectRarity::Rare, ObjectColor::Hot, ObjectCategory::Lys}, 0},
        {"red;Blue;", {ObjectColor::Blue}, 2},
        {"Null", {ObjectCategory::Null}, 0},  // a name of two enumerations is a category
    };
    for (const auto& c : cases) {
        ClearLog();
        EXPECT_EQ(DataTable::LevelBean::GetTag(c.text), c.tags) << c.text;
        EXPECT_EQ(CountLogged("Cannot parse category : "), size_t(c.errors)) << c.text;
    }
}

TEST_F(LevelsDataModelTest, FirstLevelAndJsonModeUseTheCustomLevels) {
    WriteLevelTable(std::string(kHeader) +
                    "1,,2,,10,111,2,5,2,1,2,20,10\n2,,2,,10,222,1,5,2,7,8,20,10\n");
    Load();
    UnlockWithoutPending();
    auto first = Model().GetClassicLevelData(0);
    EXPECT_EQ(first.mTime, static_cast<int>(JsonConfigLevelManager::GetTimeByLevel(0)));
    EXPECT_TRUE(first.mGObject.empty());
    EXPECT_TRUE(Logged("AAAAA GetClassicLevelData:1, from CustomLevel (Json)"));

    auto second = Model().GetClassicLevelData(1);
    EXPECT_EQ(second.mLevel, 1);
    EXPECT_EQ(second.mTime, 222);
    EXPECT_EQ(second.Difficulty, LevelDifficulty::Hard);
    EXPECT_EQ(second.FirstTryReward, 7);
    EXPECT_EQ(second.WinReward, 8);
    const std::vector<std::pair<ExtraObjectType, float>> extras{
        {ExtraObjectType::HiddenObject, 20.0f}, {ExtraObjectType::LinkedObject, 10.0f}};
    EXPECT_EQ(second.ExtraObjects, extras);
    EXPECT_EQ(second.mGObject.size(), 10u);

    testing_support::RemoteConfigProbe::Values().UseCsvConfig = false;
    EXPECT_TRUE(Model().GetClassicLevelData(1).mGObject.empty());
}

TEST_F(LevelsDataModelTest, PoolsAndRepetition) {
    WriteLevelTable(std::string(kHeader) +
                    "1,,1,,1,60,0,1,0,0,0,0,0\n"
                    "2,,1,,20,60,0,10,0,0,0,0,0\n"    // Unique: the pool is the triple count
                    "3,,2,,30,60,0,10,3,0,0,0,0\n"    // Loop: 10 types dealt to 30 triples
                    "4,,2,,8,60,0,12,3,0,0,0,0\n"     // pool above the triple count
                    "5,,2,,30,60,0,10,0,0,0,0,0\n");  // no repetition: random unlocked fill
    Load();
    UnlockWithoutPending();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        auto unique = Model().GetClassicLevelData(1);
        EXPECT_EQ(unique.mGObject.size(), 20u);
        EXPECT_EQ(std::set<DataTable::ObjectDataPtr>(unique.mGObject.begin(), unique.mGObject.end())
                      .size(),
                  20u);

        auto loop = Model().GetClassicLevelData(2);
        ASSERT_EQ(loop.mGObject.size(), 30u);
        const DataTable::ObjectDataList pool(loop.mGObject.begin(), loop.mGObject.begin() + 10);
        EXPECT_EQ(std::set<DataTable::ObjectDataPtr>(pool.begin(), pool.end()).size(), 10u);
        for (const auto& o : loop.mGObject)
            EXPECT_NE(std::find(pool.begin(), pool.end(), o), pool.end());

        EXPECT_EQ(Model().GetClassicLevelData(3).mGObject.size(), 8u);
        EXPECT_EQ(Model().GetClassicLevelData(4).mGObject.size(), 30u);
    }
}

TEST_F(LevelsDataModelTest, PendingTypesAreDealtFirstAndShortagesLowerTheCount) {
    WriteLevelTable(std::string(kHeader) +
                    "1,,1,,1,60,0,1,0,0,0,0,0\n2,,2,,6,60,0,3,0,0,0,0,0\n"
                    "3,,1,,30,60,0,30,0,0,0,0,0\n");
    Load();
    SetPacks(2, 0);  // Pack00 + Pack01 unlocked, Pack02 pending
    loader->UpdateTemplatesAndTempTemplates();
    testing_support::RemoteConfigProbe::Values().UseCsvConfig = true;
    auto level = Model().GetClassicLevelData(1);
    ASSERT_GE(level.mGObject.size(), 4u);
    // The whole pending list comes first, even past the pool size.
    EXPECT_EQ(Ids({level.mGObject.begin(), level.mGObject.begin() + 4}),
              Ids(loader->PrioritizeObjects()));

    ClearLog();
    auto big = Model().GetClassicLevelData(2);  // 30 asked, 8 unlocked + 4 pending
    EXPECT_TRUE(Logged("Not enough Object in pool - reduce total Pair number "));
    EXPECT_EQ(big.mGObject.size(), 12u + 8u);
}

TEST_F(LevelsDataModelTest, PlaceholderTagsAddARandomGroupMemberUnlessOneIsThere) {
    WriteLevelTable(std::string(kHeader) +
                    "1,,1,,1,60,0,1,0,0,0,0,0\n"
                    "2,,1,Color,4,60,0,4,0,0,0,0,0\n"
                    "3,,1,Red;SuperHard,4,60,0,4,0,0,0,0,0\n");
    Load();
    UnlockWithoutPending();
    Model().GetClassicLevelData(1);
    EXPECT_EQ(CountLogged("AAAAA GetClassicLevelData, Random Tag added:"), 1u);
    bool colourGroup = false;
    for (const auto& t : Model().ColorTags)
        colourGroup =
            colourGroup || Logged("AAAAA GetClassicLevelData, Random Tag added:" + t.Name());
    EXPECT_TRUE(colourGroup);

    ClearLog();
    auto red = Model().GetClassicLevelData(2);
    EXPECT_EQ(CountLogged("Random Tag added"), 0u);
    EXPECT_TRUE(Logged("AAAAA GetClassicLevelData, rawBean:Red"));
    // Tag-dealt types carry the tag.
    for (const auto& o : red.mGObject)
        EXPECT_NE(std::find(o->Color.begin(), o->Color.end(), DataTable::ObjectColor::Red),
                  o->Color.end())
            << o->UniqueID();
}

TEST_F(LevelsDataModelTest, OverrideTakesOverOnTheNextFrame) {
    WriteLevelTable(Table({{1, 5}}, {}));
    Load();
    testing_support::RemoteConfigProbe::Values().UseLocalCsv = false;
    ConfigManager::I().OverrideLevelConfigsData(std::string(kHeader) +
                                                "1,,2,,10,77,0,5,2,1,2,0,0\n");
    Model().OverrideDataModel();
    EXPECT_EQ(Model().GetBean(1)->Time, 1001);  // old map until the swap
    Step(2);
    EXPECT_EQ(Model().GetBean(1)->Time, 77);
    EXPECT_EQ(Model().GetBean(3)->Time, 77);  // the new single-row table loops
}

}  // namespace
}  // namespace level_loader_test
