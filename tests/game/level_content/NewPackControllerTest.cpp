// Tile-pack unlocking: requirements per step, the unlock steps, pending packs, the last pack.
#include <gtest/gtest.h>

#include "LevelContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/SpecialEventPackManager.h"
#include "game/level/play/runner/GameManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {
using level_content_test::LevelContentFixture;
using NPC = NewPackController;

class NewPackControllerTest : public LevelContentFixture {
protected:
    static void State(int a, int b, int progress) {
        NPC::SetTotalPackUnlocked(a);
        NPC::SetTotalObjectUnlocked(b);
        NPC::SetLevelProgressUnlockPack(progress);
    }
    static size_t OutOfPackSent() {
        size_t n = 0;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            n += r.name == "OutOfPack";
        return n;
    }
};

TEST_F(NewPackControllerTest, PackTableHas133RowsOfFour) {
    const auto& rows = NPC::PackDetails();
    ASSERT_EQ(rows.size(), 133u);
    EXPECT_EQ(rows[0].first, "Pack01");
    EXPECT_EQ(rows[98].first, "Pack99");
    EXPECT_EQ(rows[99].first, "Pack100");
    EXPECT_EQ(rows[132].first, "Pack133");
    for (const auto& r : rows) EXPECT_EQ(r.second, 4);
}

TEST_F(NewPackControllerTest, WinsRequiredPerStep) {
    struct Case {
        int a, b, wins;
    };
    const Case cases[] = {
        {0, 0, 2},
        {1, 0, 3},
        {2, 0, 5},
        {3, 0, 10},
        {4, 0, 2},
        {4, 1, 3},
        {4, 2, 2},
        {4, 3, 3},
        {19, 1, 3},
        {20, 0, 5},
        {20, 3, 5},
        {132, 2, 5},
        // Beyond the table (a cloud pull may store anything): still a sound requirement.
        {133, 0, 5},
        {500, 7, 5},
        {-3, 0, 2},
        {10, 4, 3},
        {10, 9, 3},
        {10, -2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
        State(c.a, c.b, 0);
        EXPECT_EQ(NPC::LevelsToUnlockNewObject(), c.wins);
    }
}

TEST_F(NewPackControllerTest, UnlockSteps) {
    struct Case {
        int a, b;
        int aAfter, bAfter;
        bool storesLevel;
    };
    const Case cases[] = {
        {0, 0, 1, 0, true},                         // whole pack
        {3, 0, 4, 0, true},   {4, 0, 4, 1, false},  // first tile type of Pack05
        {4, 2, 4, 3, false},  {4, 3, 5, 0, true},   // the last type completes the pack
        {40, 3, 41, 0, true},
    };
    GameData::ForceUpdateLevel(30);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
        engine::PlayerPrefs::DeleteKey(NPC::nearestLevelUnlockPackKey);
        State(c.a, c.b, 7);
        NPC::IncreaseTotalObjectUnlocked();
        EXPECT_EQ(NPC::GetTotalPackUnlocked(), c.aAfter);
        EXPECT_EQ(NPC::GetTotalObjectUnlocked(), c.bAfter);
        EXPECT_EQ(NPC::GetLevelProgressUnlockPack(), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(NPC::nearestLevelUnlockPackKey, -10),
                  c.storesLevel ? 30 : -10);
    }
}

// The unlock comes after a win has moved the store's count on; it records the level that was won,
// which the runner still holds, so the pack stops being pending eleven levels after that one.
TEST_F(NewPackControllerTest, AnUnlockRecordsTheLevelJustWon) {
    // As the app does before any scene: the store asks the runner for its level.
    GameScenes::ConnectAppServices();
    auto* runner = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    RunnerProbe(runner).SetLevel(29);
    GameData::ForceUpdateLevel(30);
    State(0, 0, 2);
    NPC::IncreaseTotalObjectUnlocked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(NPC::nearestLevelUnlockPackKey, -10), 29);
    EXPECT_TRUE(NPC::NeedPackObjectInLevel(39));
    EXPECT_FALSE(NPC::NeedPackObjectInLevel(40));
}

TEST_F(NewPackControllerTest, ANewPlayerUnlocksTheFirstPackAfterTwoWins) {
    NPC::IncreaseLevelProgressUnlockPack();
    EXPECT_LT(NPC::GetLevelProgressUnlockPack(), NPC::LevelsToUnlockNewObject());
    NPC::IncreaseLevelProgressUnlockPack();
    ASSERT_EQ(NPC::GetLevelProgressUnlockPack(), NPC::LevelsToUnlockNewObject());
    NPC::IncreaseTotalObjectUnlocked();
    EXPECT_EQ(NPC::GetTotalPackUnlocked(), 1);
    EXPECT_EQ(NPC::GetTotalObjectUnlocked(), 0);
    EXPECT_EQ(NPC::GetLevelProgressUnlockPack(), 0);
    EXPECT_EQ(NPC::LevelsToUnlockNewObject(), 3);
}

