// The rating prompt's thresholds and popups, the settings popup's id texts and privacy link, and
// the update and connectivity gates, in a home screen's game scene.
#include <gtest/gtest.h>

#include <string>

#include "../screens_home/HomeFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "engine/web/Network.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/screens/prompts/ForceUpdateChecker.h"
#include "game/screens/prompts/RatingCotroller.h"
#include "game/screens/prompts/StateFakeRating.h"
#include "game/screens/prompts/StateForceInternet.h"
#include "game/screens/prompts/StateForceUpdate.h"
#include "game/screens/settings/StateSetting.h"
#include "sdk/analytics/LocalAppInstanceId.h"
#include "sdk/store/LocalAppUpdate.h"
#include "sdk/store/LocalStoreReview.h"
#include "sdk/support/LocalHelpCentre.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/screens/FakeRatingProbe.h"

namespace {

using home_test::HomeFixture;
using testing_support::FakeRatingProbe;

TEST(RatingThresholdsTest, TheRemoteTextOrElseTheDefault) {
    struct Case {
        const char* remote;
        int first, loop;
    };
    const Case cases[] = {{"10|10", 10, 10}, {"5|3", 5, 3},   {"abc", 10, 10},
                          {"12", 10, 10},    {"7|x", 10, 10}, {"", 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        RatingCotroller::SetValue("3|4", "1|1");
        RatingCotroller::SetValue(RatingCotroller::kDefault, c.remote);
        EXPECT_EQ(RatingCotroller::FirstShowLevel(), c.first);
        EXPECT_EQ(RatingCotroller::LoopShowLevel(), c.loop);
    }
}

class GatesTest : public HomeFixture {
protected:
    void TearDown() override {
        engine::Network::SetOffline(false);
        HomeFixture::TearDown();
    }
};

TEST_F(GatesTest, FeedbackNeedsThreeCharacters) {
    BuildHome(20);
    auto* rating = Add<StateFakeRating>();
    sm->LoadPopup("StateFakeRating");
    StepSeconds(1);
    rating->OnStarClick(2);
    EXPECT_EQ(rating->StarChoose(), 3);
    rating->OnSendStarBtnClick();
    EXPECT_TRUE(FakeRatingProbe(rating).feedbackPart()->gameObject().activeSelf());
    // Two letters are refused however many bytes they take.
    for (const char* tooShort : {"ok", "\xC3\xA9\xC3\xA9"}) {
        FakeRatingProbe(rating).feedbackField()->SetText(tooShort);
        rating->OnSendFeedbackBtnClick();
        EXPECT_FALSE(RatingCotroller::isRated()) << tooShort;
        EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    }
    // The player taps the field and types.
    FakeRatingProbe(rating).feedbackField()->SetText("");
    ASSERT_TRUE(engine::ui::ClickObject(FakeRatingProbe(rating).feedbackField()->gameObject()));
    Step(2);
    engine::InputInjector::Text("bad");
    Step();
    EXPECT_EQ(FakeRatingProbe(rating).feedbackField()->text(), "bad");
    rating->OnSendFeedbackBtnClick();
    EXPECT_TRUE(RatingCotroller::isRated());
    ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
    const std::string link = engine::Application::OpenedUrls()[0];
    EXPECT_EQ(link.rfind("mailto:", 0), 0u);
    EXPECT_NE(link.find("?subject=Yorlan%20Palvine%20-%20Feedback&body=bad%0A%0A"),
              std::string::npos)
        << link;
    EXPECT_NE(link.find("Current%20Level%3A%2021"), std::string::npos) << link;
    EXPECT_TRUE(FakeRatingProbe(rating).afterFBPart()->gameObject().activeSelf());
    EXPECT_FALSE(FakeRatingProbe(rating).laterButton()->gameObject().activeSelf());
}

TEST_F(GatesTest, AReviewWithoutAnAnswerFallsBackToTheStorePageAfter6Seconds) {
    struct Case {
        const char* name;
        sdk::LocalStoreReview::Answer answer;
        double closedBy;      // seconds until the popup has gone
        bool storePage;       // the store page was opened
        bool nativeShownSet;  // "native_show_rating" stored
    };
    const Case cases[] = {
        {"never answers", sdk::LocalStoreReview::Answer::Never, 6.2, true, false},
        {"request fails", sdk::LocalStoreReview::Answer::RequestFails, 0.2, true, false},
        {"completes", sdk::LocalStoreReview::Answer::Complete, 0.2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // No chest due: the home sequence opens nothing over the rating popup.
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        BuildHome(20);
        auto* rating = Add<StateFakeRating>();
        sdk::StoreReview::Shared().SetAnswer(c.answer);
        sm->LoadPopup("StateFakeRating");
        StepSeconds(1);
        rating->OnStarClick(4);
        rating->OnSendStarBtnClick();
        EXPECT_TRUE(RatingCotroller::isRated());
        if (c.closedBy > 1) {
            StepSeconds(5.8);
            EXPECT_TRUE(OnTop("StateFakeRating"));
            EXPECT_TRUE(engine::Application::OpenedUrls().empty());
        }
        StepSeconds(c.closedBy > 1 ? 0.4 : c.closedBy);
        EXPECT_FALSE(OnTop("StateFakeRating"));
        // Every way out goes on to the next level: the booster selection from level 15.
        EXPECT_TRUE(OnTop("StateBoosterSelect"));
        EXPECT_EQ(!engine::Application::OpenedUrls().empty(), c.storePage);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(StateFakeRating::nativeRatingShowKey, 0) == 1,
                  c.nativeShownSet);
    }
}

TEST_F(GatesTest, TheSupportIdTextsAndTheCopiedText) {
    struct Case {
        const char* name;
        sdk::LocalAppInstanceId::Answer answer;
        const char* idLabel;  // with <id> for the fetched id
        const char* hint;
        const char* copied;
    };
    const Case cases[] = {
        {"id fetched", sdk::LocalAppInstanceId::Answer::Id, "User ID: <id>", "Tap to copy",
         "User ID: <id>, Auth ID: not found"},
        {"fetch fails", sdk::LocalAppInstanceId::Answer::Error, "Connecting...", "Finding...",
         "User ID: not found, Auth ID: not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BuildHome(3);
        auto* setting = Add<StateSetting>();
        sdk::AppInstanceId::Shared().SetAnswer(c.answer);
        sm->LoadPopup("Setting");
        StepSeconds(0.5);
        const std::string id = StateSetting::appInstanceID();
        auto fill = [&id](std::string text) {
            const size_t at = text.find("<id>");
            if (at != std::string::npos) text.replace(at, 4, id);
            return text;
        };
        EXPECT_EQ(setting->_textPlayerID->text, fill(c.idLabel));
        EXPECT_EQ(setting->_textTapToCopy->text, c.hint);
        setting->OnCopyClicked();
        StepSeconds(0.2);
        EXPECT_EQ(engine::Clipboard::Get(), fill(c.copied));
        if (c.answer == sdk::LocalAppInstanceId::Answer::Id) {
            EXPECT_EQ(setting->_textTapToCopy->text, "COPIED!");
            StepSeconds(1.5);
            EXPECT_EQ(setting->_textTapToCopy->text, "Tap to copy");
        }
    }
}

TEST_F(GatesTest, HelpOpensTheHelpPageOnALaterFrameSignedInOnceElseNothing) {
    BuildHome(3);
    Add<StateSetting>();
    sdk::AppInstanceId::Shared().SetAnswer(sdk::LocalAppInstanceId::Answer::Id);
    sm->LoadPopup("Setting");
    StepSeconds(0.5);
    engine::Application::ClearOpenedUrls();
    const std::string help = sdk::LocalHelpCentre::kHelpPageUrl;

    EXPECT_TRUE(Click("Setting/Panel/ButtonHelp"));
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());  // the service answers later
    Step(2);
    EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{help});
    ASSERT_TRUE(sdk::LocalHelpCentre::LoggedIn());
    // No cloud user yet: the app-instance id alone, and no empty name or e-mail.
    const std::map<std::string, std::string> user{{"userId", StateSetting::appInstanceID()}};
    EXPECT_EQ(sdk::LocalHelpCentre::User(), user);
    EXPECT_FALSE(Logged("the help centre) not built"));

    sdk::LocalHelpCentre::SetAvailable(false);
    EXPECT_TRUE(Click("Setting/Panel/ButtonHelp"));
    Step(2);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(sdk::LocalHelpCentre::OpenedCount(), 1);
    EXPECT_TRUE(Logged("support service is unavailable"));
}

TEST(PrivacyLinkTest, OnlyHttpsOnTheAllowedHost) {
    const std::string fallback = StateSetting::kPrivacyDefault;
    const struct {
        const char* remote;
        bool kept;
    } cases[] = {
        {"https://qorvex.games/privacy-2027", true}, {"https://legal.qorvex.games/p", true},
        {"http://qorvex.games/privacy", false},      {"https://qorvex.games.evil.example/p", false},
        {"https://evilqorvex.games/p", false},       {"https://user@qorvex.games/p", false},
        {"https://qorvex.games:8443/p", false},      {"javascript:alert(1)", false},
        {"https://qorvex.games/a b", false},         {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        EXPECT_EQ(StateSetting::SafePrivacyLink(c.remote),
                  c.kept ? std::string(c.remote) : fallback);
    }
}

TEST_F(GatesTest, TheUpdatePopupOpensOnlyForAnUpdateTheRemoteValueAsksFor) {
    struct Case {
        int option;
        bool storeHasUpdate;
        bool opens;
        bool closeButton;
    };
    const Case cases[] = {{0, true, false, false},  {1, true, true, true},
                          {2, true, true, false},   {1, false, false, false},
                          {2, false, false, false}, {3, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + (c.storeHasUpdate ? " with update" : " without"));
        TearDown();
        SetUp();
        BuildHome(3);
        auto* popup = Add<StateForceUpdate>();
        sdk::AppUpdate::Shared().SetAvailability(c.storeHasUpdate
                                                     ? sdk::UpdateAvailability::UpdateAvailable
                                                     : sdk::UpdateAvailability::UpdateNotAvailable);
        engine::GameObject::Create("ForceUpdateChecker")->AddComponent<ForceUpdateChecker>();
        Step(2);
        testing_support::RemoteConfigProbe::Values().forceUpdate = c.option;
        bool closed = false;
        EXPECT_EQ(ForceUpdateChecker::CheckNeedToUpdate([&closed] { closed = true; }), c.opens);
        StepSeconds(1);
        EXPECT_EQ(OnTop("StateForceUpdate"), c.opens);
        if (!c.opens) continue;
        EXPECT_EQ(popup->closeButton->gameObject().activeSelf(), c.closeButton);
        // Once per run.
        EXPECT_FALSE(ForceUpdateChecker::CheckNeedToUpdate([] {}));
        if (c.closeButton) {
            popup->OnCloseClicked();
            EXPECT_TRUE(closed);
        }
    }
}

TEST_F(GatesTest, TheConnectivityPopupAfter5SecondsOfflineAndItsReconnectButton) {
    BuildHome(3);
    auto* popup = Add<StateForceInternet>();
    auto* checker =
        engine::GameObject::Create("ForceInternetChecker")->AddComponent<ForceInternetChecker>();
    checker->forceInternetCanvas = popup->Canvas();
    testing_support::RemoteConfigProbe::Values().ConnectivityGateSwitch = true;
    engine::Network::SetOffline(true);
    StepSeconds(4.9);
    EXPECT_FALSE(OnTop("StateForceInternet"));
    StepSeconds(0.3);
    ASSERT_TRUE(OnTop("StateForceInternet"));
    StepSeconds(1);
    EXPECT_TRUE(ForceInternetChecker::IsShowingPopup);
    EXPECT_FALSE(popup->reconnectButton->interactable());
    popup->OnReconnectClick();
    EXPECT_TRUE(OnTop("StateForceInternet"));
    engine::Network::SetOffline(false);
    StepSeconds(1.05);
    EXPECT_TRUE(popup->reconnectButton->interactable());
    popup->OnReconnectClick();
    StepSeconds(0.05);
    EXPECT_TRUE(ForceInternetChecker::IsShowingPopup);
    StepSeconds(0.6);
    EXPECT_FALSE(OnTop("StateForceInternet"));
    EXPECT_FALSE(ForceInternetChecker::IsShowingPopup);
}

}  // namespace
