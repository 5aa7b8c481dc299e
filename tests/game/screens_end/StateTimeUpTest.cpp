#include <gtest/gtest.h>

#include <string>

#include "EndScreensFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/content/SpecialWeekGameModeController.h"
#include "game/level/play/boosters/BurstLoseStreakPanel.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/merge/shell/Yorlan_MergeLostResourceInjecter.h"
#include "game/screens/level_end/StateTimeUp.h"
#include "game/shop/StateShop.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/screens/TimeUpProbe.h"

using testing_support::TimeUpProbe;

namespace screens_end_test {
namespace {

class TimeUpTest : public EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        timeUp = PopupAs<StateTimeUp>("TimeUp");
        ASSERT_NE(timeUp, nullptr);
    }
    void OpenTimeUp(bool isTimeUp, int levelIndex) {
        engine::PlayerPrefs::SetInt("level", levelIndex);
        StateTimeUp::IsTimeUp(isTimeUp);
        Open("TimeUp");
    }
    // Adds a stand-in coin shop popup above the time-up popup.
    GameState* AddShop() {
        auto* canvas = engine::GameObject::Find("ScreensCanvas");
        StateShop* shop = StateShop::Create(canvas ? &canvas->transform() : nullptr, 40);
        shop->Init();
        shop->SetCanvasEnabled(false);
        states->popups.emplace_back(shop);
        return shop;
    }
    StateTimeUp* timeUp = nullptr;
};

TEST_F(TimeUpTest, IsRegisteredInTheGameSceneAsAPopupAboveTheScreens) {
    EXPECT_EQ(StateTimeUp::instance.get(), timeUp);
    EXPECT_GE(timeUp->Canvas()->sortingOrder, 20);
    for (const char* name :
         {"Fail", "StatePiggyBankAnimation", "StarMultiple", "NewPackProgress", "NewPack", "Clear"})
        EXPECT_NE(Popup(name), nullptr) << name;
}

TEST_F(TimeUpTest, TitleAndPictureFollowTheCause) {
    OpenTimeUp(true, 20);
    EXPECT_EQ(timeUp->titleDetail->titleString, "   TIME IS UP");
    EXPECT_TRUE(TimeUpProbe(timeUp).TimeUpPart()->activeSelf());
    EXPECT_FALSE(TimeUpProbe(timeUp).NoMovePart()->activeSelf());
    EXPECT_TRUE(Events("OutOfBox").empty());
    states->ExitPopUp();
    StepSeconds(0.5);

    OpenTimeUp(false, 20);
    EXPECT_EQ(timeUp->titleDetail->titleString, "OUT OF SPACE");
    EXPECT_FALSE(TimeUpProbe(timeUp).TimeUpPart()->activeSelf());
    EXPECT_TRUE(TimeUpProbe(timeUp).NoMovePart()->activeSelf());
    EXPECT_EQ(Events("OutOfBox").size(), 1u);
}

enum class Layout { Free, TwoOptions, OneOption };

struct LayoutCase {
    const char* name;
    int level;
    bool freeSwitch;
    int videoLimit;
    int lastFreeLevel;
    int usedToday;
    int usedDaysAgo;  // when usedToday > 0: days since the first video continue
    Layout expected;
    bool dailyFreeBadge;
};

class TimeUpLayout : public TimeUpTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(TimeUpLayout, ChoosesTheOptionGroupsAndBackground) {
    const LayoutCase& c = GetParam();
    testing_support::RemoteConfigProbe::Values().enableFreeContinueLevel1To10 = c.freeSwitch;
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = c.videoLimit;
    if (c.lastFreeLevel >= 0)
        engine::PlayerPrefs::SetInt(StateTimeUp::LAST_LEVEL_USE_FREE_CONTINUE, c.lastFreeLevel);
    if (c.usedToday > 0) {
        SetNow(engine::DateTime::UtcNow().AddDays(-c.usedDaysAgo));
        TimeFromEventHelper::OnEventExecute(StateTimeUp::FREE_CONTINUE);
        SetNow(engine::DateTime::UtcNow().AddDays(c.usedDaysAgo));
        engine::PlayerPrefs::SetInt(StateTimeUp::FREE_CONTINUE_COUNT, c.usedToday);
    }
    OpenTimeUp(true, c.level);

