// Puzzle collections, milestones, reward items, auto-hint settings and the tile measuring aid.
#include <gtest/gtest.h>

#include "LevelContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/data/GameData.h"
#include "game/level/content/AutoHintConfigClass.h"
#include "game/level/content/CollectionDataModel.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/DragableObjectHelper.h"
#include "game/level/content/ItemModel.h"

namespace {
using level_content_test::LevelContentFixture;
using namespace DataTable;

class CollectionAndItemsTest : public LevelContentFixture {
protected:
    CollectionDataModel& Load() {
        WriteTable("ConfigCollection",
                   "Idx,PuzzleName,LabelColor,UnlockLevel,TotalPiece,Keys,Rewards\n"
                   "B,Bees,#fff,10,3,\"1;2;3\",\"1:1:5;2:3:1\"\n"
                   "A,Ants,#000,0,2,4;x,1:1:1\n"
                   "B,Again,#000,0,1,1,1:1:1\n");
        WriteTable("ConfigCollectionReward",
                   "MileStone,Rewards\n10,1:1:10\n5,1:1:5;2:1:1\n20,x\n10,dup\n");
        ConfigManager::I().LoadCsvConfigs();
        model.Init();
        return model;
    }
    CollectionDataModel model;
};

TEST_F(CollectionAndItemsTest, CollectionsInTableOrderWithTheirKeys) {
    Load();
    ASSERT_EQ(model.NumOfCollectionAvailable(), 2);
    auto all = model.GetCollectionDatas();
    EXPECT_EQ(all[0].Idx, "B");
    EXPECT_EQ(all[1].Idx, "A");
    const auto& b = model.GetCollectionData("B");
    EXPECT_EQ(b.PuzzleName, "Bees");  // the first row of a repeated Idx stays
    EXPECT_EQ(b.Keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.Rewards, (std::vector<std::string>{"1:1:5", "2:3:1"}));
    EXPECT_EQ(b.GetKeyRequire(2), 3);
    EXPECT_THROW(b.GetKeyRequire(3), std::out_of_range);
    EXPECT_THROW(b.GetKeyRequire(-1), std::out_of_range);
    EXPECT_EQ(model.GetCollectionData("A").Keys, (std::vector<int>{4, 0}));
    EXPECT_TRUE(Logged("key is not a number: x"));
    EXPECT_THROW(model.GetCollectionData("C"), std::out_of_range);

    GameData::ForceUpdateLevel(9);
    EXPECT_FALSE(b.IsUnlocked());
    GameData::ForceUpdateLevel(10);  // the level the player sees as 11
    EXPECT_TRUE(b.IsUnlocked());
}

TEST_F(CollectionAndItemsTest, Milestones) {
    Load();
    struct Case {
        int m, previous, next;
    };
    const Case cases[] = {{10, 5, 20}, {5, 0, 10}, {25, 20, 0}, {20, 10, 0}, {0, 0, 5}, {7, 5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        EXPECT_EQ(model.GetPreviousMileStone(c.m), c.previous);
        EXPECT_EQ(model.GetNextRewardMileStone(c.m), c.next);
    }
    EXPECT_EQ(model.GetCollectionReward(5), (std::vector<std::string>{"1:1:5", "2:1:1"}));
    EXPECT_EQ(model.GetCollectionReward(10), std::vector<std::string>{"1:1:10"});
    EXPECT_THROW(model.GetCollectionReward(7), std::out_of_range);
}

TEST_F(CollectionAndItemsTest, RewardItemsFromText) {
    auto currency = ItemModel::GetItemData("1:101:5");
    EXPECT_TRUE(currency.is_Currency());
    EXPECT_TRUE(currency.is_UnlimitedResources());
    EXPECT_EQ(currency.id, 101);
    EXPECT_EQ(currency.count, 5);
    EXPECT_FALSE(ItemModel::GetItemData("1:99:5").is_UnlimitedResources());
    EXPECT_TRUE(ItemModel::GetItemData("2:3:1").is_Booster());
    auto partial = ItemModel::GetItemData("2:x");
    EXPECT_EQ(partial.id, 0);
    EXPECT_EQ(partial.count, 0);
    EXPECT_TRUE(ItemModel::GetItemData("2:3:1") == ItemModel::GetItemData("2:3:9"));
    EXPECT_FALSE(ItemModel::GetItemData("2:3:1") == ItemModel::GetItemData("1:3:1"));

    ItemModel items;
    auto kept = items.GetItemFromString({"1:1:5", "3:1:1", "2:4:2", "junk"}, false, "");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].is_Currency());
    EXPECT_EQ(kept[1].id, 4);
}

TEST_F(CollectionAndItemsTest, AutoHintSettings) {
    struct Case {
        const char* text;
        int start, countDown;
        bool wrong;
    };
    const Case cases[] = {{"-1|0", -1, 0, false},
                          {"5|10", 5, 10, false},
                          {"5", -1, 0, true},
                          {"a|3", -1, 0, true},
                          {"1|2|3", -1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLog();
        auto h = AutoHintConfigClass::FromText(c.text);
        EXPECT_EQ(h.StartLevel, c.start);
        EXPECT_EQ(h.CountDown, c.countDown);
        EXPECT_EQ(Logged("Auto hint config in wrong format!"), c.wrong);
    }
    AutoHintConfigClass on(5, 10);
    EXPECT_FALSE(on.IsOnForLevel(3));  // seen as level 4
    EXPECT_TRUE(on.IsOnForLevel(4));
    EXPECT_FALSE(AutoHintConfigClass(5, 0).IsOnForLevel(40));
    EXPECT_FALSE(AutoHintConfigClass(-1, 10).IsOnForLevel(40));
}

TEST_F(CollectionAndItemsTest, LowestPointOfATileShape) {
    auto* go = engine::GameObject::Create("tile");
    auto* helper = go->AddComponent<DragableObjectHelper>();
    helper->CalculatingLowestPoint();
    EXPECT_FLOAT_EQ(helper->lowestCenterPoint.y, 0);
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    go->transform().SetPosition({3, 5, 0});
    helper->CalculatingLowestPoint();
    EXPECT_FLOAT_EQ(helper->lowestCenterPoint.x, 0);
    EXPECT_FLOAT_EQ(helper->lowestCenterPoint.y, 4);
}

}  // namespace
