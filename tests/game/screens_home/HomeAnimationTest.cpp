#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/screens/components/FakeShadowText.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

using testing_support::HomeProbe;

using home_test::HomeFixture;

class HomeAnimationTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        BuildHome(10);  // the chest text reads 11/15
        // The entry's own sequence (it opens the due level chest) is over before each test.
        ASSERT_GE(SecondsUntil([&] { return !home->AutoShowPopupCheck(); }), 0);
        anim = HomeProbe(home).stateHomeAnimation().get();
        ASSERT_TRUE(anim);
        ASSERT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "11/15");
    }

    std::string LabelText(engine::RectTransform& label) {
        return label.gameObject().GetComponent<FakeShadowText>()->GetText();
    }

    // Decides with the fly-in requested; the real time until the callback, or -1.
    double RunAndTime(bool* started = nullptr) {
        StateHomeAnimation::NeedPlayAnimation(true);
        bool called = false;
        const bool ok = anim->CheckAndPlayAnimation([&called] { called = true; });
        if (started) *started = ok;
        if (!ok) return -1;
        return SecondsUntil([&called] { return called; });
    }

    void SetMerge(int energy, int perLevel, int levelStart, bool tutorialDone) {
        anim->veradEvezuEnergy->SetValue(energy);
        anim->veradEvezuEnergyPerYorlanLevel->SetValue(perLevel);
        anim->veradEvezuLevelStart->SetValue(levelStart);
        anim->veradEvezuTutorialRecord->Clear();
        if (tutorialDone)
            anim->veradEvezuTutorialRecord->Add(StateHomeAnimation::kAccessMergeGameTutorial);
    }

    StateHomeAnimation* anim = nullptr;
};