    EXPECT_EQ(Active("TimeUp/Panel/FreeContinueLevel1To10Part"), c.expected == Layout::Free);
    EXPECT_EQ(Active("TimeUp/Panel/FreePart"), c.expected == Layout::TwoOptions);
    EXPECT_EQ(Active("TimeUp/Panel/CoinPart"), c.expected == Layout::OneOption);
    EXPECT_EQ(Active("TimeUp/Panel/VideoReward"), c.expected == Layout::OneOption);
    const bool full = c.expected == Layout::TwoOptions;
    EXPECT_EQ(TimeUpProbe(timeUp).BackgroundRectTransform()->sizeDelta.y,
              full ? TimeUpProbe(timeUp).TimeUpPartSizedeltaFull().y
                   : TimeUpProbe(timeUp).TimeUpPartSizedeltaNotFull().y);
    if (c.expected == Layout::TwoOptions) {
        EXPECT_EQ(Active("TimeUp/Panel/FreePart/VideoContinue/DailyFreeLabel"), c.dailyFreeBadge);
    }
    // The banner goes while the video-coin button shows.
    EXPECT_EQ(timeUp->CheckTurnOffBanner(), c.expected == Layout::OneOption);

    // The close button of the title comes 2 s after the options.
    EXPECT_FALSE(timeUp->titleDetail->enableCloseButton);
    StepSeconds(2.1);
    EXPECT_TRUE(timeUp->titleDetail->enableCloseButton);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TimeUpLayout,
    testing::Values(
        LayoutCase{"FreeOnFirstLevels", 3, true, 1, -1, 0, 0, Layout::Free, false},
        LayoutCase{"FreeOnAnotherLevelAfterUse", 7, true, 1, 6, 0, 0, Layout::Free, false},
        LayoutCase{"FreeUsedOnThisLevel", 7, true, 1, 7, 0, 0, Layout::TwoOptions, true},
        LayoutCase{"FreeSwitchOff", 3, false, 1, -1, 0, 0, Layout::TwoOptions, true},
        LayoutCase{"PastLevel10", 10, true, 1, -1, 0, 0, Layout::TwoOptions, true},
        LayoutCase{"NoVideoContinues", 20, false, 0, -1, 0, 0, Layout::OneOption, false},
        LayoutCase{"TwoVideosADayNoBadge", 20, false, 2, -1, 1, 0, Layout::TwoOptions, false},
        LayoutCase{"DailyVideoUsedToday", 20, false, 1, -1, 1, 0, Layout::OneOption, false},
        LayoutCase{"DailyVideoUsedYesterday", 20, false, 1, -1, 1, 1, Layout::TwoOptions, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeUpTest, APriceOfExactlyTheBalanceSpendsItAllAndContinues) {
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 0;
    GameData::SetGem(FirebaseRemoteConfigMgr::coinToContinue);
    OpenTimeUp(true, 20);
    EXPECT_EQ(TimeUpProbe(timeUp).TextCoinToContinues().front()->text,
              std::to_string(FirebaseRemoteConfigMgr::coinToContinue));
    ASSERT_TRUE(Click("TimeUp/Panel/CoinPart/ContinueCoin"));
    EXPECT_EQ(GameData::GetGem(), 0);
    StepSeconds(0.8);
    EXPECT_FALSE(Showing("TimeUp"));
    EXPECT_EQ(TimeUpProbe(timeUp).CoinValue()->text, "0");
    auto continues = Events("Continue");
    ASSERT_EQ(continues.size(), 1u);
    EXPECT_EQ(TextParam(continues[0], "location"), "coin");
    auto sinks = Events("resource_change");
    ASSERT_FALSE(sinks.empty());
    EXPECT_EQ(TextParam(sinks.back(), "amount"),
              std::to_string(FirebaseRemoteConfigMgr::coinToContinue));
}

TEST_F(TimeUpTest, OneCoinShortOpensTheShopAndKeepsThePopup) {
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 0;
    AddShop();
    GameData::SetGem(FirebaseRemoteConfigMgr::coinToContinue - 1);
    OpenTimeUp(false, 20);
    ASSERT_TRUE(Click("TimeUp/Panel/CoinPart/ContinueCoin"));
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetGem(), FirebaseRemoteConfigMgr::coinToContinue - 1);
    EXPECT_EQ(TopPopup(), "Shop");
    EXPECT_TRUE(Showing("TimeUp"));
    EXPECT_TRUE(Events("Continue").empty());
    // The shop closes: the popup is back with its banner still hidden.
    states->ExitPopUp();
    StepSeconds(0.5);
    EXPECT_EQ(TopPopup(), "TimeUp");
}

TEST_F(TimeUpTest, DecliningWithNothingToLoseGoesStraightToFail) {
    engine::PlayerPrefs::SetInt("FailCount", 2);
    GameData::SaveGame("{\"level\":20}");
    OpenTimeUp(true, 3);
    ASSERT_TRUE(Click("TimeUp/Panel/NoThanks"));
    StepSeconds(0.6);
    EXPECT_FALSE(Showing("TimeUp"));
    EXPECT_TRUE(Showing("Fail"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", 0), 3);
    EXPECT_FALSE(GameData::HasSaveGame());
    auto fails = Events("Level_fail_x");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(TextParam(fails[0], "nFail"), "3");
    // Level 4 is below the interstitial start level: only the check is recorded.
    auto checks = Events("ad_check");
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(TextParam(checks.back(), "reason"), "GameOver");
    EXPECT_TRUE(BoolParam(checks.back(), "use_new_ads_logic"));
    EXPECT_FALSE(BoolParam(checks.back(), "enough_level_to_show_inter"));
    EXPECT_FALSE(HasParam(checks.back(), "not_show_loading_ui"));
}

TEST_F(TimeUpTest, DecliningWhenAnInterstitialIsDueRequestsOneBeforeFail) {
    OpenTimeUp(false, 20);
    states->SetInterGeneralTimerCounter(1000);
    ASSERT_TRUE(Click("TimeUp/Panel/NoThanks"));
    StepSeconds(4);
    EXPECT_TRUE(Showing("Fail"));
    bool requested = false;
    for (auto& check : Events("ad_check"))
        if (TextParam(check, "reason") == "GameOver")
            requested = requested || HasParam(check, "not_show_loading_ui");
    EXPECT_TRUE(requested || Logged("RestorePanel") || Logged("no interstitial for GameOver"));
}

TEST_F(TimeUpTest, LevelFailEventStopsAfterTheTenthDecline) {
    engine::PlayerPrefs::SetInt("FailCount", 10);
    OpenTimeUp(true, 3);
    timeUp->OnNoThanksClicked();
    StepSeconds(0.6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", 0), 11);
    EXPECT_TRUE(Events("Level_fail_x").empty());
}

TEST_F(TimeUpTest, StarsShowTheLossPanelFirstAndASecondTapHandsOverOnce) {
    LevelStars::SetStarCount(4);
    OpenTimeUp(true, 3);
    ASSERT_TRUE(Click("TimeUp/Panel/NoThanks"));
    StepSeconds(0.6);
    EXPECT_TRUE(Showing("TimeUp"));
    EXPECT_EQ(timeUp->Step(), 1);
    EXPECT_TRUE(Active("TimeUp/Panel/Step1Panel"));
    EXPECT_EQ(TimeUpProbe(timeUp).SadStarQuantity()->text, "x4");
    EXPECT_FLOAT_EQ(TimeUpProbe(timeUp).SadStarparent()->sizeDelta.y,
                    TimeUpProbe(timeUp).SadStarParentHeight());
    EXPECT_TRUE(timeUp->titleDetail->enableCloseButton);

    // The panel's decline hands over; a tap on it while the popup fades changes nothing.
    timeUp->OnNoThanksClicked();
    timeUp->OnNoThanksClicked();
    StepSeconds(0.6);
    EXPECT_TRUE(Showing("Fail"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", 0), 1);
    EXPECT_EQ(states->ShowingPopups().size(), 1u);
}

// The loss panel takes the place of the options' board: none of the taller board of two options
// shows around it, and the title's ribbon and close button lie over it, not under.
// The two continues and the decline must not look alike: each continue carries its own icon
// beside its caption, the once-a-day badge lies on the video button, the decline is not green.
TEST_F(TimeUpTest, EachOptionHasItsIconAndItsOwnLook) {
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 1;
    OpenTimeUp(true, 20);
    ASSERT_TRUE(Active("TimeUp/Panel/FreePart/VideoContinue/DailyFreeLabel"));
    using engine::ui::RectTransformUtility;
    auto rect = [](const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? RectTransformUtility::ScreenRect(*go->rectTransform()) : engine::Rect{};
    };
    auto inside = [](const engine::Rect& in, const engine::Rect& out) {
        return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f &&
               in.x + in.width <= out.x + out.width + 0.5f &&
               in.y + in.height <= out.y + out.height + 0.5f;
    };
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f;
    };
    auto face = [](const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<engine::ui::Image>() : nullptr;
    };
    auto sprite = [&](const std::string& path) {
        engine::ui::Image* image = face(path);
        return image ? image->sprite.path : std::string();
    };
    for (const char* group : {"TimeUp/Panel/FreePart", "TimeUp/Panel/CoinPart"}) {
        SCOPED_TRACE(group);
        if (std::string(group) == "TimeUp/Panel/CoinPart") {
            states->ExitPopUp();
            StepSeconds(0.5);
            testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 0;
            OpenTimeUp(true, 20);
        }
        const std::string coin = std::string(group) + "/ContinueCoin";
        EXPECT_EQ(sprite(coin + "/CoinIcon"), "Sprites/UI/coin");
        EXPECT_TRUE(inside(rect(coin + "/CoinIcon"), rect(coin)));
        EXPECT_TRUE(apart(rect(coin + "/Text"), rect(coin + "/CoinIcon")));
        EXPECT_TRUE(apart(rect(coin + "/CoinIcon"), rect(coin + "/CoinToContinue")));
    }
    states->ExitPopUp();
    StepSeconds(0.5);
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 1;
    OpenTimeUp(true, 20);
    const std::string coin = "TimeUp/Panel/FreePart/ContinueCoin";
    const std::string video = "TimeUp/Panel/FreePart/VideoContinue";
    EXPECT_EQ(sprite(video + "/VideoIcon"), "Sprites/UI/video");
    EXPECT_TRUE(inside(rect(video + "/VideoIcon"), rect(video)));
    EXPECT_TRUE(apart(rect(video + "/VideoIcon"), rect(video + "/Text")));
    EXPECT_TRUE(inside(rect(video + "/DailyFreeLabel"), rect(video)));
    EXPECT_TRUE(apart(rect(video + "/Text"), rect(video + "/DailyFreeLabel")));
    ASSERT_TRUE(face(coin) && face(video) && face(video + "/DailyFreeLabel") &&
                face("TimeUp/Panel/NoThanks"));
    auto look = [&](const std::string& path) {
        const engine::ui::Image* image = face(path);
        return std::make_pair(image->sprite.path, image->color);
    };
    EXPECT_NE(look(coin), look(video));
    EXPECT_NE(look(video + "/DailyFreeLabel"), look(video));
    EXPECT_NE(look("TimeUp/Panel/NoThanks"), look(coin));
    EXPECT_NE(look("TimeUp/Panel/NoThanks"), look(video));
}

TEST_F(TimeUpTest, TheLossPanelHidesTheOptionsBoardUnderTheTitle) {
    LevelStars::SetStarCount(4);
    OpenTimeUp(true, 20);
    ASSERT_TRUE(Active("TimeUp/Panel/FreePart")) << "two options, on the taller board";
    ASSERT_TRUE(Click("TimeUp/Panel/NoThanks"));
    StepSeconds(0.6);
    ASSERT_TRUE(Active("TimeUp/Panel/Step1Panel"));
    using engine::ui::RectTransformUtility;
    const engine::Rect board =
        RectTransformUtility::ScreenRect(*TimeUpProbe(timeUp).BackgroundRectTransform());
    const engine::Rect loss = RectTransformUtility::ScreenRect(
        *timeUp->Step1PanelTransform()->gameObject().rectTransform());
    EXPECT_GE(board.x, loss.x - 0.5f);
    EXPECT_GE(board.y, loss.y - 0.5f);
    EXPECT_LE(board.x + board.width, loss.x + loss.width + 0.5f);
    EXPECT_LE(board.y + board.height, loss.y + loss.height + 0.5f);
    // Later siblings draw over earlier ones.
    EXPECT_GT(timeUp->titleDetail->transform().GetSiblingIndex(),
              timeUp->Step1PanelTransform()->GetSiblingIndex());
}

TEST_F(TimeUpTest, TheMergeHeartsOnTheLossPanelReadAsLargeAsTheStarsBesideThem) {
    auto* injecter = engine::FindObjectOfType<Yorlan_MergeLostResourceInjecter>();
    ASSERT_NE(injecter, nullptr);
    ASSERT_NE(injecter->_resourceUIPresenterTemplate, nullptr);
    auto* hearts = injecter->_resourceUIPresenterTemplate->GetComponent<ResourceUIPresenter>();
    ASSERT_TRUE(hearts && hearts->_countText);
    const engine::ui::Text* stars = TimeUpProbe(timeUp).SadStarQuantity();
    ASSERT_NE(stars, nullptr);
    // The two rows say the same thing of two rewards: "x20" beside its picture.
    EXPECT_EQ(hearts->_countText->fontSize, stars->fontSize) << "the hearts' count is unreadable";
    EXPECT_EQ(hearts->_countText->alignment, stars->alignment);
}

TEST_F(TimeUpTest, AnOutsideRequestShowsTheLossPanelWithoutStars) {
    LevelStars::SetStarCount(0);
    OpenTimeUp(true, 3);
    timeUp->SetExternalRequestShowLostResource(true);
    timeUp->OnNoThanksClicked();
    EXPECT_EQ(timeUp->Step(), 1);
    EXPECT_FALSE(TimeUpProbe(timeUp).StarLayoutElement()->gameObject().activeSelf());
    EXPECT_TRUE(TimeUpProbe(timeUp).StarLayoutElement()->ignoreLayout);
    EXPECT_NE(timeUp->Step1PanelTransform(), nullptr);
}

TEST_F(TimeUpTest, VideoCoinsRunOutAfterTenClaimsWithACountdownToTheEndOfTheDay) {
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 0;
    OpenTimeUp(true, 20);
    Step();
    EXPECT_EQ(TimeUpProbe(timeUp).VideoCoinCount()->text, "10");
    EXPECT_EQ(TimeUpProbe(timeUp).VideoCoinNumber()->text.substr(1),
              std::to_string(FirebaseRemoteConfigMgr::ContinueGetFreeCoin));
    EXPECT_EQ(TimeUpProbe(timeUp).VideoCoinNumber()->text[0], '+');
    EXPECT_TRUE(TimeUpProbe(timeUp).ActivePart()->activeSelf());

    // The tenth claim of the day was just made (at 09:00 UTC).
    TimeFromEventHelper::OnEventExecute("VideoCoin");
    engine::PlayerPrefs::SetInt("VideoCoinCount", 10);
    Step();
    EXPECT_FALSE(TimeUpProbe(timeUp).ActivePart()->activeSelf());
    EXPECT_TRUE(TimeUpProbe(timeUp).InactivePart()->activeSelf());
    EXPECT_FALSE(TimeUpProbe(timeUp).VideoReward()->interactable());
    EXPECT_EQ(TimeUpProbe(timeUp).VideoTimeText()->text.substr(0, 5), "14:59");

    // A new day refills the claims.
    SetNow(engine::DateTime::UtcNow().AddDays(1));
    Step();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VideoCoinCount"));
    EXPECT_TRUE(TimeUpProbe(timeUp).ActivePart()->activeSelf());
}

TEST_F(TimeUpTest, TheDailyVideoContinueIsCountedAndStampedOnItsFirstUse) {
    ASSERT_TRUE(RewardedReady());
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 2;
    OpenTimeUp(false, 20);
    ASSERT_TRUE(TimeUpProbe(timeUp).VideoContinue()->interactable());
    ASSERT_TRUE(Click("TimeUp/Panel/FreePart/VideoContinue"));
    StepSeconds(2.5);  // the video plays
    EXPECT_FALSE(Showing("TimeUp"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StateTimeUp::FREE_CONTINUE_COUNT, 0), 1);
    EXPECT_FALSE(TimeFromEventHelper::MeetConditionToExecuteNextEvent(StateTimeUp::FREE_CONTINUE));
    auto continues = Events("Continue");
    ASSERT_EQ(continues.size(), 1u);
    EXPECT_EQ(TextParam(continues[0], "location"), "video");
}

TEST_F(TimeUpTest, AVideoForCoinsAddsThemAndCountsTheClaim) {
    ASSERT_TRUE(RewardedReady());
    testing_support::RemoteConfigProbe::Values().optionLimitContinueVideo = 0;
    GameData::SetGem(5);
    OpenTimeUp(true, 20);
    ASSERT_TRUE(Click("TimeUp/Panel/VideoReward"));
    StepSeconds(2.5);  // the video plays
    EXPECT_EQ(GameData::GetGem(), 5 + FirebaseRemoteConfigMgr::ContinueGetFreeCoin);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VideoCoinCount", 0), 1);
    EXPECT_EQ(TimeUpProbe(timeUp).VideoCoinCount()->text, "9");
    StepSeconds(1.5);  // the coins land and the counter reaches the balance
    EXPECT_EQ(TimeUpProbe(timeUp).CoinValue()->text,
              std::to_string(5 + FirebaseRemoteConfigMgr::ContinueGetFreeCoin));
    EXPECT_TRUE(Showing("TimeUp"));
}

TEST_F(TimeUpTest, FreeContinueIsRememberedFromLevel6On) {
    testing_support::RemoteConfigProbe::Values().enableFreeContinueLevel1To10 = true;
    for (int level : {2, 6}) {
        OpenTimeUp(true, level);
        ASSERT_TRUE(Click("TimeUp/Panel/FreeContinueLevel1To10Part/ContinueFree"));
        StepSeconds(0.5);
        EXPECT_FALSE(Showing("TimeUp"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(StateTimeUp::LAST_LEVEL_USE_FREE_CONTINUE, -1),
                  level >= 5 ? level : -1)
            << level;
    }
}

}  // namespace
}  // namespace screens_end_test

namespace screens_end_test {
namespace {

struct HeartsCase {
    int level, unlock, hearts, perLevel;
    int shown;  // -1: the widget does not show
};

class MergeHearts : public testing::TestWithParam<HeartsCase> {};

TEST_P(MergeHearts, ShowWhatTheLevelWouldEarnUpToTheCap) {
    const HeartsCase& c = GetParam();
    const auto shown = Yorlan_MergeLostResourceInjecter::HeartsToShow(
        c.level, Yorlan_MergeLostResourceInjecter::MergeHearts{c.unlock, c.hearts, c.perLevel});
    EXPECT_EQ(shown ? *shown : -1, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rules, MergeHearts,
                         testing::Values(HeartsCase{12, 12, 0, 5, 5}, HeartsCase{11, 12, 0, 5, -1},
                                         HeartsCase{30, 12, 148, 5, 2},
                                         HeartsCase{30, 12, 150, 5, -1},
                                         HeartsCase{30, 12, 10, 0, -1}));

TEST_F(TimeUpTest, ClosingThePopupWithdrawsTheMergeModesRequest) {
    OpenTimeUp(true, 20);
    timeUp->SetExternalRequestShowLostResource(true);
    states->ExitPopUp();
    StepSeconds(0.5);
    EXPECT_FALSE(timeUp->ExternalRequestShowLostResource());
}

}  // namespace
}  // namespace screens_end_test

namespace screens_end_test {
namespace {

// The basket's points of a win streak are the second thing a decline loses: the panel shows
// them, and the next decline hands over to "Fail".
TEST_F(TimeUpTest, BasketPointsShowTheStreakPanelBeforeTheFailScreen) {
    struct Case {
        const char* name;
        bool featureOn;
        int streak;
        bool mainMode;
        int shownPoints;  // 0: no streak panel
    };
    const Case cases[] = {
        {"three wins in a row", true, 3, true, 3}, {"capped at five", true, 8, true, 5},
        {"feature off", false, 3, true, 0},        {"no streak", true, 0, true, 0},
        {"the special week", true, 3, false, 0},
    };
    GameManager* runner = GameManager::Existing();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(runner->IsMainGameModeController());
    ::GameModeController* mainMode = runner->GameModeController.get();
    engine::GameObject* special = engine::GameObject::Find("SpecialWeekGameModeController");
    ASSERT_NE(special, nullptr);
    auto* otherMode = special->GetComponent<SpecialWeekGameModeController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = c.featureOn;
        testing_support::RemoteConfigProbe::Values().PalvineBurstStartLevel = 20;
        engine::PlayerPrefs::SetInt("requiredLevelForPalvineBurst", 19);
        engine::PlayerPrefs::SetInt("WinningStreakOnThisLevel", c.streak);
        engine::PlayerPrefs::SetInt("FailCount", 0);
        runner->SetGameModeController(c.mainMode ? mainMode : otherMode);
        LevelStars::SetStarCount(0);
        OpenTimeUp(true, 25);
        timeUp->OnNoThanksClicked();
        StepSeconds(0.6);
        if (c.shownPoints > 0) {
            const TimeUpProbe probe(timeUp);
            EXPECT_TRUE(Showing("TimeUp"));
            EXPECT_EQ(timeUp->Step(), 2);
            EXPECT_TRUE(probe.Step2Panel()->activeInHierarchy());
            EXPECT_FALSE(probe.Step1Panel()->activeSelf());
            BurstLoseStreakPanel* panel = probe.Step2Panel_BurstLose();
            EXPECT_EQ(panel->burstAmountText->text, std::to_string(c.shownPoints));
            const auto& icons = panel->burstBasketIcon->BasketIconList;
            for (size_t i = 0; i < icons.size(); ++i)
                EXPECT_EQ(icons[i]->activeSelf(), static_cast<int>(i) == c.shownPoints) << i;
            EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", 0), 0);
            timeUp->OnNoThanksClicked();
            StepSeconds(0.6);
        }
        EXPECT_TRUE(Showing("Fail"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", 0), 1);
        states->ExitPopUp();
        StepSeconds(0.6);
    }
    runner->SetGameModeController(mainMode);
    testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = false;
}

}  // namespace
}  // namespace screens_end_test
