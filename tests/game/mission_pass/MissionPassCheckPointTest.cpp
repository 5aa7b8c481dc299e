/*
 * Checks a season track from JSON text to paid-out rewards: parsing of missions and rewards, the
 * joining of a track with the player's stored record, completion tracking, and the payout once a
 * season has ended. Track text made by small builder functions goes through Open, which installs a
 * manager, makes sure a record exists and joins the two; tests then change the record or the
 * missions and compare the live record with what LoadData reads back. The managers are reached
 * through static fronts, so SetUp installs the reward list and analytics before a track is opened.
 * Later tests cover the fronts, reward lists, tracking names and the pass clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "support/EngineFixture.h"

namespace {

using MetaLayer::MissionPass::RewardData;

// The pass's own reward kind list behind the reward kind front, as the host's list would be.
class ListedRewardTypes : public IRewardTypeManager {
public:
    // Built afresh with each instance, so every test that runs SetUp gets its own copy of the
    // built-in kinds.
    MetaLayer::MissionPass::RewardTypeManager list{
        MetaLayer::MissionPass::RewardTypeManager::BuiltInList()};
    std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeByName(
        const std::string& abbreviation) override {
        return list.GetRewardType(abbreviation);
    }
    std::optional<MetaLayer::MissionPass::RewardType> GetRewardTypeBySpriteName(
        const std::string&) override {
        return std::nullopt;
    }
    std::map<std::string, const engine::Sprite*> GetRewardTypes() override { return {}; }
    std::string GetSign(const std::string& abbreviation) override {
        return list.GetSign(abbreviation);
    }
    const engine::Sprite* GetSprite(const std::string&) override { return nullptr; }
};

// Keeps the reported checkpoint indices in call order, so a checkpoint reported twice would show
// up as a repeated number.
class CountingAnalytics : public IAnalyticService {
public:
    std::vector<int> completed;
    void TrackEventFinishMissionPass() override {}
    void TrackEventCompleteCheckPoint(int index) override { completed.push_back(index); }
    void TrackOpenDeepLink() override {}
};

// The arguments are pasted in as raw JSON and must bring their own brackets. That lets a test pass
// a bare string such as "L,1" where an array belongs and so build a malformed checkpoint.
std::string Point(const std::string& missions, const std::string& free = R"(["C,50"])",
                  const std::string& vip = R"(["H,1"])") {
    return R"({"checkpoint":{"missions":)" + missions + R"(,"free":)" + free + R"(,"vip":)" + vip +
           "}}";
}

// Joins finished checkpoint objects with commas. An empty vector gives {"checkpoints":[]}, which
// still parses as JSON.
std::string TrackOf(const std::vector<std::string>& points) {
    std::string text = R"({"checkpoints":[)";
    for (size_t i = 0; i < points.size(); ++i) text += (i ? "," : "") + points[i];
    return text + "]}";
}

// Checkpoint 0 "L,0", then one "L,n" checkpoint per entry.
std::string LevelTrack(const std::vector<int>& levels) {
    // LevelTrack({2,5}) gives three checkpoints: "L,0" with the default C,50, then "L,2" with C,20
    // and "L,5" with C,50. The VIP side is H,1 throughout, so expected payouts can be worked out
    // from the level numbers.
    std::vector<std::string> points{Point(R"(["L,0"])")};
    for (int n : levels)
        points.push_back(Point(R"(["L,)" + std::to_string(n) + R"("])",
                               R"(["C,)" + std::to_string(10 * n) + R"("])"));
    return TrackOf(points);
}

class MissionPassCheckPointTest : public testing_support::EngineFixture {
protected:
    // Held by the fixture as well as handed to the analytics front, so a test can read the
    // reported indices afterwards.
    std::shared_ptr<CountingAnalytics> analytics = std::make_shared<CountingAnalytics>();

    void SetUp() override {
        EngineFixture::SetUp();
        MissionPassConfig::RewardListType() = MissionPassEnums::RewardListType::Both;
        // With no list installed even "C,5" reads with no kind, so this has to come before any
        // test reads rewards.
        MissionPassRewardTypeManager::Init(std::make_shared<ListedRewardTypes>());
        AnalyticServiceManager::Init(analytics);
    }

    // A manager for the track, joined with the stored record as the pass event does it.
    std::shared_ptr<MissionPassCheckPointManager> Open(const std::string& track) {
        // The order matters: the manager is installed first, then a record is made if there is
        // none, and only then are the two joined. Opening a second track in one test keeps the
        // record of the first, which is how the tests replay a changed track.
        auto manager = std::make_shared<MissionPassCheckPointManager>(
            engine::JsonNode::Parse(track), std::make_shared<MissionPassConfigData>());
        MissionPassGameEventDataManager::SetCheckPointManager(manager);
        if (!MissionPassGameEventDataManager::UserProgress()) {
            auto probe = std::make_shared<MissionPassUserProgress>();
            // The record gets its storage key before the join, because the join already saves it.
            probe->SetPrefsEventKey(MissionPassConfigData().PrefsKeyUserProgress);
            MissionPassGameEventDataManager::SetUserProgress(probe);
        }
        // A track that failed to parse is not joined, so the record stays as it was and the caller
        // gets the uninitialised manager back.
        if (manager->IsInitialized()) manager->InitDataCheckPoint(track);
        return manager;
    }

    // Needs an earlier Open, since the pointer is followed without a check. Fetch the record again
    // after a further Open instead of relying on an old reference.
    MissionPassUserProgress& Record() { return *MissionPassGameEventDataManager::UserProgress(); }
};

TEST_F(MissionPassCheckPointTest, MissionsCountUpToTheirTargetsByKind) {
    MissionPassMission missions(engine::JsonNode::Parse(R"(["L,3","C,5,Star","C,2,Leaf"])"));
    ASSERT_TRUE(missions.IsInitialized());
    // The target is the sum over all missions: 3 levels + 5 stars + 2 leaves = 10.
    EXPECT_EQ(missions.GetTarget(), 10);
    missions.DoMission(MissionAction{MissionType::Collect, "Star", 9});
    // A level action counts as one level even though its amount is 0, and the empty action after
    // it adds nothing.
    missions.DoMission(MissionAction{MissionType::Level, "", 0});
    missions.DoMission(std::nullopt);
    EXPECT_EQ(missions.GetProgress(), 6);  // 1 level, 5 stars (capped), no leaf
    EXPECT_FALSE(missions.IsComplete());
    EXPECT_EQ(missions.ToString(), "(Progress:6, Target:10)");

    // A bad mission fails the list but the good ones stay.
    MissionPassMission mixed(engine::JsonNode::Parse(R"(["L,3","X,1","C,4"])"));
    // One of the three entries is kept, so a non-empty mission list does not prove that the list
    // was read well; IsInitialized has to be asked.
    EXPECT_FALSE(mixed.IsInitialized());
    EXPECT_EQ(mixed.GetMissionList().size(), 1u);
    EXPECT_FALSE(MissionPassMission(engine::JsonNode::Parse("[]")).IsInitialized());
}

TEST_F(MissionPassCheckPointTest, RewardLinesReadTheirKindAndQuantity) {
    MissionPassReward chest(
        engine::JsonNode::Parse(R"(["C,50","Chest2,1","Nope,3","H,99999999999"])"));
    const auto& lines = chest.GetRewards();
    // All four lines are kept, including the one of unknown kind and the one whose number does not
    // fit, so indices still match the JSON.
    ASSERT_EQ(lines.size(), 4u);
    // One chest line among the others is enough to make the whole reward a chest.
    EXPECT_TRUE(chest.IsChest());
    ASSERT_TRUE(lines[0].RewardType);
    EXPECT_EQ(lines[0].RewardType->RewardName, "KVRQ_MPass_Coin");
    EXPECT_EQ(lines[0].Quantity, 50);
    EXPECT_EQ(lines[1].RewardType->AbbreviationName, "Chest2");
    EXPECT_FALSE(lines[2].RewardType);  // no such kind
    EXPECT_EQ(lines[3].Quantity, 0);    // beyond int
    EXPECT_FALSE(MissionPassReward(engine::JsonNode::Parse(R"(["C,5"])")).IsChest());

    // Lines of no kind are not handed to the framework.
    const auto converted = MissionPassUtilities::ConvertToGameEventSystemReward(&lines);
    ASSERT_TRUE(converted);
    // Only the "Nope" line drops out. The H line whose quantity fell to 0 has a known kind and is
    // still passed on.
    ASSERT_EQ(converted->size(), 3u);
    EXPECT_EQ((*converted)[0], QVXGameEvent::DynamicReward::RewardData("C", 50, false, ""));
    const std::vector<RewardData> none;
    // An empty list and a null list both give no value at all, not an empty converted list.
    EXPECT_FALSE(MissionPassUtilities::ConvertToGameEventSystemReward(&none));
    EXPECT_FALSE(MissionPassUtilities::ConvertToGameEventSystemReward(nullptr));
}

TEST_F(MissionPassCheckPointTest, ATrackThatDoesNotReadLeavesTheManagerUninitialised) {
    // The count is compared only in the rows that initialise; in the others the manager gives no
    // list to count.
    struct Case {
        const char* what;
        std::string track;
        bool initialised;
        size_t count;
    } cases[] = {
        {"two checkpoints", LevelTrack({3}), true, 2},
        {"no checkpoints key", R"({"x":[]})", false, 0},
        {"no elements", R"({"checkpoints":[]})", false, 0},
        {"a bad mission", TrackOf({Point(R"(["L,0"])"), Point(R"(["Q,1"])")}), false, 1},
        {"missions not an array", TrackOf({Point(R"("L,1")")}), false, 0},
        {"vip not an array", TrackOf({Point(R"(["L,1"])", R"(["C,1"])", R"("H,1")")}), false, 0},
        {"an element without a checkpoint",
         R"({"checkpoints":[{"x":1},)" + Point(R"(["L,1"])") + "]}", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is built directly with null tuning and never joined to a record, so only the
        // parsing is under test.
        MissionPassCheckPointManager manager(engine::JsonNode::Parse(c.track), nullptr);
        EXPECT_EQ(manager.IsInitialized(), c.initialised);
        if (c.initialised) {
            ASSERT_NE(manager.GetCheckPoints(), nullptr);
            EXPECT_EQ(manager.GetCheckPoints()->size(), c.count);
        } else {
            // One malformed checkpoint withholds the whole list, even when good checkpoints came
            // before it. An element that merely lacks the checkpoint key is skipped, and the rest
            // of the track is used.
            EXPECT_EQ(manager.GetCheckPoints(), nullptr);
            EXPECT_EQ(manager.GetCheckPointByIndex(0), nullptr);
        }
    }
}

TEST_F(MissionPassCheckPointTest, ANewRecordStartsWithZerosAndAFreeFirstCheckPoint) {
    const std::string track =
        TrackOf({Point(R"(["L,0"])"), Point(R"(["L,3","C,5,Star"])"), Point(R"(["L,4"])")});
    auto manager = Open(track);
    const auto& points = Record().checkPoints;
    ASSERT_EQ(points.size(), 3u);
    // One counter for each mission of the checkpoint, here one for the levels and one for the
    // stars; their targets add up to 3 + 5 = 8.
    EXPECT_EQ(points[1].progresses, (std::vector<int>{0, 0}));
    EXPECT_EQ(manager->GetCheckPointByIndex(1)->TargetSumAndZeroList().first, 8);
    // Checkpoint 0 asks for level 0, so it is complete with no play and both its sides unlock
    // during the join.
    EXPECT_TRUE(points[0].rewardDataFree->isUnlocked);
    EXPECT_TRUE(points[0].rewardDataVip->isUnlocked);
    EXPECT_FALSE(points[1].rewardDataFree->isUnlocked);
    EXPECT_TRUE(Record().isActivePass);
    EXPECT_EQ(Record().rawData, track);
    EXPECT_TRUE(Record().HasData());  // saved

    // Checkpoint 0 is already complete, so the current one is the next in line. The index is
    // checked in the live record and in the stored copy.
    EXPECT_EQ(manager->GetCurrentCheckPoint(), manager->GetCheckPointByIndex(1));
    EXPECT_EQ(Record().currentCheckPoint, 1);
    EXPECT_EQ(Record().LoadData().currentCheckPoint, 1);
    // The free first checkpoint waits to be claimed.
    EXPECT_TRUE(manager->HasRewardToClaim());
}

TEST_F(MissionPassCheckPointTest, ALongerTrackAddsStatesAndRestartsUnfinishedProgress) {
    Open(LevelTrack({1, 2, 3, 4}));  // five checkpoints
    auto& points = Record().checkPoints;
    // The pair reads unlocked, then claimed: the free side has been taken, while the VIP side is
    // open and still waiting.
    points[1].rewardDataFree = {true, true};
    points[1].rewardDataVip = {true, false};
    // One of the two levels checkpoint 2 asks for, so this progress is unfinished when the longer
    // track arrives.
    points[2].progresses = {1};
    Record().SaveData();

    Open(LevelTrack({1, 2, 3, 4, 5, 6}));
    const auto& now = Record().checkPoints;
    // Four entries plus checkpoint 0 made five states; six entries make seven. States 5 and 6 are
    // new and start locked at zero, while the claimed flags of checkpoint 1 survive.
    ASSERT_EQ(now.size(), 7u);
    EXPECT_EQ(now[5].progresses, (std::vector<int>{0}));
    EXPECT_FALSE(now[6].rewardDataFree->isUnlocked);
    EXPECT_EQ(now[1].progresses, (std::vector<int>{1}));  // its target sum
    EXPECT_EQ(now[1].rewardDataFree, MetaLayer::MissionPass::Data::RewardData(true, true));
    EXPECT_EQ(now[2].progresses, (std::vector<int>{0}));  // starts again
    EXPECT_EQ(Record().LoadData().checkPoints.size(), 7u);
}

TEST_F(MissionPassCheckPointTest, ACompletionIsRecordedAndTrackedOnce) {
    auto manager = Open(LevelTrack({2, 5}));
    auto& mission = manager->GetCheckPointByIndex(1)->GetMission();
    // The first level makes 1 of 2: the record takes over the count, but the sides stay locked.
    // The second level reaches the target and unlocks both.
    mission.DoMission(MissionAction{MissionType::Level, "", 0});
    manager->CheckAndSaveCheckPointsList();
    EXPECT_EQ(Record().checkPoints[1].progresses, (std::vector<int>{1}));
    EXPECT_FALSE(Record().checkPoints[1].rewardDataFree->isUnlocked);
    mission.DoMission(MissionAction{MissionType::Level, "", 0});
    manager->CheckAndSaveCheckPointsList();
    // Called again with nothing changed, to show that a completed checkpoint is not reported a
    // second time.
    manager->CheckAndSaveCheckPointsList();
    EXPECT_TRUE(Record().checkPoints[1].rewardDataFree->isUnlocked);
    EXPECT_TRUE(Record().checkPoints[1].rewardDataVip->isUnlocked);
    EXPECT_EQ(analytics->completed, (std::vector<int>{0, 1}));  // checkpoint 0 is complete at 0
    // The tracked mark is stored with the record, so it is there again when the record is loaded.
    EXPECT_TRUE(Record().LoadData().checkPoints[1].isTracked);
}

TEST_F(MissionPassCheckPointTest, TheSeasonsLeftoversAreHandedOutOnceAndOnlyAfterAnOpening) {
    Open(LevelTrack({2, 5}));
    // A copy, so paying out and marking claims below leaves the installed record alone.
    MissionPassUserProgress record = Record();
    record.checkPoints[1].rewardDataFree = {true, false};
    record.checkPoints[1].rewardDataVip = {true, true};
    record.checkPoints[2].rewardDataVip = {true, false};
    const MissionPassConfigData tuning;

    // With an open count of 0 the payout gives neither list and marks nothing as claimed, though
    // AnyClaimableReward still says that rewards wait.
    auto never = MissionPassCheckPointManager::GetRewardAfterEnd(record, tuning);
    EXPECT_FALSE(never.first);
    EXPECT_FALSE(never.second);
    EXPECT_FALSE(record.checkPoints[0].rewardDataFree->isClaimed);
    EXPECT_TRUE(MissionPassCheckPointManager::AnyClaimableReward(record, tuning));

    record.openCount = 1;
    // The bank is full at 15 levels, which adds the C2000 line at the end; paying it out empties
    // the bank to 0.
    record.bonusBankLevel = 15;
    auto first = MissionPassCheckPointManager::GetRewardAfterEnd(record, tuning);
    ASSERT_TRUE(first.first);
    std::vector<std::string> lines;
    for (const auto& line : *first.first)
        lines.push_back(line.RewardType->AbbreviationName + std::to_string(line.Quantity));
    // Checkpoint 0 free and vip, checkpoint 1 free, checkpoint 2 vip, then the full bank.
    EXPECT_EQ(lines, (std::vector<std::string>{"C50", "H1", "C20", "H1", "C2000"}));
    EXPECT_FALSE(first.second);
    EXPECT_EQ(record.bonusBankLevel, 0);

    // The first call marked everything it paid as claimed. This one returns a list that is present
    // but empty, unlike the missing list for a pass that was never opened.
    auto second = MissionPassCheckPointManager::GetRewardAfterEnd(record, tuning);
    ASSERT_TRUE(second.first);
    EXPECT_TRUE(second.first->empty());
    EXPECT_FALSE(MissionPassCheckPointManager::AnyClaimableReward(record, tuning));
}

TEST_F(MissionPassCheckPointTest, TheSteppedBankEndsWithACopyOfItsCoins) {
    Open(LevelTrack({2}));
    MissionPassUserProgress record = Record();
    record.openCount = 1;
    MissionPassConfigData tuning;
    tuning.EnableBonusBankRewardProgressStep = true;
    record.config = tuning;

    // Nothing has been collected in the stepped bank yet, so there is no coin list, although the
    // pass was opened.
    auto none = MissionPassCheckPointManager::GetRewardAfterEnd(record, tuning);
    EXPECT_FALSE(none.second);

    BonusBankProgressData bank;
    // The collected count becomes the quantity of the single coin line, 300 in place of the 2000
    // set in the tuning.
    bank.ProgressBonusBankCollectedCount = 300;
    record.SaveCurrentBonusBankData(bank);
    auto coins = MissionPassCheckPointManager::GetRewardAfterEnd(record, tuning);
    ASSERT_TRUE(coins.second);
    ASSERT_EQ(coins.second->size(), 1u);
    EXPECT_EQ(coins.second->front().Quantity, 300);
    EXPECT_EQ(tuning.BonusBankRewards.front().Quantity, 2000);  // the tuning is not changed
}

TEST_F(MissionPassCheckPointTest, ANewSeasonKeepsAnOldRecordWhoseRewardsWait) {
    MissionPassEventConfig config;
    ASSERT_TRUE(config.Read(nlohmann::json::parse(
        R"({"enable":true,"startDate":"2020-01-01","loop":{"type":"day","value":1,"delay":0}})")));
    // Installed before Open so that the new record is stamped with the running season.
    MissionPassGameEventDataManager::SetEventConfig(config);
    Open(LevelTrack({2}));
    const int season = config.GetSeason();
    // Seasons of one day without a pause put season 3 on 3 January 2020, so today's number is well
    // above 1 and season - 1 below is still a real season.
    ASSERT_GT(season, 1);
    EXPECT_EQ(Record().currentSeason, season);

    Record().currentSeason = season - 1;  // a record of the season before, checkpoint 0 unclaimed
    Record().SaveData();
    // This track has three checkpoints. Joined to a record of the same season it would add a third
    // state; here the old record keeps its season and its two states because checkpoint 0 is
    // unclaimed.
    Open(LevelTrack({2, 3}));
    EXPECT_EQ(Record().currentSeason, season - 1);
    EXPECT_EQ(Record().LoadData().checkPoints.size(), 2u);  // unchanged
}

TEST_F(MissionPassCheckPointTest, FrontsWithNothingInstalledAnswerNothing) {
    // A null manager is accepted, and the calls that follow fall back to zero, false, null or
    // empty text.
    MissionPassGameEventManager::Init(nullptr);
    EXPECT_EQ(MissionPassGameEventManager::GetOpenCount(), 0);
    EXPECT_FALSE(MissionPassGameEventManager::CheckAutoShow(3));
    EXPECT_FALSE(MissionPassGameEventManager::Initialized());
    EXPECT_EQ(MissionPassGameEventManager::GetConfigData(), nullptr);
    EXPECT_EQ(MissionPassGameEventManager::GetConfigFilePath("x"), "");
    // Takes away the list that SetUp installed, so even the known abbreviation "C" finds nothing.
    MissionPassRewardTypeManager::Init(nullptr);
    EXPECT_FALSE(MissionPassRewardTypeManager::GetRewardTypeByName("C"));
    EXPECT_EQ(MissionPassRewardTypeManager::GetSign("C"), "");
    EXPECT_EQ(MissionPassObjectPool::Take(nullptr), nullptr);
    // No track was opened in this test, so there is no checkpoint manager to ask.
    EXPECT_FALSE(MissionPassGameEventDataManager::IsCompleteAllCheckPoint());
    // A reward of an unknown kind reads with no kind when no list is installed.
    MissionPassReward line(engine::JsonNode::Parse(R"(["C,5"])"));
    EXPECT_FALSE(line.GetRewards().front().RewardType);
}

TEST_F(MissionPassCheckPointTest, TheOwnRewardListAndTheSpriteList) {
    const MetaLayer::MissionPass::RewardTypeManager list(
        MetaLayer::MissionPass::RewardTypeManager::BuiltInList());
    EXPECT_EQ(list.GetRewardTypes().size(), 21u);
    EXPECT_EQ(list.GetSign("C"), "+");
    EXPECT_EQ(list.GetSign("Chest1"), "");
    EXPECT_EQ(list.GetRewardTypeString("MTime"), "KVRQ_MPass_BoosterMagnet");
    // An unknown abbreviation gives empty text, so a caller cannot tell it apart from a kind with
    // an empty name.
    EXPECT_EQ(list.GetRewardTypeString("Z"), "");
    // A duplicate stops the filling; what came before stays.
    const MetaLayer::MissionPass::RewardTypeManager dup(
        R"({"RewardTypes":[{"RewardName":"a","AbbreviationName":"A"},{"RewardName":"b","AbbreviationName":"A"},{"RewardName":"c","AbbreviationName":"C"}]})");
    EXPECT_EQ(dup.GetRewardTypeString("A"), "a");
    // "C" stands after the repeated "A" and is therefore never added, while the first "A" keeps
    // its name.
    EXPECT_EQ(dup.GetRewardTypeString("C"), "");

    MissionPassSpriteManager sprites;
    EXPECT_EQ(sprites.GetSpriteChest(), nullptr);
    sprites._sprites.push_back(
        std::make_shared<engine::Sprite>(engine::Sprite{"KVRQ_MPass_Chest1", "", 0, 0}));
    sprites._sprites.push_back(
        std::make_shared<engine::Sprite>(engine::Sprite{"KVRQ_MPass_ChestFree", "", 0, 0}));
    // The lookup returns the stored object itself and not a copy, so the pointer is good only as
    // long as the list keeps the sprite.
    EXPECT_EQ(sprites.GetSpriteByName("KVRQ_MPass_ChestFree"), sprites._sprites[1].get());
    EXPECT_EQ(sprites.GetSpriteByName("KVRQ_MPass_Chest9"), nullptr);
    EXPECT_EQ(sprites.GetSpriteChest(), sprites._sprites[0].get());
}

TEST_F(MissionPassCheckPointTest, AReachedCheckPointIsNamedByKeySeasonStartAndSeason) {
    MissionPassEventConfig config;
    ASSERT_TRUE(config.Read(nlohmann::json::parse(
        R"({"enable":true,"startDate":"2025-03-01","loop":{"type":"day","value":2,"delay":0}})")));
    // Season 3 of two-day seasons starts 2 × 2 days after 1 March, hence 5 March.
    EXPECT_EQ(Yorp_MP_Tracking::EventId("PassA", &config, 3), "PassA_20250305_3");
    // Without a season the date falls back to the configured start and the last part stays empty.
    // Without a config the date is empty too, but both underscores remain.
    EXPECT_EQ(Yorp_MP_Tracking::EventId("PassA", &config, std::nullopt), "PassA_20250301_");
    EXPECT_EQ(Yorp_MP_Tracking::EventId("", nullptr, 2), "__2");
}

}  // namespace

namespace {

TEST_F(MissionPassCheckPointTest, TheShippedRewardKindsCoverEveryTrackAbbreviationWithAPicture) {
    auto asset =
        engine::Resources::Load<engine::TextAsset>("GameEvent/Configs/GameEventRewardTypeList");
    ASSERT_NE(asset, nullptr);
    QVXGameEvent::DynamicReward::GameEventRewardTypeList list;
    std::string error;
    // The parser's message is printed on failure, which tells a broken asset from a missing one.
    ASSERT_TRUE(
        QVXGameEvent::DynamicReward::GameEventRewardTypeList::Parse(asset->text(), list, &error))
        << error;
    for (const char* name : {"C", "H", "F", "E", "ETime", "M", "MTime", "ChestFree", "Chest1",
                             "Chest2", "Chest3", "Chest4", "Chest5", "Chest6"}) {
        SCOPED_TRACE(name);
        const auto* sprite = list.GetSpriteByName(name);
        // Ends the test at the first kind without a picture, since the next check follows the
        // pointer.
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(sprite->width, 0);
    }
    EXPECT_EQ(list.GetRewardPrefixByName("M"), "+");
    EXPECT_EQ(list.GetSpriteByName("Chest3")->name, "KVRQ_MPass_Chest3");
}

}  // namespace

namespace {

TEST_F(MissionPassCheckPointTest, ThePassClockKeepsItsTimesInThePassStore) {
    using Clock = MetaLayer::SupportLib::TimeFromEventHelper;
    int64_t now = engine::DateTime(2027, 1, 4, 10, 0, 0).Ticks();
    // The clock reads the local variable by reference, so adding to it moves time on. The source
    // must be reset before the variable goes out of scope; only non-fatal checks are used here, so
    // the reset at the end is reached.
    engine::DeviceClock::SetSource([&now] { return now; });
    const std::string key = MissionPassConfigData().MissionPassName + "AutoShowMissionPass";
    EXPECT_TRUE(Clock::MeetConditionToExecuteNextEvent(key));  // never opened
    Clock::OnEventExecute(key);
    // The time goes under the pass's own store, so the plain preference key stays unset.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
    EXPECT_TRUE(GameEventPrefsManager::Prefs_HasKey(GameEventConstant::MISSION_PASS->Id, key));
    now += 13 * engine::TimeSpan::TicksPerHour;  // 23:00 the same day
    // Without an hour count the gate goes by calendar day: 13 hours later it is still 4 January
    // and stays shut. With a limit of 12 hours the same gap is enough.
    EXPECT_FALSE(Clock::MeetConditionToExecuteNextEvent(key));
    EXPECT_TRUE(Clock::MeetConditionToExecuteNextEvent(key, 12));
    EXPECT_EQ(Clock::TimeFromEvent(key).Ticks(), 13 * engine::TimeSpan::TicksPerHour);
    now += 2 * engine::TimeSpan::TicksPerHour;  // the next day
    // Now 01:00 on 5 January, only 15 hours after the opening, yet the new date opens the gate.
    EXPECT_TRUE(Clock::MeetConditionToExecuteNextEvent(key));
    // A key never executed reads as the earliest date, which fits the open gate at the start of
    // the test.
    EXPECT_EQ(Clock::GetDateTimeExecuteEvent("none"), engine::DateTime::MinValue());
    engine::DeviceClock::Reset();
}

}  // namespace