TEST_F(NewPackControllerTest, UnlockingTheLastPackSendsOutOfPackOnce) {
    TrackingManager::instance();
    Step(2);
    State(132, 3, 5);
    ASSERT_TRUE(NPC::HasObjectToUnlock());
    NPC::IncreaseTotalObjectUnlocked();
    EXPECT_EQ(NPC::GetTotalPackUnlocked(), 133);
    EXPECT_FALSE(NPC::HasObjectToUnlock());
    EXPECT_EQ(OutOfPackSent(), 1u);
    // A stray further step neither reads past the table nor sends again.
    NPC::IncreaseTotalObjectUnlocked();
    NPC::IncreaseTotalPackUnlocked();
    EXPECT_EQ(NPC::GetTotalPackUnlocked(), 133);
    EXPECT_EQ(OutOfPackSent(), 1u);
}

TEST_F(NewPackControllerTest, EarlierPacksDoNotSendOutOfPack) {
    TrackingManager::instance();
    Step(2);
    State(131, 3, 5);
    NPC::IncreaseTotalObjectUnlocked();
    EXPECT_EQ(NPC::GetTotalPackUnlocked(), 132);
    EXPECT_EQ(OutOfPackSent(), 0u);
}

TEST_F(NewPackControllerTest, PendingPacksStayForTenLevels) {
    NPC::OnPackUnlock(30);
    NPC::SetTotalObjectUnlocked(0);
    EXPECT_TRUE(NPC::NeedPackObjectInLevel(40));
    EXPECT_FALSE(NPC::NeedPackObjectInLevel(41));
    NPC::SetTotalObjectUnlocked(1);
    EXPECT_TRUE(NPC::NeedPackObjectInLevel(400));
    engine::PlayerPrefs::DeleteKey(NPC::nearestLevelUnlockPackKey);
    NPC::SetTotalObjectUnlocked(0);
    EXPECT_TRUE(NPC::NeedPackObjectInLevel(0));  // -10 when never unlocked
    EXPECT_FALSE(NPC::NeedPackObjectInLevel(1));
}

TEST_F(NewPackControllerTest, UnlockedPacksAndDeviceDataDeletion) {
    State(3, 0, 2);
    EXPECT_TRUE(NPC::HaveUnlockedPack("Pack03"));
    EXPECT_FALSE(NPC::HaveUnlockedPack("Pack04"));
    EXPECT_TRUE(NPC::HaveUnlockedPack("Pack00"));
    EXPECT_TRUE(NPC::HaveUnlockedPack("SpecialWeek"));

    NPC::OnPackUnlock(12);
    NPC::DeleteDeviceData();
    EXPECT_EQ(NPC::GetTotalPackUnlocked(), 0);
    EXPECT_EQ(NPC::GetLevelProgressUnlockPack(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(NPC::totalPackUnlockKey));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(NPC::nearestLevelUnlockPackKey, -10), 12);
}

TEST_F(NewPackControllerTest, SpecialEventRecordsAttendUntilTheirEndDate) {
    // The fixture's clock starts at 2027-01-01 09:00 UTC.
    engine::DateTime end = engine::DateTime::Now().AddSeconds(5);
    SpecialEventPackManager::SetEvent("Halloween", end.ToString("G") + ",extra");
    EXPECT_TRUE(SpecialEventPackManager::IsUnlockedSpecialEventPack("Halloween"));
    EXPECT_TRUE(SpecialEventPackManager::IsAttendingEvent("Halloween"));
    StepSeconds(6);
    EXPECT_FALSE(SpecialEventPackManager::IsAttendingEvent("Halloween"));

    SpecialEventPackManager::SetEvent("Broken", "soon,extra");
    EXPECT_FALSE(SpecialEventPackManager::IsAttendingEvent("Broken"));
    EXPECT_EQ(SpecialEventPackManager::GetEndDate("soon"), engine::DateTime::MinValue());
    SpecialEventPackManager::DeleteSpecialEventPack("Broken");
    EXPECT_FALSE(SpecialEventPackManager::IsUnlockedSpecialEventPack("Broken"));
    EXPECT_FALSE(SpecialEventPackManager::IsAttendingEvent("Missing"));
}

}  // namespace
