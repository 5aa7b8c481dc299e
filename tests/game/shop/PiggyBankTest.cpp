#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../screens_end/EndScreensFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/mission_pass/ui/GrayScaleButton.h"
#include "game/screens/home/StateGuildAutoShow.h"
#include "game/screens/level_end/StateTimeUp.h"
#include "game/shop/OfferBanner.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/StatePiggyBank.h"
#include "game/shop/StateRewardAnim.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/level/RemoteValues.h"
#include "support/screens/TimeUpProbe.h"

using testing_support::TimeUpProbe;

namespace {

using Piggy = PiggyBankController;

TEST(PiggyBankRulesTest, WonLevelsFillItToSixHundredAndBreakingEmptiesIt) {
    engine::Engine engine;  // a settings store of its own
    struct Case {
        int wins, amount;
        bool canBreak, full;
    };
    const Case cases[] = {{0, 0, false, false},   {5, 250, false, false}, {6, 300, true, false},
                          {11, 550, true, false}, {12, 600, true, true},  {13, 600, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        Piggy::Reset();
        for (int i = 0; i < c.wins; ++i) Piggy::IncreaseProgress(50);
        EXPECT_EQ(Piggy::GetPiggybankProgress(), c.amount);
        EXPECT_EQ(Piggy::CanBreak(), c.canBreak);
        EXPECT_EQ(Piggy::IsFull(), c.full);
        EXPECT_EQ(Piggy::ProgressText(), std::to_string(c.amount) + "/600");
    }
    Piggy::Reset();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Piggy::PROGRESS));
}

class PiggyBankPopupTest : public screens_end_test::EndScreensFixture {
protected:
    StatePiggyBank* Popup() { return PopupAs<StatePiggyBank>("StatePiggyBank"); }
    static constexpr const char* kTake = "ScreensCanvas/StatePiggyBank/Panel/PiggyTakeButton";
    static constexpr const char* kFake = "ScreensCanvas/StatePiggyBank/Panel/FakeButton";
};

TEST_F(PiggyBankPopupTest, TheButtonsAndTextFollowTheAmount) {
    struct Case {
        int amount;
        bool canBreak;
        const char* content;
    };
    const Case cases[] = {{250, false, StatePiggyBank::NotYetText},
                          {300, true, StatePiggyBank::BreakableText},
                          {600, true, StatePiggyBank::FullText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        engine::PlayerPrefs::DeleteKey("AutoShowPiggyBank");
        engine::PlayerPrefs::SetInt(Piggy::PROGRESS, c.amount);
        Open("StatePiggyBank");
        StatePiggyBank* p = Popup();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->PiggyTakeButton->interactable(), c.canBreak);
        EXPECT_EQ(p->FakeButton->gameObject().activeSelf(), !c.canBreak);
        EXPECT_EQ(p->QuantityText->text, std::to_string(c.amount));
        EXPECT_NEAR(p->ProgressImage->fillAmount(), c.amount / 600.0f, 1e-4f);
        EXPECT_EQ(p->Content->text, c.content);
        // Only a breakable piggy bank counts as this day's automatic showing.
        EXPECT_EQ(engine::PlayerPrefs::HasKey("AutoShowPiggyBank"), c.canBreak);
        states->ExitPopUp();
        StepSeconds(0.5);
    }
}

TEST_F(PiggyBankPopupTest, BreakingHandsOutEveryCoinAndEmptiesIt) {
    GameData::SetGem(10);
    engine::PlayerPrefs::SetInt(Piggy::PROGRESS, 450);
    Open("StatePiggyBank");
    ASSERT_TRUE(Click(kTake));
    EXPECT_EQ(GameData::GetGem(), 460);
    EXPECT_EQ(Piggy::GetPiggybankProgress(), 0);
    ASSERT_TRUE(StateRewardAnim::Instance);
    EXPECT_EQ(StateRewardAnim::Instance->_coin, 450);
    StepSeconds(0.5);
    EXPECT_EQ(TopPopup(), "StateRewardAnim");
}

