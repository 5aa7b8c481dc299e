#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/mission_pass/MissionPassConfig.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"
#include "support/EngineFixture.h"

namespace {

std::string Track(const std::string& checkpoint) {
    return R"({"checkpoints":[{"checkpoint":{"missions":["L,0"],"free":["C,1"],"vip":["H,1"]}},{"checkpoint":)" +
           checkpoint + "}]}";
}

class MissionPassConfigTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MissionPassConfig::RewardListType() = MissionPassEnums::RewardListType::Both;
    }
};

TEST_F(MissionPassConfigTest, MissionsMustBeALevelOrACollectTextInItsPattern) {
    struct Case {
        const char* mission;
        bool valid;
    } cases[] = {
        {"L,0", true},
        {"C,10,Star", true},
        {"L,2147483647", true},
        {"L,-1", false},
        {"L,", false},
        {"L,5,Star", false},
        {"X,5", false},
        {"C,10", false},
        {"C,10,Star_1", false},
        {"C,10,Abcdefghijklmnopqrstu", false},  // a 21-character kind
        {"L,123456789012345678901", false},     // a 21-digit target
        // A target beyond int would read as 0 and complete at once.
        {"L,2147483648", false},
        {"C,99999999999,Star", false},
    };
    for (const auto& c : cases) {
        const std::string track = Track(std::string(R"({"missions":[")") + c.mission +
                                        R"("],"free":["C,5"],"vip":["H,1"]})");
        EXPECT_EQ(MissionPassConfig::VerifyConfig(track), c.valid) << c.mission;
    }
}

TEST_F(MissionPassConfigTest, TheTrackAndItsRewardArrays) {
    struct Case {
        const char* what;
        std::string text;
        bool valid;
    } cases[] = {
        {"free and vip", Track(R"({"missions":["L,3"],"free":["C,50"],"vip":["F,1","C,100"]})"),
         true},
        {"no free", Track(R"({"missions":["C,20,Star"],"vip":["F,1"]})"), true},
        {"an empty free", Track(R"({"missions":["L,3"],"free":[],"vip":["H,1"]})"), false},
        {"vip as one text", Track(R"({"missions":["L,3"],"free":["C,5"],"vip":"H,1"})"), false},
        {"a reward of 0", Track(R"({"missions":["L,3"],"free":["Chest1,0"]})"), true},
        {"a reward without quantity", Track(R"({"missions":["L,3"],"free":["C"]})"), false},
        {"no missions", Track(R"({"free":["C,5"]})"), false},
        {"missions empty", Track(R"({"missions":[]})"), false},
        {"no checkpoints", R"({"checkpoints":[]})", false},
        {"an element without a checkpoint", R"({"checkpoints":[{"x":1}]})", true},
        {"not JSON", R"({"checkpoints":[)", false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissionPassConfig::VerifyConfig(c.text), c.valid) << c.what;
}

TEST_F(MissionPassConfigTest, OnlyTheChosenRewardSidesAreChecked) {
    const std::string badVip = Track(R"({"missions":["L,3"],"free":["C,5"],"vip":[]})");
    const std::string badFree = Track(R"({"missions":["L,3"],"free":[],"vip":["H,1"]})");
    using K = MissionPassEnums::RewardListType;
    struct Case {
        K kind;
        bool vipPasses, freePasses;
    } cases[] = {{K::FreeOnly, true, false}, {K::VipOnly, false, true}, {K::Both, false, false}};
    for (const auto& c : cases) {
        MissionPassConfig::RewardListType() = c.kind;
        EXPECT_EQ(MissionPassConfig::VerifyConfig(badVip), c.vipPasses);
        EXPECT_EQ(MissionPassConfig::VerifyConfig(badFree), c.freePasses);
    }
}

TEST_F(MissionPassConfigTest, TheTuningTextsFillTheirPlaceholders) {
    const MissionPassConfigData data;
    EXPECT_EQ(data.GetTextCompleteAllCheckPoint(),
              "Complete all stages to unlock <color=#FFD61F>Bonus Bank</color>!");
    EXPECT_EQ(
        data.GetTextBonusBankBenefit(),
        "Complete all X1 Mission Pass stages to unlock the <color=#FFD61F>Bonus Bank</color> and "
        "earn X2 gold for every X3 levels passed until the events ends.");
    ASSERT_EQ(data.BonusBankRewards.size(), 1u);
    EXPECT_EQ(data.BonusBankRewards[0].RewardType->AbbreviationName, "C");
    EXPECT_EQ(data.BonusBankRewards[0].Quantity, 2000);
}

TEST_F(MissionPassConfigTest, AnOldSettingsRecordMovesToTheEventStore) {
    engine::PlayerPrefs::SetString("old", "{\"a\":1}");
    MissionPassDataMigration::CheckToMigrate("new", "old");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("old"));
    EXPECT_EQ(GameEventPrefsManager::Prefs_GetString(GameEventConstant::MISSION_PASS->Id, "new"),
              "{\"a\":1}");
}

