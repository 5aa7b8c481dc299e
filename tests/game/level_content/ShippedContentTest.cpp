// The shipped tables, tile templates and default level design load cleanly and fit together.
#include <gtest/gtest.h>

#include <set>

#include "LevelContentFixture.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "game/level/content/LevelsDataModel.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectDataModel.h"
#include "game/level/content/TileFace.h"
#include "support/level/RemoteConfigProbe.h"

namespace {
using level_content_test::LevelContentFixture;
using namespace DataTable;

class ShippedContentTest : public LevelContentFixture {};

TEST_F(ShippedContentTest, EveryTableLoadsWithoutAnErrorLine) {
    auto& config = ConfigManager::I();
    config.LoadCsvConfigs();
    EXPECT_TRUE(ConfigManager::IsLoadedConfigLocal());
    EXPECT_EQ(CountLogged(" error "), 0u);
    EXPECT_EQ(CountLogged("not found"), 0u);
    EXPECT_TRUE(config.ConfigObjects().IsLoaded());
    EXPECT_EQ(config.ConfigObjects().GetAllConfig().size(), 134u * 4);
    EXPECT_FALSE(config.ConfigLevels().GetAllConfig().empty());
    EXPECT_FALSE(config.ConfigCollection().GetAllConfig().empty());
    EXPECT_FALSE(config.ConfigCollectionReward().GetAllConfig().empty());
    for (const auto& r : config.ConfigLevels().GetAllConfig()) {
        SCOPED_TRACE(r->Level);
        EXPECT_GT(r->TotalPair, 0);
        EXPECT_GT(r->Time, 0);
        EXPECT_TRUE(r->ELevelType() == ConfigLevelType::Unique ||
                    r->ELevelType() == ConfigLevelType::Loop);
    }

    ObjectDataModel model;
    model.Init();
    EXPECT_FALSE(Logged("Can't parse"));
    EXPECT_FALSE(Logged("duplicate"));
    std::set<std::string> ids;
    for (const auto& o : model.AllObjects()) EXPECT_TRUE(ids.insert(o->ID).second) << o->ID;

    // Every pack of the unlock table exists with its tile count, plus the tutorial pack.
    EXPECT_EQ(model.GetObjectsByPackedName("Pack00", 0).size(), 4u);
    for (const auto& [pack, count] : NewPackController::PackDetails())
        EXPECT_EQ(model.GetObjectsByPackedName(pack, 0).size(), static_cast<size_t>(count)) << pack;
}

TEST_F(ShippedContentTest, EveryTileTypeHasATemplateWithItsFacePicture) {
    ConfigManager::I().LoadCsvConfigs();
    ObjectDataModel model;
    model.Init();
    std::set<std::string> faces;
    for (const auto& o : model.AllObjects()) {
        SCOPED_TRACE(o->PathID());
        auto prefab = engine::Resources::Load<engine::Prefab>(o->PathID());
        ASSERT_TRUE(prefab);
        engine::GameObject* tile = engine::GameObject::Instantiate(*prefab);
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->GetComponent<engine::BoxCollider>(), nullptr);
        auto* face = tile->GetComponent<TileFace>();
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(face->facePath)) << face->facePath;
        faces.insert(face->facePath);
        engine::GameObject::Destroy(tile);
    }
    EXPECT_EQ(faces.size(), model.AllObjects().size());
}

TEST_F(ShippedContentTest, TagsOfTheLevelGroupsFindTypesInTheFirstPacks) {
    ConfigManager::I().LoadCsvConfigs();
    ObjectDataModel model;
    model.Init();
    NewPackController::SetTotalPackUnlocked(4);
    const ObjectTag groups[] = {
        ObjectCategory::Rose,    ObjectCategory::Daisy,     ObjectCategory::Orchid,
        ObjectCategory::Lys,     ObjectCategory::OneFlower, ObjectColor::Yellow,
        ObjectColor::Orange,     ObjectColor::Brown,        ObjectColor::Red,
        ObjectColor::Pink,       ObjectColor::Purple,       ObjectColor::Blue,
        ObjectColor::Green,      ObjectColor::Hot,          ObjectColor::Cold,
        ObjectCategory::Flowers, ObjectCategory::Spike,     ObjectCategory::Ribbon,
        ObjectCategory::Leaf,    ObjectCategory::Catus,     ObjectCategory::Mushroom,
        ObjectCategory::Vase,    ObjectCategory::VaseTree,  ObjectCategory::VaseFlower};
    for (const auto& tag : groups)
        EXPECT_FALSE(model.GetObjectsByEnum(tag, false).empty()) << tag.Name();
    // Every colour tag of a level group appears somewhere in the table.
    for (auto c : {ObjectColor::WhiteMix, ObjectColor::Pinknpurple, ObjectColor::Yellownpurple,
                   ObjectColor::GreenOrangeYellow, ObjectColor::PinkGreen, ObjectColor::GreenRedYel,
                   ObjectColor::GreenBrown, ObjectColor::YellowOrange, ObjectColor::MixColor})
        EXPECT_FALSE(model.GetObjectsByTag(c).empty()) << ObjectData::NameOf(c);
}

