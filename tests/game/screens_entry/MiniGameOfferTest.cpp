// The mini-game offer's remote rule, and the offer interrupting the home screen's Play.
#include <gtest/gtest.h>

#include "../screens_home/HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/screens/home/PlayButton.h"
#include "game/screens/modes/StateMiniGame.h"
#include "support/level/RemoteValues.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

using testing_support::HomeProbe;

class MiniGameOfferTest : public home_test::HomeFixture {
protected:
    void Remote(const std::string& text) {
        testing_support::SetRemoteValue("MiniGame", text, [this] { Step(); });
    }
    static void AtLevel(int index) { GameData::ForceUpdateLevel(index); }
};

TEST_F(MiniGameOfferTest, ThreeFiveHundredOffersEveryFifthLevelFromLevelThreeInTurn) {
    Remote("3|5|100|0,1");
    ASSERT_TRUE(StateMiniGame::IsMiniGameAvailable());
    EXPECT_EQ(StateMiniGame::RewardCoin(), 100);
    struct Case {
        int levelNumber;
        bool due;
        int index;
    };
    const Case cases[] = {{1, false, -1}, {2, false, -1}, {3, true, 0},
                          {4, false, -1}, {7, false, -1}, {8, true, 1},
                          {13, true, 0},  {18, true, 1},  {19, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        AtLevel(c.levelNumber - 1);
        EXPECT_EQ(StateMiniGame::NeedToPlayMiniGameNow(), c.due);
        EXPECT_EQ(StateMiniGame::GetMiniGameIndexWithCurrentLevel(), c.index);
    }
    // A skip or a play on level 3 is stored; level 3 offers nothing more, level 8 still does.
    engine::PlayerPrefs::SetInt(StateMiniGame::_lastLevelMiniGamePlayedKey, 2);
    AtLevel(2);
    EXPECT_FALSE(StateMiniGame::NeedToPlayMiniGameNow());
    AtLevel(7);
    EXPECT_TRUE(StateMiniGame::NeedToPlayMiniGameNow());
}

TEST_F(MiniGameOfferTest, TextsThatDoNotParseOfferNothing) {
    struct Case {
        const char* text;
        const char* logged;  // the error, or nullptr
    };
    const Case cases[] = {{"", nullptr},
                          {"3|0|100|0", nullptr},
                          {"0|5|100|0", nullptr},
                          {"3|5|100", "MiniGame parse failed: 3|5|100"},
                          {"x|5|100|0", "MiniGame parse failed: x|5|100|0"},
                          {"3|5|100|a", "MiniGame parse listIndex failed: a"},
                          {"3|5|100|0,,1", "MiniGame parse listIndex failed: 0,,1"}};
    AtLevel(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLog();
        Remote(c.text);
        EXPECT_FALSE(StateMiniGame::IsMiniGameAvailable());
        EXPECT_FALSE(StateMiniGame::NeedToPlayMiniGameNow());
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

TEST_F(MiniGameOfferTest, ABrokenTextKeepsTheLastGoodRuleAndIsNotReadAgain) {
    AtLevel(7);
    Remote("3|5|100|0,1");
    ASSERT_TRUE(StateMiniGame::NeedToPlayMiniGameNow());
    Remote("3|5|100|a");
    ClearLog();
    EXPECT_FALSE(StateMiniGame::IsMiniGameAvailable());  // the failing read itself
    EXPECT_TRUE(Logged("MiniGame parse listIndex failed"));
    ClearLog();
    // The same text is not parsed again; the values of the good text stand.
    EXPECT_TRUE(StateMiniGame::IsMiniGameAvailable());
    EXPECT_FALSE(Logged("MiniGame parse"));
    EXPECT_EQ(StateMiniGame::GetMiniGameIndexWithCurrentLevel(), 1);
}

TEST_F(MiniGameOfferTest, HomePlayOpensTheOfferWhoseSkipCountsOnThisLevel) {
    Remote("3|5|100|0,1");
    BuildHome(2);
    sm->popups.emplace_back(StateMiniGame::Create(nullptr, 30));
    StepSeconds(3);
    ASSERT_EQ(sm->CurrentStateName(), "Home");
    home->RefreshPlayButton();
    EXPECT_EQ(HomeProbe(home).playButton()->textLevel->text, PlayButton::kMiniGameText);

    ASSERT_TRUE(Click("Home/Panel/Pages/HomePage/ButtonPlay"));
    StepSeconds(1);
    ASSERT_EQ(StackNames(), std::vector<std::string>{"MiniGame"});
    EXPECT_FALSE(home->CanvasEnabled());
    ASSERT_TRUE(Click("MiniGame/Panel/MiniGameUI/StartPanel/Skip"));
    StepSeconds(1);
    EXPECT_TRUE(StackNames().empty());
    // Closing gave the home screen its canvas back and stored the skip on this level.
    EXPECT_TRUE(home->CanvasEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateMiniGame::_lastLevelMiniGamePlayedKey, -1), 2);
    EXPECT_TRUE(StateMiniGame::ActiveCloseButton());
    EXPECT_FALSE(StateMiniGame::NeedToPlayMiniGameNow());
    EXPECT_EQ(HomeProbe(home).playButton()->textLevel->text, "Level 3");

    // The next press plays the level.
    ASSERT_TRUE(Click("Home/Panel/Pages/HomePage/ButtonPlay"));
    StepSeconds(3);
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(sm->CurrentStateName(), "Game");
}

}  // namespace
