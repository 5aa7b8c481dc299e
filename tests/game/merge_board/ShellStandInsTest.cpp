#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "support/EngineFixture.h"

namespace {

class ShellStandInsTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<SoSystem::IntegerVariable> Int(int value) {
        auto v = std::make_shared<SoSystem::IntegerVariable>();
        v->SetValueWithoutNotify(value);
        return v;
    }
};

constexpr const char* kFull =
    R"({"boardsize":[8,10],"capacity_cost":[5,2],"crossbreed_cost":[10,5,50],)"
    R"("regen":120,"gem_convert":[10,5,50],"reward_energy":30,"mission":[[10,1],[20,2]],)"
    R"("bonus":[100,10,50],"dailyMissionCap":5,"level_unlock":0,"energy_per_level":4})";

TEST_F(ShellStandInsTest, TheRemoteTuningResizesLevelTwoAndSetsTheEnergyValues) {
    auto* fetcher =
        engine::GameObject::Create("Fetcher")->AddComponent<MergeGame::RemoteConfigsFetcher>();
    fetcher->_boardDescriptionList = std::make_shared<MergeGame::Board::BoardDescriptionList>();
    fetcher->_boardDescriptionList->_boards.resize(2);
    fetcher->_greenHeartGenCooldown = Int(0);
    fetcher->_energyGemCost = Int(0);
    fetcher->_energyGemExtraCost = Int(0);
    fetcher->_energyGemCostCap = Int(0);
    fetcher->_energyGemGain = Int(0);
    fetcher->_energyAdGain = Int(0);
    fetcher->_unlockVeradEvezuLevel = Int(15);
    fetcher->_energyPerYorlanLevel = Int(0);
    fetcher->_rewardConfigs = std::make_shared<MergeGame::RewardConfigs>();
    ASSERT_TRUE(fetcher->ParseJsonConfig(kFull));
    // "mission" [[10,1],[20,2]]: a coin pair per level; "bonus" the grand reward.
    const auto& rewards = *fetcher->_rewardConfigs;
    EXPECT_EQ(rewards.GetReward(1).second, (std::vector<MergeGame::Vector2Int>{{20, 2}}));
    EXPECT_TRUE(rewards.GetReward(1).first.empty());
    EXPECT_EQ(rewards.GoalItemLevelRange(), (MergeGame::Vector2Int{1, 1}));
    EXPECT_EQ(rewards.GetDailyMissionReward().second, (std::vector<int32_t>{100, 10, 50}));
    EXPECT_TRUE(rewards.GetDailyMissionReward().first.empty());
    EXPECT_EQ(rewards.DailyMissionCap(), 5);
    const auto& board = fetcher->_boardDescriptionList->_boards[1];
    EXPECT_EQ(board.Space(), 80);
    EXPECT_EQ(board.configBlockerCount, 50);  // "blocker" missing
    EXPECT_EQ(fetcher->_greenHeartGenCooldown->Value(), 120);
    EXPECT_EQ(fetcher->_energyGemCost->Value(), 10);
    EXPECT_EQ(fetcher->_energyGemExtraCost->Value(), 5);
    EXPECT_EQ(fetcher->_energyGemCostCap->Value(), 50);
    EXPECT_EQ(fetcher->_energyGemGain->Value(), 100);
    EXPECT_EQ(fetcher->_energyAdGain->Value(), 30);
    EXPECT_EQ(fetcher->_unlockVeradEvezuLevel->Value(), 15);  // 0 keeps the scene's level
    EXPECT_EQ(fetcher->_energyPerYorlanLevel->Value(), 4);
    EXPECT_TRUE(MergeGame::RemoteConfigsFetcher::FinishFetching());
}

TEST_F(ShellStandInsTest, ABrokenTuningStopsWhereItBreaks) {
    struct Case {
        const char* what;
        std::string json;
        int cooldownAfter;
    } cases[] = {
        {"not JSON", "{", 0},
        {"no board size", R"({"regen":120})", 0},
        {"a board too large", R"({"boardsize":[100000,100000],"regen":120})", 0},
        {"short gem prices",
         R"({"boardsize":[8,10],"capacity_cost":[5,2],)"
         R"("crossbreed_cost":[1,2,3],"regen":120,"gem_convert":[10]})",
         120},
        {"a short mission",
         R"({"boardsize":[8,10],"capacity_cost":[5,2],)"
         R"("crossbreed_cost":[1,2,3],"regen":7,"gem_convert":[1,2,3],)"
         R"("mission":[[1]]})",
         7},
        {"a mission beyond 32 bits",
         R"({"boardsize":[8,10],"capacity_cost":[5,2],)"
         R"("crossbreed_cost":[1,2,3],"regen":7,"gem_convert":[1,2,3],)"
         R"("mission":[[1,4294967296]],"bonus":[1,2,3]})",
         7},
        {"a short bonus",
         R"({"boardsize":[8,10],"capacity_cost":[5,2],)"
         R"("crossbreed_cost":[1,2,3],"regen":7,"gem_convert":[1,2,3],)"
         R"("mission":[[1,2]],"bonus":[1,2]})",
         7},
        {"a cap past the day's missions",
         R"({"boardsize":[8,10],"capacity_cost":[5,2],)"
         R"("crossbreed_cost":[1,2,3],"regen":7,"gem_convert":[1,2,3],)"
         R"("mission":[[1,2]],"bonus":[1,2,3],"dailyMissionCap":2000000000})",
         7},
    };
    for (const auto& c : cases) {
        MergeGame::RemoteConfigsFetcher fetcher;
        fetcher._greenHeartGenCooldown = Int(0);
        fetcher._boardDescriptionList = std::make_shared<MergeGame::Board::BoardDescriptionList>();
        fetcher._boardDescriptionList->_boards.resize(2);
        fetcher._rewardConfigs = std::make_shared<MergeGame::RewardConfigs>();
        EXPECT_FALSE(fetcher.ParseJsonConfig(c.json)) << c.what;
        EXPECT_EQ(fetcher._rewardConfigs->GetDailyMissionReward().second, std::vector<int32_t>{})
            << c.what;
        EXPECT_EQ(fetcher._greenHeartGenCooldown->Value(), c.cooldownAfter) << c.what;
        EXPECT_EQ(fetcher._boardDescriptionList->_boards[1].Space() == 80, c.cooldownAfter != 0)
            << c.what;
    }
    EXPECT_FALSE(MergeGame::RemoteConfigsFetcher::FinishFetching());
}

TEST_F(ShellStandInsTest, CloudCallsFailOnALaterFrame) {
    MainThreadDispatcher::instance();  // the game scene has one from its start
    MergeGame::Cloud::FireStoreWrapper::Instance().Active();
    int answers = 0;
    bool okSeen = true;
    MergeGame::Cloud::FireStoreWrapper::ReadDocument(
        "UserFlower", "me",
        [&](bool ok, std::optional<engine::JsonValue> record, const std::string&) {
            ++answers;
            okSeen = ok || record.has_value();
        });
    EXPECT_EQ(answers, 0);
    Step(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(okSeen);
}

}  // namespace