TEST_F(PiggyBankPopupTest, BelowThresholdTheStandInButtonExplainsAndNothingIsGranted) {
    GameData::SetGem(10);
    engine::PlayerPrefs::SetInt(Piggy::PROGRESS, 100);
    Open("StatePiggyBank");
    StatePiggyBank* p = Popup();
    const engine::Vec2 rest = p->InstructionRect->anchoredPosition;
    EXPECT_NEAR(p->InstructionText->color.a, 0, 1e-4f);
    ASSERT_TRUE(Click(kFake));
    StepSeconds(0.3);
    EXPECT_NEAR(p->InstructionText->color.a, 1, 1e-4f) << "shown while it rises";
    StepSeconds(0.9);
    EXPECT_NEAR(p->InstructionRect->anchoredPosition.y, rest.y + 60, 0.5f);
    EXPECT_NEAR(p->InstructionText->color.a, 0, 1e-3f) << "faded out at the end";
    EXPECT_EQ(GameData::GetGem(), 10);
    EXPECT_EQ(Piggy::GetPiggybankProgress(), 100);
}

// Where a label's letters lie on the screen: its box narrowed to the text's estimated size
// (both are centred in this popup).
engine::Rect Ink(const engine::ui::Text& text) {
    const engine::Rect box =
        engine::ui::RectTransformUtility::ScreenRect(*text.gameObject().rectTransform());
    const float scale = box.width / text.gameObject().rectTransform()->rect().width;
    const float w = std::min(box.width, text.preferredWidth() * scale);
    const float h = std::min(box.height, text.preferredHeight() * scale);
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST_F(PiggyBankPopupTest, TheRisingHintWritesOverNeitherTheExplanationNorTheButton) {
    engine::PlayerPrefs::SetInt(Piggy::PROGRESS, 100);
    Open("StatePiggyBank");
    StatePiggyBank* p = Popup();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Content->text, StatePiggyBank::NotYetText);
    auto* caption =
        engine::GameObject::Find(std::string(kTake) + "/Text")->GetComponent<engine::ui::Text>();
    ASSERT_TRUE(Click(kFake));
    // Through the whole rise, while the hint can be seen.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(p->InstructionText->color.a, 0);
        const engine::Rect hint = Ink(*p->InstructionText);
        EXPECT_FALSE(Overlap(hint, Ink(*p->Content))) << "over the explanation";
        EXPECT_FALSE(Overlap(hint, Ink(*caption))) << "over the button's caption";
        StepSeconds(0.1);
    }
}

// The home's own popup sequence: the piggy bank's popup opens by itself at most once a calendar
// day, and only while the piggy bank can be broken.
class PiggyBankHomeGateTest : public testing_support::EngineFixture {
protected:
    // Starts the game at home with amount coins in the piggy bank; true when home opened the
    // popup.
    bool HomeOpensThePopup(int amount) {
        engine::PlayerPrefs::SetInt("level", 12);
        // Nothing else of the sequence opens before it: no chest due, the special offer and the
        // team invitation already shown.
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
        StateGuildAutoShow::DidShowInThisSeasion() = true;
        engine::PlayerPrefs::SetInt(Piggy::PROGRESS, amount);
        TrackingManager::instance();
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        StepSeconds(3);
        for (auto& p : StateManager::I()->ShowingPopups())
            if (p && p->gameObject().name() == "StatePiggyBank" && p->CanvasEnabled()) return true;
        return false;
    }
};