TEST_F(ShippedContentTest, DefaultLevelDesignRisesWithTheLevel) {
    // With default remote values the built-in design answers every level from 2 on.
    ASSERT_TRUE(FirebaseRemoteConfigMgr::customLevel.empty());
    EXPECT_GT(JsonConfigLevelManager::GetObjectCountByLevel(1), 6);
    ASSERT_TRUE(JsonConfigLevelManager::DefaultLevelData);
    ASSERT_TRUE(JsonConfigLevelManager::DefaultExtraObjectData);
    EXPECT_FALSE(Logged("JsonConfigLevelManager"));
    auto average = [](int from, int to, auto value) {
        double sum = 0;
        for (int L = from; L < to; ++L) sum += value(L);
        return sum / (to - from);
    };
    auto count = [](int L) { return JsonConfigLevelManager::GetObjectCountByLevel(L); };
    auto time = [](int L) { return JsonConfigLevelManager::GetTimeByLevel(L); };
    auto extras = [](int L) {
        double total = 0;
        for (const auto& [type, pct] : JsonConfigLevelManager::GetExtraObjectTypeByLevel(L))
            total += pct;
        return total;
    };
    const int bands[][2] = {{1, 10}, {10, 20}, {20, 30}, {30, 50}, {50, 100}, {100, 200}};
    for (size_t i = 1; i < std::size(bands); ++i) {
        SCOPED_TRACE(bands[i][0]);
        EXPECT_GT(average(bands[i][0], bands[i][1], count),
                  average(bands[i - 1][0], bands[i - 1][1], count));
        EXPECT_GE(average(bands[i][0], bands[i][1], time),
                  average(bands[i - 1][0], bands[i - 1][1], time));
        EXPECT_GE(average(bands[i][0], bands[i][1], extras),
                  average(bands[i - 1][0], bands[i - 1][1], extras));
    }
    EXPECT_EQ(extras(5), 0.0);
    EXPECT_GT(extras(150), 0.0);
    for (int L = 1; L < 300; ++L) {
        ASSERT_GT(count(L), 0);
        ASSERT_GT(time(L), 0);
    }
}

TEST_F(ShippedContentTest, DownloadedLevelTableReplacesTheLocalOneOnlyWhenAllowed) {
    auto& config = ConfigManager::I();
    config.LoadCsvConfigs();
    size_t shipped = config.ConfigLevels().GetAllConfig().size();
    const std::string downloaded = "h\n1,,1,,9,99,0,9,0,0,0,0,0\n2,,1,,9,99,0,9,0,0,0,0,0\n";

    ASSERT_TRUE(FirebaseRemoteConfigMgr::UseLocalCsv);
    config.OverrideLevelConfigsData(downloaded);
    EXPECT_EQ(config.ConfigLevels().GetAllConfig().size(), shipped);

    testing_support::RemoteConfigProbe::Values().UseLocalCsv = false;
    config.OverrideLevelConfigsData(downloaded);
    ASSERT_EQ(config.ConfigLevels().GetAllConfig().size(), 2u);
    EXPECT_EQ(config.ConfigLevels().GetRecordByIndex<int>("Level", 2)->Time, 99);
}

TEST_F(ShippedContentTest, DownloadedLevelsOutsideTheBoundAreLeftOut) {
    // Every number up to the highest level gets a bean: a stray huge level would take minutes.
    const int beyond = LevelsDataModel::kMaxTableLevel + 1;
    const std::string row = ",,1,,9,99,0,9,0,0,0,0,0\n";
    const std::string downloaded = "h\n1" + row + "2" + row + std::to_string(beyond) + row + "-40" +
                                   row + std::to_string(LevelsDataModel::kMaxTableLevel) + row;
    testing_support::RemoteConfigProbe::Values().UseLocalCsv = false;
    auto& model = LocalModelManager::Instance().LevelsDataModel();
    model.Init();
    ConfigManager::I().OverrideLevelConfigsData(downloaded);
    Step(1);
    EXPECT_FALSE(model.HasLevel(beyond));
    EXPECT_FALSE(model.HasLevel(-40));
    EXPECT_TRUE(Logged("LevelsDataModel - level " + std::to_string(beyond) + " refused"));
    EXPECT_TRUE(Logged("LevelsDataModel - level -40 refused"));
    // The rows inside the bound still make the table, gaps filled up to the last of them.
    EXPECT_TRUE(model.HasLevel(2));
    EXPECT_TRUE(model.HasLevel(LevelsDataModel::kMaxTableLevel));
    EXPECT_EQ(model.GetBean(2)->Time, 99);
}

TEST_F(ShippedContentTest, ATableInTheDataFolderWinsAndASecondLoadDoesNothing) {
    WriteTable("ConfigCollectionReward", "MileStone,Rewards\n3,1:1:5\n");
    auto& config = ConfigManager::I();
    config.LoadCsvConfigs();
    ASSERT_EQ(config.ConfigCollectionReward().GetAllConfig().size(), 1u);
    WriteTable("ConfigCollectionReward", "MileStone,Rewards\n3,1:1:5\n4,1:1:6\n");
    config.LoadCsvConfigs();
    EXPECT_EQ(config.ConfigCollectionReward().GetAllConfig().size(), 1u);
}

}  // namespace
