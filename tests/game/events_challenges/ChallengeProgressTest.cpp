/*
 * Checks how a player's challenge progress is counted, written as one line of text and restored
 * from it. The first tests work on plain values: the limits of a count and the rules for reading
 * the text. The fixture then binds the shared progress object to an event, so that changes to it
 * land in that event's prefs and Load can bring them back. That object is static, so Init must
 * come before its use and is undone after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"
#include "support/EngineFixture.h"
#include "support/level/PlainGameEvent.h"

using QVXGameEvent::CheckPointStatus;
using QVXGameEvent::Progress;
using UserProgress = QVXGameEvent::WeeklyChallenge::UserProgress;

namespace {

using PlainEvent = testing_support::PlainGameEvent;

// What the progress asks of a checkpoint track.
struct Track {
    // An invalid track overrides the fields below: the progress then stores index -1, count 0 and
    // no checkpoint states.
    bool valid = true;
    std::optional<int32_t> current;
    int32_t progress = 0;
    std::vector<CheckPointStatus> statuses;
    bool IsValid() const { return valid; }
    std::optional<int32_t> CurrentCheckPointIndex() const { return current; }
    int32_t CurrentCheckPointProgress() const { return progress; }
    std::vector<CheckPointStatus> GetListCheckPointStatus() const { return statuses; }
};

// The constructor takes its two numbers in either order and makes the larger one the target.
// Negative values are raised to 0, so (-2, -4) becomes 0 of 0.
TEST(ChallengeProgressCount, NeverPassesItsTarget) {
    const Progress swapped(5, 3);
    EXPECT_EQ(swapped.Target(), 5);
    EXPECT_EQ(swapped.Current(), 3);
    const Progress negative(-2, -4);
    EXPECT_EQ(negative.Target(), 0);
    EXPECT_EQ(negative.Current(), 0);
    Progress p(4, 10);
    p.Current(12);
    EXPECT_EQ(p.Current(), 10);
    // Lowering the target pulls the count down with it, here from 10 to 6.
    p.Target(6);
    EXPECT_EQ(p.Current(), 6);
    // The setter keeps the target at 1 or more, while the constructor allows 0. The count follows
    // from 6 to 1.
    p.Target(0);
    EXPECT_EQ(p.Target(), 1);
    EXPECT_EQ(p.Current(), 1);
    p.Current(-3);  // no lower bound
    EXPECT_EQ(p.Current(), -3);
}

TEST(ChallengeProgressText, ReadsBackWhatItWrites) {
    // The fields are checkpoint index, count, season, config position, then objects, level and
    // objects collected in the level joined by dashes. The checkpoint states come last, each with
    // its index and two flags, separated by semicolons.
    const std::string text = "2|3|5|0|4-27-1|0-0-1;1-0-1;2-0-0;3-0-0";
    const auto read = UserProgress::ReadSaveData(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CurrentCheckPointIndex(), 2);
    EXPECT_EQ(read->CurrentProgress(), 3);
    EXPECT_EQ(read->CurrentSeason(), 5);
    EXPECT_EQ(read->ChallengeConfigIndex(), 0);
    EXPECT_EQ(read->TempObject(), 4);
    EXPECT_EQ(read->TempLevel(), 27);
    EXPECT_EQ(read->TempObjectCollectedInLevel(), 1);
    EXPECT_EQ(read->CheckPointsStatus(),
              (std::vector<CheckPointStatus>{
                  {0, false, true}, {1, false, true}, {2, false, false}, {3, false, false}}));
    EXPECT_EQ(read->ToText(), text);
}

TEST(ChallengeProgressText, LenientFieldsAndRefusedTexts) {
    struct Case {
        const char* text;
        bool reads;
        std::optional<int32_t> index;
        int objects, level, collected;
    };
    // An index of -1 or an empty one means no checkpoint, while -7 is raised to 0. The collected
    // count is taken only from a group of exactly three parts: 3-12 and 3-12-2-9 both give 0, and
    // 3-12-2 gives 2.
    const Case cases[] = {
        {"-1|0|1|0|0-0-0|0-1-0", true, std::nullopt, 0, 0, 0},
        {"|0|1|0|0-0-0|0-1-0", true, std::nullopt, 0, 0, 0},
        {"-7|0|1|0|0-0-0|0-1-0", true, 0, 0, 0, 0},
        {"1|0|1|0|3-12|0-1-0", true, 1, 3, 12, 0},
        {"1|0|1|0|3-12-2-9|0-1-0", true, 1, 3, 12, 0},
        {"1|0|1|0|3-12-2|4-1-1", true, 1, 3, 12, 2},
        // Refused: the progress then starts anew.
        {"-1|0|-1|-1|0-0-0", false, {}, 0, 0, 0},   // no checkpoint states
        {"-1|0|-1|-1|0-0-0|", false, {}, 0, 0, 0},  // an empty list of them
        {"2|3|5|0", false, {}, 0, 0, 0},            // four fields
        {"abc|3|5|0|4-27-1|0-0-1", false, {}, 0, 0, 0},
        {"2|x|5|0|4-27-1|0-0-1", false, {}, 0, 0, 0},
        {"2|3|5|0|427|0-0-1", false, {}, 0, 0, 0},
        {"2|3|5|0|4-27-1|0-0-1;1-0", false, {}, 0, 0, 0},
        {"2|3|5|0|4-27-1|0-yes-1", false, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = UserProgress::ReadSaveData(c.text);
        ASSERT_EQ(read.has_value(), c.reads);
        if (!read) continue;
        EXPECT_EQ(read->CurrentCheckPointIndex(), c.index);
        EXPECT_EQ(read->TempObject(), c.objects);
        EXPECT_EQ(read->TempLevel(), c.level);
        EXPECT_EQ(read->TempObjectCollectedInLevel(), c.collected);
    }
    const auto both = UserProgress::ReadSaveData("1|0|1|0|0-0-0|4-1-1");
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->CheckPointsStatus()[0].available);
    EXPECT_TRUE(both->CheckPointsStatus()[0].claimed);
    // Untouched progress has no checkpoint states, so its text has five fields, a shape that
    // ReadSaveData refuses.
    EXPECT_EQ(UserProgress().ToText(), "0|0|0|0|0-0-0");
}

class UserProgressTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        event = engine::GameObject::Create("weekly")->AddComponent<PlainEvent>();
        UserProgress::Init(&tuning, event);
    }
    void TearDown() override {
        // The static progress holds pointers to the tuning and the event, so they are cleared
        // before either goes away.
        UserProgress::Init(nullptr, nullptr);
        EngineFixture::TearDown();
    }
    std::string Stored() const {
        return GameEventPrefsExtensions::GetString(event->Prefs(), "current_progress_data",
                                                   "<none>");
    }

    QVXGameEvent::WeeklyChallenge::ConfigData tuning;
    PlainEvent* event = nullptr;
};

TEST_F(UserProgressTest, SavesTheTrackAndLoadsItBack) {
    QVXGameEvent::WeeklyChallengeEventConfig record;
    record.IndexInList(1);
    record.loop = EventLoopConfig{"none", 0, 0};
    Track track{true, 1, 4, {{0, false, true}, {1, false, false}}};
    // The arguments after the record are objects 3, level 27 and collected -2, which is stored as
    // 0. The record does not loop, so the season is written as 0.
    UserProgress::Instance().SetData(track, &record, 3, 27, -2);
    EXPECT_EQ(Stored(), "1|4|0|1|3-27-0|0-0-1;1-0-0");

    UserProgress::Instance().Clear();
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_EQ(UserProgress::Instance().CheckPointsStatus().size(), 0u);
    EXPECT_FALSE(UserProgress::Load());  // nothing stored

    GameEventPrefsExtensions::SetString(event->Prefs(), "current_progress_data",
                                        "1|4|0|1|3-27-0|0-0-1;1-0-0");
    ASSERT_TRUE(UserProgress::Load());
    EXPECT_EQ(UserProgress::Instance().CurrentProgress(), 4);
    EXPECT_EQ(UserProgress::Instance().ChallengeConfigIndex(), 1);

    Track invalid{false, 1, 4, {{0, false, true}}};
    // Only the track's part is wiped; config position 1 and the group 3-27-0 survive.
    UserProgress::Instance().UpdateCheckPointManager(invalid);
    EXPECT_EQ(Stored(), "-1|0|0|1|3-27-0");
}

TEST_F(UserProgressTest, AnUnreadableTextLoadsAsAReset) {
    GameEventPrefsExtensions::SetString(event->Prefs(), "current_progress_data",
                                        "1|4|0|1|3-27-0|0-0-1;1-0-0");
    // Good progress is loaded first, so values left over after a failed load would show up below.
    ASSERT_TRUE(UserProgress::Load());
    for (const char* damaged : {"1|4|0|1", "1|4|0|1|3-27-0", "1|four|0|1|3-27-0|0-0-1"}) {
        SCOPED_TRACE(damaged);
        GameEventPrefsExtensions::SetString(event->Prefs(), "current_progress_data", damaged);
        EXPECT_FALSE(UserProgress::Load());
        EXPECT_EQ(UserProgress::Instance().ToText(), "0|0|0|0|0-0-0");
    }
}

TEST_F(UserProgressTest, SetDataStoresOnlyATextThatReads) {
    UserProgress::SetData("2|1|3|0|0-0-0|0-0-1");
    EXPECT_EQ(*UserProgress::GetData(), "2|1|3|0|0-0-0|0-0-1");
    // A text that does not read changes neither the stored text nor the progress in memory.
    UserProgress::SetData("garbage");
    EXPECT_EQ(*UserProgress::GetData(), "2|1|3|0|0-0-0|0-0-1");
    EXPECT_EQ(UserProgress::Instance().CurrentCheckPointIndex(), 2);
    UserProgress::Init(nullptr, nullptr);
    EXPECT_FALSE(UserProgress::GetData());
}

}  // namespace
