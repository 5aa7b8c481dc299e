#include <gtest/gtest.h>

#include <string>

#include "EndScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/content/NewPackController.h"
#include "game/screens/level_end/StateNewPack.h"
#include "game/screens/level_end/StateNewPackProgress.h"

namespace screens_end_test {
namespace {

class NewPackTest : public EndScreensFixture {};

TEST_F(NewPackTest, ProgressFillsToAHundredUnlocksAndOpensTheNewPack) {
    auto* progress = PopupAs<StateNewPackProgress>("NewPackProgress");
    ASSERT_NE(progress, nullptr);
    NewPackController::SetTotalPackUnlocked(0);
    NewPackController::SetLevelProgressUnlockPack(2);  // two wins of two
    states->LoadPopup("NewPackProgress");
    EXPECT_EQ(progress->ProgressText->text, "%50");
    // The unlock happens at entry: the first pack is complete and the count starts again.
    EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), 1);
    EXPECT_EQ(NewPackController::GetLevelProgressUnlockPack(), 0);
    StepSeconds(2.1);
    EXPECT_EQ(progress->ProgressText->text, "%100");
    EXPECT_FLOAT_EQ(progress->ProgressParent->sizeDelta.y, 150);
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("NewPackProgress"));
    EXPECT_TRUE(Showing("NewPack"));
    EXPECT_EQ(StateNewPack::fromIndex(), 0);
}

TEST_F(NewPackTest, OkLeadsToTheClearPopup) {
    NewPackController::SetTotalPackUnlocked(1);
    Open("NewPack");
    ASSERT_TRUE(Click("NewPack/Panel/ButtonOK"));
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("NewPack"));
    EXPECT_TRUE(Showing("Clear"));
}

}  // namespace
}  // namespace screens_end_test
