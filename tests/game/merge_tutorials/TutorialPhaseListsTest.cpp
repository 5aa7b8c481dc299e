/*
 * Runs the merge game's unlock tutorial from start to finish by raising the two events that drive
 * it: one starts the highlight, the other ends it as the mode opens. The step values, the record
 * and the raised events show its progress.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/merge/shell/YorlanToMergeTutorial.h"
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"
#include "tests/game/merge_tutorials/MergeTutorialBaseFixture.h"

namespace {

using namespace merge_tutorials;
using MergeGame::TutorialPhaseLists;

class TutorialPhaseListsTest : public TutorialSceneFixture {};

TEST_F(TutorialPhaseListsTest, TheUnlockHighlightRunsAsTutorialTwoUntilTheModeOpens) {
    auto* unlock =
        engine::GameObject::Create("YorlanToMergeTutorial")->AddComponent<YorlanToMergeTutorial>();
    unlock->_blocker = overlay.blocker;
    unlock->_handSpawner = overlay.handSpawner;
    unlock->_textBosSpawner = overlay.textBoxSpawner;
    unlock->_mergeButton = UiButton("ButtonVeradEvezu", {800, 300}, {200, 200});
    auto* executor = Executor();
    merge_board_test::EventLog unlocked, startOpen;
    // Both events are handed over before either is raised, since the list reacts to them and does
    // not poll.
    TutorialPhaseLists::AccessMergeGame(*executor, *unlock, unlocked.event, startOpen.event);
    EXPECT_EQ(executor->_mainStep, MergeGame::TutorialId::AccessMergeGame);

    unlocked.event->Raise();
    StepSeconds(1);
    ASSERT_EQ(started.raised.size(), 1u);
    EXPECT_EQ(started.Arg<std::string>(0, 0), "first");
    EXPECT_EQ(mainStep->Value(), 2);
    EXPECT_EQ(subStep->Value(), 1);
    EXPECT_EQ(unlock->Hands().size(), 1u);
    EXPECT_TRUE(BlockerOn());

    startOpen.event->Raise();
    // The hands must be gone after a single frame, while the record and the completed event are
    // given a further 0.6 s.
    Step();
    EXPECT_TRUE(unlock->Hands().empty()) << "cleaned up as the mode opens";
    StepSeconds(0.6);
    EXPECT_TRUE(record->Contain(2));
    EXPECT_EQ(subStep->Value(), 0);
    ASSERT_EQ(completed.raised.size(), 1u);
    EXPECT_EQ(completed.Arg<std::string>(0, 0), "first");

    // The start count stays at 1 because tutorial 2 is already in the record.
    unlocked.event->Raise();  // recorded: never again
    StepSeconds(1);
    EXPECT_EQ(started.raised.size(), 1u);
    EXPECT_TRUE(unlock->Hands().empty());
}

}  // namespace
