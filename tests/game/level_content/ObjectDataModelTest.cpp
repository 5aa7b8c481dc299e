// The tile type model: tag parsing, pack queries, tag queries with the unlock filter.
#include <gtest/gtest.h>

#include "LevelContentFixture.h"
#include "game/level/content/ConfigLevels.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectDataModel.h"

namespace {
using level_content_test::LevelContentFixture;
using namespace DataTable;

class ObjectDataModelTest : public LevelContentFixture {
protected:
    ObjectDataModel& Load(const std::string& rows) {
        WriteTable("ConfigObjects", "PackID,ID,Rarity,Color,Category\n" + rows);
        ConfigManager::I().LoadCsvConfigs();
        model.Init();
        return model;
    }
    static std::vector<std::string> Ids(const ObjectDataList& list) {
        std::vector<std::string> out;
        for (const auto& o : list) out.push_back(o->ID);
        return out;
    }
    ObjectDataModel model;
};

TEST_F(ObjectDataModelTest, ColorAndCategoryTagsWithTheirErrors) {
    struct Case {
        const char* text;
        std::vector<ObjectColor> colors;
        size_t errors;
    };
    const Case cases[] = {
        {"red;Blue", {ObjectColor::Red, ObjectColor::Blue}, 0},
        {"Redd;Blue", {ObjectColor::Null, ObjectColor::Blue}, 1},
        {"", {ObjectColor::Null}, 0},
        {"8;GREENBROWN", {ObjectColor::Blue, ObjectColor::GreenBrown}, 0},
        {"x;;y", {ObjectColor::Null, ObjectColor::Null, ObjectColor::Null}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLog();
        EXPECT_EQ(ObjectData::GetColor(c.text), c.colors);
        EXPECT_EQ(CountLogged("Can't parse Color"), c.errors);
    }
    ClearLog();
    EXPECT_EQ(ObjectData::GetCategory("vase;Tulip"),
              (std::vector<ObjectCategory>{ObjectCategory::Vase, ObjectCategory::Null}));
    EXPECT_TRUE(Logged("Can't parse Category Tulip, plz check object tag as vase;Tulip"));
}

TEST_F(ObjectDataModelTest, RowsReadWithQuotesStrippedAndRarityByExactName) {
    Load("\"P1\",\"a\",rare,\"Red\",\"Rose\"\nP1,b,Rare,Red,Rose\nP1,c,3,Red,Rose\n");
    const auto& all = model.AllObjects();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->PackID, "P1");
    EXPECT_EQ(all[0]->Rarity, ObjectRarity::Normal);
    EXPECT_EQ(all[0]->Color, std::vector<ObjectColor>{ObjectColor::Red});
    EXPECT_EQ(all[1]->Rarity, ObjectRarity::Rare);
    EXPECT_EQ(all[2]->Rarity, ObjectRarity::Legendary);
    // The identity keeps the cells as read, quotes and all.
    EXPECT_EQ(model.GetObjectByUniqueID("\"P1\"_\"a\""), all[0]);
    EXPECT_EQ(model.GetObjectByUniqueID("P1_b"), all[1]);
    EXPECT_FALSE(model.GetObjectByUniqueID("P1_zz"));
    EXPECT_EQ(model.GetObjectByFindID("C"), all[2]);
}

TEST_F(ObjectDataModelTest, PackTypesSortByOrdinalIdAndCut) {
    Load(
        "P1,2,Normal,Red,Rose\nP2,1,Normal,Red,Rose\nP1,10,Normal,Red,Rose\nP1,1,Normal,Red,Rose\n");
    EXPECT_EQ(Ids(model.GetObjectsByPackedName("P1", 0)),
              (std::vector<std::string>{"1", "10", "2"}));
    EXPECT_EQ(Ids(model.GetObjectsByPackedName("P1", 2)), (std::vector<std::string>{"1", "10"}));
    EXPECT_EQ(Ids(model.GetObjectsByPackedName("P1", 9)).size(), 3u);
    EXPECT_TRUE(model.GetObjectsByPackedName("p1", 0).empty());
}

TEST_F(ObjectDataModelTest, TagQueriesFollowUnlockedPacksAndSkipSpecialTypes) {
    Load(
        "Pack01,a,Normal,Red,Rose\n"
        "Pack02,b,Epic,Blue,Rose;Leaf\n"
        "Pack00,s,Normal,Red,Random\n"
        "Pack00,n,Normal,Red,Random;Null\n");
    NewPackController::SetTotalPackUnlocked(1);
    EXPECT_EQ(Ids(model.GetObjectsByEnum(ObjectCategory::Rose, false)),
              std::vector<std::string>{"a"});
    NewPackController::SetTotalPackUnlocked(2);
    EXPECT_EQ(Ids(model.GetObjectsByEnum(ObjectCategory::Rose, false)),
              (std::vector<std::string>{"a", "b"}));

    EXPECT_EQ(Ids(model.GetObjectsByEnum(ObjectColor::Red, false)), std::vector<std::string>{"a"});
    EXPECT_EQ(Ids(model.GetObjectsByEnum(ObjectColor::Red, true)),
              (std::vector<std::string>{"a", "s", "n"}));
    EXPECT_EQ(Ids(model.GetObjectsByEnum(ObjectRarity::Epic, false)),
              std::vector<std::string>{"b"});

    // Cached: the same list object each time. Tags of other enumerations select nothing.
    EXPECT_EQ(&model.GetObjectsByTag(ObjectColor::Red), &model.GetObjectsByTag(ObjectColor::Red));
    EXPECT_TRUE(model.GetObjectsByTag(ObjectTag::Foreign(LevelDifficulty::Hard)).empty());
    // Same number, other enumeration: Rose (0) is not Hot (0).
    EXPECT_TRUE(model.GetObjectsByTag(ObjectColor::Hot).empty());

    // Similar to b: its categories Rose and Leaf, then its colour Blue.
    auto similar =
        model.GetObjectsSimilarWithInputObj(model.GetObjectsByPackedName("Pack02", 0), 0);
    EXPECT_EQ(Ids(similar), (std::vector<std::string>{"a", "b", "b", "b"}));
}

TEST_F(ObjectDataModelTest, EnumPicksLeaveOutTheExcludedTags) {
    EXPECT_EQ(ObjectDataModel::AllowedValues<ObjectColor>().size(), 20u);
    EXPECT_EQ(ObjectDataModel::GetNextEnumValue<ObjectColor>(20), ObjectColor::Hot);
    EXPECT_EQ(ObjectDataModel::GetNextEnumValue<ObjectColor>(19), ObjectColor::Color);
    EXPECT_EQ(ObjectDataModel::AllowedValues<ObjectCategory>().size(), 17u);
    EXPECT_EQ(ObjectDataModel::GetNextEnumValue<ObjectCategory>(16), ObjectCategory::SuperHard);
    for (int i = 0; i < 200; ++i) {
        auto c = ObjectDataModel::GetRandomValue<ObjectCategory>();
        ASSERT_NE(c, ObjectCategory::Random);
        ASSERT_NE(c, ObjectCategory::Null);
    }
}

}  // namespace