class MissionPassProgressTest : public testing_support::EngineFixture {
protected:
    MissionPassUserProgress Record() {
        MissionPassUserProgress p("track", 15);
        p.SetPrefsEventKey(MissionPassConfigData().PrefsKeyUserProgress);
        return p;
    }
};

TEST_F(MissionPassProgressTest, PendingProgressCountsPerKindAndItem) {
    auto p = Record();
    p.CountTempData(MissionType::Level, 1, "");
    p.CountTempData(MissionType::Level, 1, "");
    p.CountTempData(MissionType::Collect, 4, "Star");
    ASSERT_EQ(p.tempData.size(), 2u);
    EXPECT_EQ(p.GetTempMissionData(MissionType::Level, ""), 2);
    EXPECT_EQ(p.GetTempMissionData(MissionType::Collect, "Star"), 4);
    EXPECT_EQ(p.GetTempMissionData(MissionType::None, ""), 0);
    EXPECT_TRUE(p.AnyTempMissionData());

    p.CountTempData(MissionType::Collect, 3, "Moon");
    struct Case {
        MissionType type;
        int take;
        const char* item;
        int answer;
        int left;
    } cases[] = {
        {MissionType::Collect, 5, "Moon", -2, 0},
        {MissionType::Level, 1, "", 1, 1},
        {MissionType::Collect, 1, "Sun", std::numeric_limits<int>::min(), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.SubtractMissionData(c.type, c.take, c.item), c.answer) << c.item;
        if (c.left >= 0) {
            EXPECT_EQ(p.GetTempMissionData(c.type, c.item), c.left) << c.item;
        }
    }
    // Every change was saved.
    const auto stored = p.LoadData();
    EXPECT_EQ(stored.tempData, p.tempData);
}

TEST_F(MissionPassProgressTest, TheRecordReadsBackFieldByField) {
    auto p = Record();
    p.currentSeason = 3;
    p.openCount = 2;
    p.isActivePass = true;
    p.eventKey = "PassA";
    p.checkPoints = {{MetaLayer::MissionPass::Data::RewardData(false, false),
                      MetaLayer::MissionPass::Data::RewardData(true, true),
                      {3, 1},
                      true},
                     {std::nullopt, MetaLayer::MissionPass::Data::RewardData(), {0}, false}};
    p.SetCurrentCheckPoint(1);
    EXPECT_TRUE(p.HasData());
    const auto back = p.LoadData();
    EXPECT_EQ(back.checkPoints, p.checkPoints);
    EXPECT_EQ(back.currentSeason, 3);
    EXPECT_EQ(back.openCount, 2);
    EXPECT_TRUE(back.isActivePass);
    EXPECT_EQ(back.currentCheckPoint, 1);
    EXPECT_EQ(back.levelNeedPassToClaimBonusBank, 15);
    EXPECT_EQ(back.eventKey, "PassA");
    EXPECT_EQ(p.ToJson().find("\"rawData\""), 1u) << "fields in order, rawData first";
    EXPECT_FALSE(p.IsCompleteAllCheckPoint()) << "passes over the missing free state";
    p.checkPoints[0].rewardDataFree->isUnlocked = true;
    EXPECT_TRUE(p.IsCompleteAllCheckPoint());
    EXPECT_EQ(p.GetCheckPoint(2), nullptr);
    EXPECT_EQ(p.GetCheckPoint(-1), nullptr);
    p.DeleteData();
    EXPECT_FALSE(p.HasData());
    EXPECT_FALSE(p.isActivePass);
    EXPECT_FALSE(MissionPassUserProgress::FromJson("not json").has_value());
}

