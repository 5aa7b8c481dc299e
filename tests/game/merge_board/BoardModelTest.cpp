/*
 * Tests the data side of the board: the list of records, the synchronizer that changes it in
 * answer to events, and the game timer with its date text. BoardModelTest wires one synchronizer
 * to five event channels and one list, so its first test acts by raising events and reads the
 * outcome back from the list. The records are shared pointers, which lets a test hold one and see
 * the changes made to it. GameTimerTest gives the timer a session start and compares its answers
 * with engine time.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/BoardObjectPresenceSynchronizer.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "support/EngineFixture.h"
#include "support/merge/MergeLogCapture.h"

using MergeGame::RequirementMatch;
using MergeGame::Board::BoardCoordinate;
using MergeGame::Board::BoardObjectPresence;
using MergeGame::Board::BoardObjectPresenceList;
using MergeGame::Board::BoardObjectPresenceSynchronizer;
using MergeGame::Board::BoardObjectType;
using Record = BoardObjectPresenceList::Record;

namespace {

Record Make(const std::string& branch, int level, int x, int y,
            BoardObjectType type = BoardObjectType::Standard) {
    auto r = std::make_shared<BoardObjectPresence>();
    r->branchName = branch;
    r->level = level;
    r->coordinate = {x, y};
    r->type = type;
    return r;
}

class BoardModelTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        list = std::make_shared<BoardObjectPresenceList>();
        auto* go = engine::GameObject::Create("Synchronizer");
        // The object stays off while its component is wired and is switched on at the end, since
        // the synchronizer starts to listen on becoming active and needs its channels by then.
        go->SetActive(false);
        sync = go->AddComponent<BoardObjectPresenceSynchronizer>();
        sync->_onBoardObjectAppeared = appeared;
        sync->_onBoardObjectMoved = moved;
        sync->_onBoardObjectDisappeared = disappeared;
        sync->_onTwoObjectMerged = merged;
        sync->_onCustomerServed = served;
        sync->_boardObjectPresenceList = list;
        go->SetActive(true);
    }
    std::vector<std::string> Cells() {
        std::vector<std::string> out;
        for (const auto& r : list->CurrentObjectsPresence())
            out.push_back(r->branchName + std::to_string(r->level) + "@" +
                          std::to_string(r->coordinate.x) + "," + std::to_string(r->coordinate.y));
        return out;
    }

    std::shared_ptr<SoSystem::GameEvent> appeared = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> moved = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> disappeared = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> merged = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> served = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<BoardObjectPresenceList> list;
    BoardObjectPresenceSynchronizer* sync = nullptr;
};

// Event arguments go by position: appeared takes a record, moved the old and the new cell,
// disappeared a cell, merged two records, and served a customer followed by a vector of records.
TEST_F(BoardModelTest, TheSynchronizerAppliesEveryBoardEvent) {
    const auto a = Make("Base", 1, 0, 0);
    const auto b = Make("Base", 2, 1, 0);
    const auto c = Make("Rose", 7, 2, 3);
    for (const auto& r : {a, b, c}) appeared->Raise(SoSystem::EventArgs{r});
    EXPECT_TRUE(list->IsDirty());
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Base1@0,0", "Base2@1,0", "Rose7@2,3"}));

    // Appeared on an occupied cell updates the record there.
    appeared->Raise(SoSystem::EventArgs{Make("Base", 3, 1, 0)});
    EXPECT_EQ(list->BoardObjectCount(), 3);
    // b itself now has level 3: the record on the cell was updated in place and not replaced by
    // the new one, so pointers to it stay good.
    EXPECT_EQ(b->level, 3);

    // Moved to a free cell, then onto an occupied one (a swap).
    moved->Raise(SoSystem::EventArgs{BoardCoordinate{0, 0}, BoardCoordinate{4, 4}});
    EXPECT_FALSE(list->IsCellOccupied(0, 0));
    EXPECT_TRUE(list->IsCellOccupied(4, 4));
    moved->Raise(SoSystem::EventArgs{BoardCoordinate{4, 4}, BoardCoordinate{2, 3}});
    // The object that stood on (2, 3) goes to where the mover came from, so no cell ends up with
    // two records.
    EXPECT_EQ(a->coordinate, BoardCoordinate(2, 3));
    EXPECT_EQ(c->coordinate, BoardCoordinate(4, 4));
    EXPECT_EQ(list->GetBoardObjectPresenceAt({2, 3}), a);
    // Too few arguments, or an invalid target: nothing.
    moved->Raise(SoSystem::EventArgs{BoardCoordinate{2, 3}});
    moved->Raise(SoSystem::EventArgs{BoardCoordinate{2, 3}, BoardCoordinate{-1, 2}});
    EXPECT_EQ(a->coordinate, BoardCoordinate(2, 3));

    // Merged: both records leave; served: every served record leaves.
    merged->Raise(SoSystem::EventArgs{a, c});
    EXPECT_EQ(Cells(), std::vector<std::string>{"Base3@1,0"});
    const auto d = Make("Rose", 8, 5, 5);
    appeared->Raise(SoSystem::EventArgs{d});
    served->Raise(SoSystem::EventArgs{std::string("customer"), std::vector<Record>{b, d}});
    EXPECT_EQ(list->BoardObjectCount(), 0);

    appeared->Raise(SoSystem::EventArgs{d});
    disappeared->Raise(SoSystem::EventArgs{BoardCoordinate{5, 5}});
    disappeared->Raise(SoSystem::EventArgs{});  // no cell: nothing
    EXPECT_EQ(list->BoardObjectCount(), 0);

    // Disabled, it no longer listens.
    sync->gameObject().SetActive(false);
    appeared->Raise(SoSystem::EventArgs{d});
    EXPECT_EQ(list->BoardObjectCount(), 0);
}

// Of two records naming the same cell, the first one wins and the second is left out with one log
// line. The list and the map therefore agree on two entries.
TEST_F(BoardModelTest, TheListKeepsOneRecordPerCell) {
    MergeLogCapture log;
    list->Init({Make("Base", 1, 0, 0), Make("Base", 2, 0, 0),
                Make("Blocker", 0, 1, 1, BoardObjectType::LevelBlocker)},
               true);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Base1@0,0", "Blocker0@1,1"}));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(list->BushCount(), 1);
    EXPECT_EQ(list->BoardMap().size(), 2u);

    log.lines.clear();
    // Asking for an empty cell returns null but also logs, so code that expects empty cells should
    // ask IsCellOccupied() first.
    EXPECT_EQ(list->GetBoardObjectPresenceAt({3, 4}), nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{"There no object at coordinate x: 3 y: 4"});

    // The copy is the caller's own.
    auto copy = list->CurrentObjectsPresence();
    copy.clear();
    EXPECT_EQ(list->BoardObjectCount(), 2);

    list->Clear();
    EXPECT_FALSE(list->IsCellOccupied(0, 0));
    EXPECT_TRUE(list->IsDirty());
    list->FirstTimeInit();
    EXPECT_FALSE(list->IsDirty());
    EXPECT_TRUE(list->CurrentObjectsPresence().empty());
}

// A subscriber gets the new match as its argument while GetRequirementMatch() still returns the
// old one, so it can compare the two. Setting the same value again tells nobody.
TEST_F(BoardModelTest, AMatchChangeIsToldBeforeItIsStored) {
    const auto r = Make("Base", 1, 0, 0);
    std::vector<std::pair<RequirementMatch, RequirementMatch>> told;  // (new, stored then)
    r->OnRequirementMatchChanged.Subscribe(SoSystem::Handler<RequirementMatch>(
        this, "watch",
        [&](RequirementMatch m) { told.emplace_back(m, r->GetRequirementMatch()); }));
    r->SetRequirementMatch(RequirementMatch::NoMatch);  // unchanged: nobody told
    r->SetRequirementMatch(RequirementMatch::FullMatch);
    r->SetRequirementMatch(RequirementMatch::FullMatch);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, RequirementMatch::FullMatch);
    EXPECT_EQ(told[0].second, RequirementMatch::NoMatch);
    EXPECT_EQ(r->GetRequirementMatch(), RequirementMatch::FullMatch);
}

class GameTimerTest : public testing_support::EngineFixture {
protected:
    // The timer is one shared instance, so each call here changes the same object. The session
    // start is passed as text, which drops fractions of a second.
    MergeGame::GameTimer* Timer(const engine::DateTime& sessionStart) {
        auto* timer = MergeGame::GameTimer::instance();
        timer->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
        timer->_startSessionTime->SetValue(MergeGame::MergeDateTimeText::Format(sessionStart));
        return timer;
    }
};

// The count runs to 23:59:59 and not to midnight: from 23:00:00 that is 59 * 60 + 59 = 3599
// seconds.
TEST_F(GameTimerTest, DayRemainSecondsCountsToOneSecondBeforeMidnight) {
    ASSERT_EQ(engine::Time::realtimeSinceStartup(), 0.0);
    EXPECT_FLOAT_EQ(Timer({2027, 5, 1, 23, 0, 0})->DayRemainSeconds(), 3599.0f);
}

// Half a second past 23:59:59 the result is about -0.5. It is not held at zero, so a caller has to
// expect negative values. Time advances in frames, hence the tolerance of one sixtieth.
TEST_F(GameTimerTest, InTheLastSecondTheRemainderIsNegative) {
    auto* timer = Timer({2027, 5, 1, 23, 59, 59});
    StepSeconds(0.5);
    const double elapsed = engine::Time::realtimeSinceStartup();
    ASSERT_NEAR(elapsed, 0.5, 1.0 / 60);
    EXPECT_NEAR(timer->DayRemainSeconds(), -elapsed, 1e-3);
}

// Now() is the session start plus the whole time since the app started, so the 20 seconds before
// the timer was set count too and the result is about 10:00:25. Once fixed, the start is not read
// again: changing the variable to 2030 and calling StartTimer() leaves the year at 2027.
TEST_F(GameTimerTest, RunningTimeCountsFromAppStartAndTheAnchorStays) {
    StepSeconds(20);
    auto* timer = Timer({2027, 5, 1, 10, 0, 0});
    StepSeconds(5);
    const double elapsed = engine::Time::realtimeSinceStartup();
    const auto now = timer->Now();
    EXPECT_NEAR((now - engine::DateTime(2027, 5, 1, 10, 0, 0)).TotalSeconds(), elapsed, 1e-3);
    EXPECT_GE(elapsed, 25.0);
    timer->_startSessionTime->SetValue(MergeGame::MergeDateTimeText::Format({2030, 1, 1, 0, 0, 0}));
    timer->StartTimer();
    EXPECT_EQ(timer->Now().Year(), 2027);
}

// The 750 milliseconds are lost, and 13:05:09 becomes 1:05:09 PM without a leading zero on the
// hour. Text that is not a date gives an empty result.
TEST_F(GameTimerTest, TheTextFormKeepsWholeSeconds) {
    const engine::DateTime t(2027, 12, 31, 13, 5, 9, 750);
    const auto text = MergeGame::MergeDateTimeText::Format(t);
    EXPECT_EQ(text, "12/31/2027 1:05:09 PM");
    const auto back = MergeGame::MergeDateTimeText::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, engine::DateTime(2027, 12, 31, 13, 5, 9));
    EXPECT_FALSE(MergeGame::MergeDateTimeText::Parse("yesterday"));
}

}  // namespace