TEST_F(PiggyBankHomeGateTest, TheHomeOpensItOnceACalendarDayFromThreeHundredCoins) {
    using engine::DateTime;
    const DateTime today(2027, 1, 5, 15, 0, 0, engine::DateTimeKind::Utc);
    struct Case {
        const char* what;
        int amount;
        int shownDaysAgo;  // -1: never shown
        bool opens;
    };
    const Case cases[] = {
        {"never shown, breakable", 450, -1, true}, {"exactly the threshold", 300, -1, true},
        {"below the threshold", 250, -1, false},   {"already shown today", 450, 0, false},
        {"shown yesterday", 450, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        engine::PlayerPrefs::DeleteKey(Piggy::AutoShowKey);
        if (c.shownDaysAgo >= 0) {
            SetNow(today.AddHours(-(24.0 * c.shownDaysAgo + 3)));
            TimeFromEventHelper::OnEventExecute(Piggy::AutoShowKey);
        }
        SetNow(today);
        EXPECT_EQ(HomeOpensThePopup(c.amount), c.opens);
        // Showing it with a breakable piggy bank is what starts the day's wait.
        if (c.opens) {
            EXPECT_LT(TimeFromEventHelper::TimeFromEvent(Piggy::AutoShowKey).TotalHours(), 1);
        }
    }
}

// The piggy bank's banner on the time-up popup, in its one-option layout (coins only), where it
// takes the video reward's place.
class PiggyBannerTest : public screens_end_test::EndScreensFixture {
protected:
    static constexpr const char* kBanner = "TimeUp/Panel/OfferBanners/PanelPiggyBankOffer(Clone)";
    static bool Shown(StateTimeUp* timeUp) {
        return TimeUpProbe(timeUp).offerBannerManager()->IsBannerActive(
            OfferBanner::OfferBannerList::PiggyBanner);
    }
    StateTimeUp* OpenTimeUp(bool remoteOn, int levelIndex, int coins) {
        testing_support::SetRemoteValue("PiggyBanner", remoteOn ? "true" : "false",
                                        [this] { Step(); });
        testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 0;
        engine::PlayerPrefs::SetInt("level", levelIndex);
        engine::PlayerPrefs::SetInt(Piggy::PROGRESS, coins);
        StateTimeUp::IsTimeUp(true);
        Open("TimeUp");
        return PopupAs<StateTimeUp>("TimeUp");
    }
};

TEST_F(PiggyBannerTest, ShowsFromDisplayedLevelFiveAndThreeHundredCoinsWhileSwitchedOn) {
    struct Case {
        const char* what;
        bool remoteOn;
        int levelIndex, coins;
        bool shown;
    };
    const Case cases[] = {
        {"all met", true, 4, 450, true},
        {"switched off", false, 4, 450, false},
        {"displayed level 4", true, 3, 600, false},
        {"one coin short", true, 10, 299, false},
        {"again, all met", true, 10, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateTimeUp* timeUp = OpenTimeUp(c.remoteOn, c.levelIndex, c.coins);
        ASSERT_NE(timeUp, nullptr);
        EXPECT_EQ(Shown(timeUp), c.shown);
        EXPECT_EQ(Active(std::string("ScreensCanvas/") + kBanner + "/MainPanel"), c.shown);
        EXPECT_EQ(TimeUpProbe(timeUp).VideoReward()->gameObject().activeSelf(), !c.shown);
        if (c.shown) {
            auto* banner = engine::GameObject::Find(std::string("ScreensCanvas/") + kBanner)
                               ->GetComponent<OfferBanner::PiggyBankOffer>();
            StepSeconds(0.6);
            EXPECT_EQ(banner->textCurrentCoin->text, std::to_string(c.coins));
            EXPECT_NEAR(banner->imageProgress->fillAmount(), c.coins / 600.0f, 1e-4f);
            EXPECT_EQ(banner->textCheckPoint1->text, "300");
        }
        states->ExitPopUp();
        StepSeconds(1);
    }
}

TEST_F(PiggyBannerTest, BreakingHandsOutEveryCoinEmptiesTheBarAndHidesTheBanners) {
    GameData::SetGem(10);
    StateTimeUp* timeUp = OpenTimeUp(true, 10, 450);
    ASSERT_NE(timeUp, nullptr);
    ASSERT_TRUE(Shown(timeUp));
    StepSeconds(0.6);
    ASSERT_TRUE(Click(std::string(kBanner) + "/MainPanel/ButtonBreak"));
    EXPECT_EQ(Piggy::GetPiggybankProgress(), 0);
    auto* banner = engine::GameObject::Find(std::string("ScreensCanvas/") + kBanner)
                       ->GetComponent<OfferBanner::PiggyBankOffer>();
    EXPECT_FALSE(
        banner->buttonActive->gameObject().GetComponent<engine::ui::Button>()->interactable());
    StepSeconds(4);
    EXPECT_EQ(GameData::GetGem(), 460) << "granted when the burst has shown them";
    EXPECT_NEAR(banner->imageProgress->fillAmount(), 0, 1e-4f);
    EXPECT_EQ(banner->textCurrentCoin->text, "0");
    EXPECT_FALSE(TimeUpProbe(timeUp).offerBannerManager()->gameObject().activeSelf());
    EXPECT_FALSE(Shown(timeUp));
    // The next showing has nothing to break.
    states->ExitPopUp();
    StepSeconds(1);
    Open("TimeUp");
    EXPECT_FALSE(Shown(timeUp));
}

}  // namespace