TEST_F(HomeAnimationTest, WithoutTheRequestNothingFliesAndWinsKeepCounting) {
    GameData::ForceUpdateLevel(13);
    StateHomeAnimation::NumberOfWinsForAnimation(3);
    EXPECT_FALSE(anim->CheckAndPlayAnimation({}));
    EXPECT_EQ(StateHomeAnimation::NumberOfWinsForAnimation(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NumberOfWinsForHomeAnimation", 0), 3);
}

TEST_F(HomeAnimationTest, LevelsAndStarsFlyInOrderAndRefreshTheirBarsOnLanding) {
    GameData::ForceUpdateLevel(13);            // three levels won since the text was written
    GameData::IncreaseStarChestProgress(120);  // the level end's stars
    StateHomeAnimation::NeedPlayAnimation(true);
    engine::GameObject& levelLabel = anim->levelChestTextAnim->gameObject();
    engine::GameObject& starLabel = anim->starIcon->gameObject();
    EXPECT_FALSE(levelLabel.activeSelf()) << "a fly label shows before its flight";
    EXPECT_FALSE(starLabel.activeSelf());
    bool called = false;
    ASSERT_TRUE(anim->CheckAndPlayAnimation([&called] { called = true; }));
    Step();
    EXPECT_TRUE(levelLabel.activeSelf()) << "the level label flies";
    // At the height of its chest, not across the screen's top edge.
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Rect label =
        engine::ui::RectTransformUtility::ScreenRect(*anim->levelChestTextAnim);
    const engine::Rect chest = engine::ui::RectTransformUtility::ScreenRect(
        *HomeProbe(home).ButtonLevelChest()->gameObject().rectTransform());
    const float middle = label.y + label.height / 2;
    EXPECT_GT(middle, chest.y);
    EXPECT_LT(middle, chest.y + chest.height);
    EXPECT_EQ(LabelText(*anim->levelChestTextAnim), "+3");
    EXPECT_EQ(anim->starChestTextAnim->GetText(), "+120");
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "11/15");
    const double start = engine::Time::realtimeSinceStartup();
    // The level label lands at 0.82 s and its bar refreshes at 0.87 s; the star's 0.2 s later.
    const double level =
        SecondsUntil([&] { return HomeProbe(home).TextLevelChestProgress()->text == "14/15"; });
    EXPECT_NEAR(level, 0.87, 0.04);
    EXPECT_EQ(HomeProbe(home).TextStarChestProgress()->text, "0/1000");
    const double star =
        SecondsUntil([&] { return HomeProbe(home).TextStarChestProgress()->text == "120/1000"; });
    EXPECT_NEAR(level + star, 1.07, 0.04);
    EXPECT_NEAR(SoundAt("Sound1_BoosterFly", start) - start, 0.82, 0.04);
    StepSeconds(0.1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(StateHomeAnimation::NeedPlayAnimation());
    EXPECT_EQ(StateHomeAnimation::accumStarChest(), 0);
    EXPECT_EQ(SoundCount("Sound1_Appear"), 2);
    // The labels faded out and the mirrored level chest icon is back at its rest scale.
    EXPECT_NEAR(
        anim->levelChestTextAnim->gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha, 0,
        1e-4);
    EXPECT_NEAR(anim->levelChestIcon->localScale().x, -1, 1e-4);
    // Landed, the labels leave the screen and the dump: no "+3" or "+120" stays on home.
    EXPECT_FALSE(levelLabel.activeSelf());
    EXPECT_FALSE(starLabel.activeSelf());
}

TEST_F(HomeAnimationTest, SingleFlyInCallsBackAfterItsFlight) {
    GameData::ForceUpdateLevel(11);
    EXPECT_NEAR(RunAndTime(), 0.87, 0.04);
}

TEST_F(HomeAnimationTest, MissionPassGetsTheLevelsWhenItsButtonShowsAndItsLevelIsReached) {
    GameData::ForceUpdateLevel(12);
    struct Case {
        bool buttonActive;
        int levelRequired;
        bool flies;
    };
    for (const Case c : {Case{true, 5, true}, Case{false, 5, false}, Case{true, 13, false}}) {
        SCOPED_TRACE(c.levelRequired);
        home->UpdateLevelChestProgress();
        HomeProbe(home).TextLevelChestProgress()->text = "11/15";
        anim->missionPassButton->gameObject().SetActive(c.buttonActive);
        MissionPassEventConfig config;
        config.levelRequired = c.levelRequired;
        MissionPassGameEventDataManager::SetEventConfig(config);
        ClearLog();
        EXPECT_GE(RunAndTime(), 0);
        EXPECT_EQ(Logged("Animation play mission pass anim"), c.flies);
        if (c.flies) {
            EXPECT_EQ(anim->missionPassTextAnim->GetText(), "+2");
        }
    }
}

TEST_F(HomeAnimationTest, MergeEnergyFliesUpToItsCapAndIsGrantedOnLanding) {
    GameData::ForceUpdateLevel(11);
    struct Case {
        int energy, perLevel, levelStart;
        bool tutorialDone;
        int wins;
        int expectedShown;  // 0: no energy label
        int energyAfter;
    };
    const Case cases[] = {
        {145, 2, 5, true, 5, 5, 150},  // 10 is cut to 5
        {100, 3, 5, true, 2, 6, 106},
        {150, 2, 5, true, 5, 0, 150},   // already full: the wins are dropped
        {100, 2, 5, false, 5, 0, 100},  // merge tutorial not done
        {100, 2, 13, true, 5, 0, 100},  // merge mode not open yet
        {100, 0, 5, true, 5, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.energy << " " << c.perLevel << " " << c.levelStart);
        SetMerge(c.energy, c.perLevel, c.levelStart, c.tutorialDone);
        StateHomeAnimation::NumberOfWinsForAnimation(c.wins);
        HomeProbe(home).TextLevelChestProgress()->text =
            "11/15";  // one level to fly, so every run starts
        anim->veradEvezuTextAnim->SetText("");
        EXPECT_GE(RunAndTime(), 0);
        EXPECT_EQ(anim->veradEvezuTextAnim->GetText(),
                  c.expectedShown ? "+" + std::to_string(c.expectedShown) : "");
        EXPECT_EQ(anim->veradEvezuEnergy->Value(), c.energyAfter);
        EXPECT_EQ(StateHomeAnimation::NumberOfWinsForAnimation(), 0);
    }
}

TEST_F(HomeAnimationTest, NothingToFlyClearsTheRequestSoTheBarsRefresh) {
    // The text already shows the current level and no stars are waiting.
    StateHomeAnimation::NumberOfWinsForAnimation(2);
    bool started = true;
    EXPECT_EQ(RunAndTime(&started), -1);
    EXPECT_FALSE(started);
    EXPECT_FALSE(StateHomeAnimation::NeedPlayAnimation());
    EXPECT_EQ(StateHomeAnimation::NumberOfWinsForAnimation(), 0);
    GameData::ForceUpdateLevel(11);
    home->UpdateProgressChest();
    EXPECT_EQ(HomeProbe(home).TextLevelChestProgress()->text, "12/15");
}

TEST_F(HomeAnimationTest, AChestTextWithoutALevelFliesNoLevels) {
    GameData::ForceUpdateLevel(13);
    HomeProbe(home).TextLevelChestProgress()->text = "-/15";
    StateHomeAnimation::AddAccumStarChest(10);
    bool started = false;
    EXPECT_NEAR(RunAndTime(&started), 0.87, 0.04);  // the star label alone
    EXPECT_TRUE(started);
    EXPECT_TRUE(Logged("the level chest text shows no level"));
}

TEST_F(HomeAnimationTest, StarsBeyondAFullChestStillFlyWithTheWholeAmount) {
    GameData::SetStarChestProgress(900);
    // Two level ends: the chest stops at 1000, the fly-in counts every star.
    GameData::IncreaseStarChestProgress(150);
    GameData::IncreaseStarChestProgress(100);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    EXPECT_EQ(StateHomeAnimation::accumStarChest(), 250);
    EXPECT_GE(RunAndTime(), 0);
    EXPECT_EQ(anim->starChestTextAnim->GetText(), "+250");
    EXPECT_EQ(HomeProbe(home).TextStarChestProgress()->text, "1000/1000");
}

}  // namespace
