// The special-week game mode over the week's records: shares, pack choice and draw order,
// the game sequence on Next and the in-level titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/SpecialWeekGameModeController.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"

namespace {

class SpecialWeekModeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loader = engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
        mode = engine::GameObject::Create("SpecialWeekGameModeController")
                   ->AddComponent<SpecialWeekGameModeController>();
        manager =
            engine::GameObject::Create("SpecialWeekManager")->AddComponent<SpecialWeekManager>();
        manager->SetGameModeController(mode);

        auto master = std::make_shared<SpecialWeekMasterData>();
        master->IsInitialized = true;
        master->_specialWeekString = "autumn";
        master->_startDate = engine::DateTime::Today();
        master->_specialWeekRewardData.Rewards.resize(7);
        for (int p = 0; p < 21; ++p) {
            SpecialWeekMapData::Map m;
            m.MapType = "pyramid2";
            m.Layer = 4;
            m.Time = 100 + p;
            m.ObjectTripleCount = 30;
            m.Customs = {{"row", "5"}};
            master->_specialWeekMapData.Maps.push_back(m);
        }
        manager->_masterData = master;
        manager->_initialized = true;
        SpecialWeekUserData::Instance() =
            std::make_shared<SpecialWeekUserData>("1/1/2027", "autumn");
    }
    static std::vector<engine::Prefab> Templates(const std::string& prefix, int n) {
        std::vector<engine::Prefab> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(prefix + std::to_string(i), [](engine::GameObject&) {});
        return out;
    }
    void SetPacks(std::vector<std::pair<std::string, int>> packs) {
        loader->_specialWeekPack._packs.clear();
        for (auto& [name, n] : packs)
            loader->_specialWeekPack._packs.push_back({name, Templates(name + "_t", n)});
    }
    SpecialWeekUserData& Progress() { return *SpecialWeekUserData::Instance(); }

    ObjectLoader* loader = nullptr;
    SpecialWeekGameModeController* mode = nullptr;
    SpecialWeekManager* manager = nullptr;
};

TEST_F(SpecialWeekModeTest, SameTypeShareFollowsTheMainLevel) {
    const std::pair<int, float> cases[] = {{0, 0.1f},  {3, 0.1f},  {6, 0.15f},
                                           {9, 0.15f}, {12, 0.2f}, {21, 0.2f}};
    for (const auto& [progress, share] : cases) {
        Progress().CurrentProgressLevel = progress;
        EXPECT_FLOAT_EQ(mode->GetPercentageOfSameObjectTypeByLevel(99), share) << progress;
    }
}

TEST_F(SpecialWeekModeTest, TilesRunThroughTheThemePackFromTheStoredIndex) {
    SetPacks({{"xmas", 5}, {"Autumn", 40}, {"AUTUMN", 3}});
    Progress().StartObjectIndex = 38;
    const auto tiles = mode->SpawnAllObjects(12);
    EXPECT_EQ(mode->_specialWeekPackIndex, 1);  // the first pack naming the theme, in any case
    ASSERT_EQ(tiles.size(), 36u);
    std::vector<int> steps;
    for (size_t t = 0; t < 12; ++t) {
        const std::string id = tiles[3 * t]->ObjectData->ID;
        for (int k = 1; k < 3; ++k) EXPECT_EQ(tiles[3 * t + k]->ObjectData->ID, id);
        EXPECT_EQ(tiles[3 * t]->ObjectData->PackID, "Autumn");
        EXPECT_EQ(tiles[3 * t + 2]->CloneIndex(), static_cast<int>(3 * t + 2));
        steps.push_back(std::stoi(id.substr(id.find("_t") + 2)));
    }
    // 38, 39, 0, 1 ...: each triple repeats the last type or takes the next one round the pack.
    EXPECT_EQ(steps.front(), 38);
    for (size_t t = 1; t < steps.size(); ++t) {
        const int d = (steps[t] - steps[t - 1] + 40) % 40;
        EXPECT_TRUE(d == 0 || d == 1) << t;
    }
    EXPECT_NE(std::find(steps.begin(), steps.end(), 0), steps.end());
}

TEST_F(SpecialWeekModeTest, PackChoiceFailures) {
    SetPacks({{"xmas", 4}, {"halloween", 4}});
    mode->RefreshWithNewSpecialWeekEvent();
    EXPECT_EQ(mode->_specialWeekPackIndex, 0);
    EXPECT_TRUE(Logged("SpecialWeekGameModeController: PackData autumnin ObjectLoader not found"));

    SetPacks({});
    mode->RefreshWithNewSpecialWeekEvent();
    EXPECT_EQ(mode->_specialWeekPackIndex, -1);
    EXPECT_TRUE(Logged("SpecialWeekGameModeController: SpecialWeekPack(in ObjectLoader) isEmpty"));
    EXPECT_TRUE(mode->SpawnAllObjects(5).empty());
    EXPECT_TRUE(Logged("RefreshWithNewSpecialWeekEvent failed"));

    manager->_masterData.reset();
    mode->RefreshWithNewSpecialWeekEvent();
    EXPECT_TRUE(Logged("SpecialWeekGameModeController: MasterData(in SpecialWeekManager) null"));
}

