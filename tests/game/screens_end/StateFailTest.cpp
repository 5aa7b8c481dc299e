#include <gtest/gtest.h>

#include <string>

#include "EndScreensFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/level/content/NewPackController.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/level_end/StateFail.h"

namespace screens_end_test {
namespace {

class FailTest : public EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        fail = PopupAs<StateFail>("Fail");
        ASSERT_NE(fail, nullptr);
    }
    StateFail* fail = nullptr;
};

struct ProgressCase {
    const char* name;
    int packs;
    int progress;
    bool hasPack;
    float fill;
    const char* percent;
    const char* description;
};

class FailProgress : public FailTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(FailProgress, ShowsTheTileUnlockProgress) {
    const ProgressCase& c = GetParam();
    NewPackController::SetTotalPackUnlocked(c.packs);
    NewPackController::SetLevelProgressUnlockPack(c.progress);
    Open("Fail");
    EXPECT_EQ(Active("Fail/Panel/HasPackToUnlockPart"), c.hasPack);
    EXPECT_EQ(Active("Fail/Panel/NoPackToUnlockPart"), !c.hasPack);
    if (!c.hasPack) return;
    EXPECT_FLOAT_EQ(fail->progressImage->fillAmount(), c.fill);
    EXPECT_EQ(fail->progressText->text, c.percent);
    EXPECT_EQ(fail->descriptionText->text, c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Packs, FailProgress,
    testing::Values(ProgressCase{"NothingCountedYet", 0, 0, true, 0, "0%",
                                 "Let's begin your progress!"},
                    ProgressCase{"HalfOfTwo", 0, 1, true, 0.5f, "50%", "50% to unlock a new tile!"},
                    ProgressCase{"OneOfThreeRoundsDown", 1, 1, true, 1.0f / 3, "33%",
                                 "33% to unlock a new tile!"},
                    ProgressCase{"TwoOfThreeRoundsUp", 1, 2, true, 2.0f / 3, "67%",
                                 "67% to unlock a new tile!"},
                    ProgressCase{"OneOfTen", 3, 1, true, 0.1f, "10%", "10% to unlock a new tile!"},
                    ProgressCase{"EveryPackUnlocked", 133, 4, false, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailTest, EntryTellsTheLiveEventsAndNamesTheLostLevel) {
    engine::PlayerPrefs::SetInt("level", 41);
    ClearLog();
    Open("Fail");
    EXPECT_EQ(fail->titleDetail->titleString, "LEVEL 42");
    EXPECT_TRUE(Logged("GameEventManager - OnLevelFail"));
}

TEST_F(FailTest, RetryBelowLevel15RestartsAtOnceAndFromLevel15OpensBoosterSelection) {
    const bool selectionBuilt = Popup("StateBoosterSelect") != nullptr;
    auto selectionOpened = [&] {
        return selectionBuilt ? Showing("StateBoosterSelect")
                              : Logged("LoadPopup: no popup named \"StateBoosterSelect\"");
    };
    engine::PlayerPrefs::SetInt("level", 13);  // level 14
    StateBoosterSelection::Play_Placement = "play_home";
    Open("Fail");
    ASSERT_TRUE(Click("Fail/Panel/Retry"));
    EXPECT_EQ(StateBoosterSelection::Play_Placement, "replay");
    EXPECT_EQ(StateBoosterSelection::ItemIDSinkPlacement(), EventTracking::ItemIDSink::TryAgain);
    EXPECT_EQ(StateBoosterSelection::ItemIDSourcePlacement, EventTracking::ItemIDSource::TryAgain);
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("Fail"));
    EXPECT_EQ(Events("Fail_Restart").size(), 1u);
    EXPECT_FALSE(selectionOpened());

    engine::PlayerPrefs::SetInt("level", 14);  // level 15
    Open("Fail");
    ASSERT_TRUE(Click("Fail/Panel/Retry"));
    StepSeconds(0.5);
    EXPECT_TRUE(selectionOpened());
}

TEST_F(FailTest, HomeWithoutADueInterstitialRecordsTheCheckAndGoesHome) {
    states->LoadState("Game");
    StepSeconds(0.5);
    ASSERT_EQ(states->CurrentStateName(), "Game");
    engine::PlayerPrefs::SetInt("level", 2);
    Open("Fail");
    ASSERT_TRUE(Click("Fail/Panel/Home"));
    StepSeconds(4);
    EXPECT_FALSE(Showing("Fail"));
    EXPECT_EQ(states->CurrentStateName(), "Home");
    auto checks = Events("ad_check");
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(TextParam(checks.back(), "reason"), "LoseHome");
    EXPECT_FALSE(BoolParam(checks.back(), "enough_level_to_show_inter"));
}

}  // namespace
}  // namespace screens_end_test
