/*
 * Tests the manager that holds a row of checkpoints, from reading the records to pouring in
 * progress, restoring saved states and choosing what the home screen animates. The fixture hands
 * the manager its reward kinds first, and a test then builds a track from records before it adds
 * progress or loads states. Building again on the same manager replaces the earlier track, which
 * several tests rely on to start afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/events/challenges/CheckPointManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace QVXGameEvent;
using WeeklyChallenge::CheckPointManager;

class Track : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"C", "H"})
            kinds.DynamicRewards.push_back({name, std::make_shared<engine::Sprite>(engine::Sprite{
                                                      name, std::string("Icons/") + name, 8, 8})});
        config.doubleCollectInfo = {"double_collect", "DC"};
        track = engine::GameObject::Create("Track")->AddComponent<CheckPointManager>();
        // The manager gets the address of the list, so the list is a fixture member and lives as
        // long as the test.
        track->Init(&kinds);
    }
    // Checkpoints of 10 objects each, with coin rewards.
    void Build(int n, int target = 10) {
        std::vector<WeeklyChallenge::CheckPointData> records;
        for (int i = 0; i < n; ++i) records.push_back({i + 1, target, 50, "C"});
        // Inside a helper an assertion ends just the helper, so the calling test carries on after
        // a failure here.
        ASSERT_TRUE(track->ProcessCheckPointData(&records, config));
    }
    std::vector<int> AnimationList() {
        auto list = track->GetCheckPointListForAnimation();
        std::vector<int> out;
        // Stands for "no list", which differs from an empty one; -1 cannot be mistaken for a
        // checkpoint index.
        if (!list) return {-1};
        for (auto* c : *list) out.push_back(c->Index);
        return out;
    }
    DynamicReward::GameEventRewardTypeList kinds;
    WeeklyChallenge::ConfigData config;
    CheckPointManager* track = nullptr;
};

TEST_F(Track, RecordsWithUnknownRewardsOrNoneLeaveTheTrackInvalid) {
    // "DC" is not among the fixture's reward kinds; it is accepted because the config names it as
    // the double-collect reward.
    std::vector<WeeklyChallenge::CheckPointData> good{{1, 5, 50, "C"}, {2, 5, 30, "DC"}};
    EXPECT_TRUE(track->ProcessCheckPointData(&good, config)) << "the booster's name is a reward";
    EXPECT_EQ(track->GetTotalCheckPointCount(), 2);
    EXPECT_TRUE(track->GetCheckPointByIndex(1)->RewardData.DoubleCollect);
    EXPECT_EQ(track->CurrentCheckPointIndex(), 0);

    // A single unknown name rejects the whole set, valid first record included, and the track
    // loaded above is cleared as well.
    std::vector<WeeklyChallenge::CheckPointData> bad{{1, 5, 50, "C"}, {2, 5, 30, "Gem"}};
    std::vector<WeeklyChallenge::CheckPointData> empty;
    // The cast gives the null entry the same pointer type as the others, which the braced list
    // needs for its type to be deduced.
    for (const auto* records :
         {&bad, &empty, static_cast<std::vector<WeeklyChallenge::CheckPointData>*>(nullptr)}) {
        EXPECT_FALSE(track->ProcessCheckPointData(records, config));
        EXPECT_FALSE(track->IsValid());
        EXPECT_EQ(track->GetTotalCheckPointCount(), 0);
        EXPECT_EQ(track->GetCheckPointByIndex(0), nullptr);
    }
    EXPECT_TRUE(Logged("Weekly Challenge - Checkpoint Data Wrong Format"));
    EXPECT_TRUE(Logged("Weekly Challenge - Checkpoint Data Is Empty"));
    EXPECT_TRUE(Logged("Weekly Challenge - Checkpoint Data List Is Null"));
}

TEST_F(Track, ObjectsPourFromTheCurrentCheckpointOnAndFillSeveralAtOnce) {
    Build(3);
    // 25 objects fill the first two checkpoints with 10 each and leave 5 in the third, which
    // becomes the current one.
    track->IncreaseProgress(25);
    EXPECT_TRUE(track->GetCheckPointByIndex(0)->IsAvailable);
    EXPECT_TRUE(track->GetCheckPointByIndex(1)->IsAvailable);
    EXPECT_EQ(track->CurrentCheckPointIndex(), 2);
    EXPECT_EQ(track->CurrentCheckPointProgress(), 5);
    EXPECT_FALSE(track->IsComplete());
    track->IncreaseProgress(0);
    EXPECT_EQ(track->CurrentCheckPointProgress(), 5);
    track->IncreaseProgress(99);  // more than is missing: the rest is lost
    EXPECT_TRUE(track->IsComplete());
    EXPECT_EQ(track->CurrentCheckPointIndex(), std::nullopt);
    EXPECT_EQ(track->CurrentCheckPoint(), nullptr);
    // Full is not the same as claimed: the checkpoints are complete but still wait for their
    // rewards to be taken.
    EXPECT_FALSE(track->IsClaimAll());
    // With all three unlocked the result is one past the last index, so it must not be used to
    // look up a checkpoint unchecked.
    EXPECT_EQ(track->GetLatestUnlockCheckpointIndex(), 3);
}

TEST_F(Track, TheSavedStatesComeBackUpToTheSavedCurrentCheckpoint) {
    using S = CheckPointStatus;
    Build(3);
    // The arguments are the current index, its progress, and the states as index, available,
    // claimed. Checkpoint 1 has no progress of its own here; being saved as available is enough to
    // bring it back full.
    track->SetCheckPointsData(2, 5, {S{0, false, true}, S{1, true, false}, S{2, false, false}});
    EXPECT_TRUE(track->GetCheckPointByIndex(0)->IsClaimed);
    EXPECT_TRUE(track->GetCheckPointByIndex(1)->IsFull());
    EXPECT_TRUE(track->GetCheckPointByIndex(1)->IsAvailable);
    EXPECT_EQ(track->CurrentCheckPointIndex(), 2);
    EXPECT_EQ(track->CurrentCheckPointProgress(), 5);
    EXPECT_EQ(track->GetListCheckPointStatus(),
              (std::vector<S>{{0, false, true}, {1, true, false}, {2, false, false}}));
    // The saved progress takes the track's state as it stands.
    WeeklyChallenge::UserProgress progress;
    progress.UpdateCheckPointManager(*track);
    // The text opens with the current index 2 and its progress 5. It ends with one
    // index-available-claimed group per checkpoint, split by semicolons.
    EXPECT_EQ(progress.ToText(), "2|5|0|0|0-0-0|0-0-1;1-1-0;2-0-0");

    // Saved with every checkpoint full: no index, every state applies, nothing is current.
    Build(3);
    track->SetCheckPointsData(std::nullopt, 0,
                              {S{0, false, true}, S{1, false, true}, S{2, true, false}});
    EXPECT_EQ(track->CurrentCheckPointIndex(), std::nullopt);
    EXPECT_TRUE(track->IsComplete());
    EXPECT_EQ(track->GetFirstCheckPointAvailable()->Index, 2);
}

TEST_F(Track, TheHomeAnimationWalksTheReachedCheckpointsAndTheNextOne) {
    using S = CheckPointStatus;
    const S claimed{0, false, true}, available{0, true, false}, locked{0, false, false};
    const struct {
        std::vector<S> states;
        // Claimed checkpoints are left out, available ones are listed, and the first locked one
        // after them closes the list. The first row gives 1 and 2 as available and 3 as next; the
        // last has no locked one left, so 2 stands alone.
        std::vector<int> list;  // -1: none
    } cases[] = {
        {{claimed, available, available, locked, locked}, {1, 2, 3}},
        {{claimed, locked, locked}, {1}},
        {{locked, locked, locked}, {0}},
        {{claimed, claimed, claimed}, {-1}},
        {{claimed, claimed, available}, {2}},
    };
    for (const auto& c : cases) {
        Build(static_cast<int>(c.states.size()));
        auto states = c.states;
        // The sample states all carry index 0, so each gets its position in the row before
        // loading.
        for (size_t i = 0; i < states.size(); ++i) states[i].index = static_cast<int>(i);
        // No current index and no progress are passed, so the list has to follow from the states
        // alone.
        track->SetCheckPointsData(std::nullopt, 0, states);
        SCOPED_TRACE(::testing::PrintToString(c.list));
        EXPECT_EQ(AnimationList(), c.list);
    }
    auto* untouched = engine::GameObject::Create("T2")->AddComponent<CheckPointManager>();
    EXPECT_EQ(untouched->GetCheckPointListForAnimation(), std::nullopt) << "no track built";
}

}  // namespace