TEST_F(SpecialWeekModeTest, WinsMoveTheGameAndTheStartIndexAndAreStored) {
    EXPECT_EQ(mode->GetObjectCountByLevel(7), 30);
    mode->OnClear();
    EXPECT_EQ(Progress().CurrentProgressLevel, 1);
    EXPECT_EQ(Progress().StartObjectIndex, 22);
    const auto stored =
        nlohmann::json::parse(engine::PlayerPrefs::GetString("special_week_user_data", ""));
    EXPECT_EQ(stored.value("CurrentProgressLevel", -1), 1);
    EXPECT_EQ(stored.value("StartObjectIndex", -1), 22);
    // The board of game 1: its map, triples and time; past the maps the fallbacks.
    const auto map = mode->GetMapMetatDataByLevel(0);
    EXPECT_EQ(map.at("type"), "pyramid2");
    EXPECT_EQ(map.at("row"), "5");
    EXPECT_EQ(mode->GetTimeByLevel(0), 101);
    Progress().CurrentProgressLevel = 21;
    EXPECT_TRUE(mode->GetMapMetatDataByLevel(0).empty());
    EXPECT_EQ(mode->GetObjectCountByLevel(0), 10);
    EXPECT_EQ(mode->GetTimeByLevel(0), 600);
    EXPECT_FALSE(mode->HasSaveGame());
}

// The playing time counts whole seconds left, as the main mode does: 103 s with 43.5 s left is 60.
TEST_F(SpecialWeekModeTest, LevelEndPlayingTimeCountsTheWholeSecondsLeft) {
    auto* runner = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    LevelScene::WireLevelFlow(*runner, runner->GameModeController.get(),
                              engine::GameObject::Create("Clock")->AddComponent<ClockController>());
    TrackingManager::instance();
    Step(3);  // the analytics back ends start
    struct Case {
        int progress;
        float left;
        int playing, remaining;
    };
    for (const Case c : {Case{0, 43.5f, 60, 43}, Case{3, 43.5f, 60, 43}, Case{3, 43.0f, 60, 43},
                         Case{3, 0.9f, 103, 0}}) {
        SCOPED_TRACE(c.progress * 1000 + c.left);
        Progress().CurrentProgressLevel = c.progress;
        runner->Clock().GetClockController()->RemainTime(c.left);
        mode->TrackLevelEnd(true, "");
        const auto records = sdk::AnalyticsJournal::RecordsOf("general");
        ASSERT_FALSE(records.empty());
        ASSERT_EQ(records.back().name, "level_end");
        const auto& p = records.back().params;
        EXPECT_EQ(std::get<int64_t>(p.at("playing_time")), c.playing);
        EXPECT_EQ(std::get<int64_t>(p.at("remaining_time")), c.remaining);
    }
}

TEST_F(SpecialWeekModeTest, NextContinuesWithinAWeekLevelAndGoesHomeAfterIt) {
    struct Case {
        int progressAfterWin;
        bool open;
        bool home;
    };
    // Day 0 unlocks games 0 to 2.
    const Case cases[] = {{1, true, false}, {2, true, false}, {3, true, true}, {1, false, true}};
    for (const auto& c : cases) {
        Progress().CurrentProgressLevel = c.progressAfterWin;
        manager->_needToShow = false;
        manager->_masterData->_days = c.open ? 10 : -1;
        ClearLog();
        mode->StateClearOnNextButtonClicked();
        Step(2);
        EXPECT_EQ(manager->_needToShow, c.home) << c.progressAfterWin;
        // Within the week the next game starts (this fixture has no level runner to start it).
        EXPECT_EQ(Logged("no level runner; the next game does not start"), !c.home)
            << c.progressAfterWin;
    }
}

TEST_F(SpecialWeekModeTest, TitleAndLevelTextOfTheWeek) {
    Progress().CurrentProgressLevel = 4;
    EXPECT_EQ(mode->GetLevelTitleString(0), "Autumn Treasure");
    EXPECT_EQ(mode->GetLevelString(0), "2");
    manager->_masterData->_specialWeekString = "XMAS";
    EXPECT_EQ(mode->GetLevelTitleString(0), "Xmas");
    manager->_masterData->_specialWeekString = "summer";
    EXPECT_EQ(mode->GetLevelTitleString(0), "Unknow");
}

}  // namespace