TEST_F(MissionPassProgressTest, TheBonusBankFillsToItsCap) {
    auto p = Record();
    p.bonusBankLevel = 13;
    p.IncreaseBonusBankLevel(4);
    EXPECT_EQ(p.bonusBankLevel, 15);
    p.ResetBonusBankLevel();
    EXPECT_EQ(p.LoadData().bonusBankLevel, 0);
}

TEST_F(MissionPassProgressTest, TheStepVariantCollectsUpToItsMaximum) {
    struct Case {
        const char* what;
        int collected, remaining, shown, add, times;
        int remainingAfter;
        bool complete;
    } cases[] = {
        {"past the maximum", 4900, 0, 0, 2, 1, 0, false},
        {"just inside it", 4800, 0, 0, 2, 1, 2, false},
        {"500 levels one by one", 0, 0, 0, 1, 500, 500, false},
        {"the 501st completes the last step", 0, 0, 0, 1, 501, 10, true},
    };
    for (const auto& c : cases) {
        auto p = Record();
        p.InitDataForBonusBankRewardPerStep();
        ASSERT_TRUE(p.BonusBankData.has_value());
        p.BonusBankData->ProgressBonusBankCollectedCount = c.collected;
        p.BonusBankData->RemainingToLevelCount = c.remaining;
        p.BonusBankData->ProgressLevelCount = c.shown;
        for (int i = 0; i < c.times; ++i) p.OnTriggerSetDataIncreaseProgress(c.add);
        EXPECT_EQ(p.BonusBankData->RemainingToLevelCount, c.remainingAfter) << c.what;
        EXPECT_EQ(p.BonusBankData->IsCompletedBonusBankLevelProgress, c.complete) << c.what;
        if (c.remainingAfter) {
            EXPECT_EQ(p.LoadCurrentBonusBankData().RemainingToLevelCount, c.remainingAfter)
                << c.what;
        }
        p.DeleteBonusBankRewardPerStepData();
    }
}

// The installed pass event answers its tuning, as the host bindings do.
class TuningOnlyEvent : public IMissionPassGameEvent {
public:
    MissionPassConfigData tuning;
    QVXGameEvent::GameEvent* GetGameEvent() override { return nullptr; }
    void CheckAvailable() override {}
    bool CheckAutoShow(int) override { return false; }
    void RefreshData() override {}
    bool Initialized() override { return true; }
    bool AnyClaimableGift(int) override { return false; }
    void IncreaseProgress(int) override {}
    void UpdateUIButtonMissionPass() override {}
    void SetActiveButtonMissionPass(bool) override {}
    std::string GetVariantTemplatePath(const std::string&) override { return {}; }
    std::string GetConfigFilePath(const std::string&) override { return {}; }
    const MissionPassConfigData* GetConfigData() override { return &tuning; }
    int GetOpenCount() override { return 0; }
    void IncreaseOpenCount() override {}
};

TEST_F(MissionPassProgressTest, RemainingLevelsGiveBackWhatAStepOfTheTuningUsed) {
    struct Case {
        int levelPerStep;  // 0: nothing installed, the built-in 10 applies
        int remaining, shown, result;
    } cases[] = {{10, 4, 8, 2}, {10, 1, 8, 0}, {5, 4, 8, 7}, {0, 4, 8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelPerStep);
        auto event = std::make_shared<TuningOnlyEvent>();
        event->tuning.BonusBankLevelPerStep = c.levelPerStep;
        MissionPassGameEventManager::Init(c.levelPerStep ? event : nullptr);
        BonusBankProgressData d;
        d.RemainingToLevelCount = c.remaining;
        d.ProgressLevelCount = c.shown;
        d.ResetRemainingCount();
        EXPECT_EQ(d.RemainingToLevelCount, c.result);
    }
}

}  // namespace
