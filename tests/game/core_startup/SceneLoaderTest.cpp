#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/ads/UmpManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/loader/LoadingBarHandler.h"
#include "game/core/loader/QuoteData.h"
#include "game/core/loader/SceneLoader.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/play/runner/GameManager.h"
#include "game/minigames/host/StateSelectFakeAdMGLevel.h"
#include "game/screens/home/StateHome.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/level/StateGameEventSystem.h"
#include "game/screens/level/StatePause.h"
#include "game/screens/level/StateRestartConfirm.h"
#include "game/screens/level/StateVideoTutorial.h"
#include "game/screens/prompts/StateForceInternet.h"
#include "sdk/consent/LocalConsentService.h"
#include "sdk/ios/IosSystemInfo.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

namespace {

// The whole start-up: the real build list, stepped frame by frame.
class SceneLoaderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A returning player unless a test says otherwise: no terms panel.
        engine::PlayerPrefs::SetInt("firstSplash", 0);
    }

    // Loads the loader scene and steps until its first frame has run (logging back on: the loader
    // switches it off for the run, the tests read it).
    SceneLoader& Launch() {
        GameScenes::StartApp();
        Step();
        engine::Log::SetEnabled(true);
        SceneLoader* loader = engine::GameObject::Find("SceneLoader")->GetComponent<SceneLoader>();
        Step();
        return *loader;
    }

    bool GameSceneActive() const {
        auto* s = const_cast<SceneLoaderTest*>(this)->engine().scenes().GetSceneByName(
            GameScenes::kGameScene);
        return s && s->isLoaded();
    }

    // Steps until pred holds (at most limit seconds); the real time then.
    double StepUntil(const std::function<bool()>& pred, double limit = 15) {
        const double end = engine().clock.realtime + limit;
        while (!pred() && engine().clock.realtime < end) Step();
        return pred() ? engine().clock.realtime : -1;
    }
};

TEST_F(SceneLoaderTest, EverythingReadyActivatesAtTheLaunchFloor) {
    SceneLoader& loader = Launch();
    const double firstFrame = loader._timeFromStartUp;
    Step(3);
    EXPECT_TRUE(engine().scenes().GetSceneByName(GameScenes::kAdScene));
    EXPECT_TRUE(Logged("AdSDKScene loaded"));
    const double loadStart = StepUntil([&] { return loader.asyncLoad != nullptr; });
    ASSERT_GT(loadStart, 0);
    const double phase1End = StepUntil([&] { return Logged("SceneLoader - scene loaded to"); });
    ASSERT_GT(phase1End, 0);
    EXPECT_GE(phase1End - loadStart, 1.0 - 1e-6);
    EXPECT_LT(phase1End - loadStart, 1.1);
    EXPECT_FALSE(GameSceneActive());

    const double active = StepUntil([&] { return GameSceneActive(); });
    ASSERT_GT(active, 0);
    EXPECT_GE(active - firstFrame, 3.5);
    EXPECT_LT(active - firstFrame, 3.5 + 0.25 + 0.1);
    EXPECT_TRUE(Logged("Active scene"));
    // Activation unloads the loader and the ad scene; the kept services and consent live on.
    EXPECT_FALSE(engine().scenes().GetSceneByName(GameScenes::kLoaderScene));
    EXPECT_FALSE(engine().scenes().GetSceneByName(GameScenes::kAdScene));
    EXPECT_TRUE(engine::GameObject::Find("Services"));
    EXPECT_TRUE(engine::GameObject::Find("UmpManager"));
    EXPECT_TRUE(engine::GameObject::Find("CrossPromotionInternetAvailability"));
    EXPECT_TRUE(FirebaseRemoteConfigMgr::isFinish);
}

TEST_F(SceneLoaderTest, RemoteConfigurationNeverReadWaitsFourSecondsAfterPhaseOne) {
    sdk::LocalRemoteConfig::Shared().SetFetchOutcome(sdk::FetchStatus::Success, 1e6);
    SceneLoader& loader = Launch();
    const double phase1End = StepUntil([&] { return Logged("SceneLoader - scene loaded to"); });
    ASSERT_GT(phase1End, 0);
    // The loader goes with its scene once the game scene is active.
    const double startedAt = loader._timeFromStartUp;
    const double phase2End = StepUntil([&] { return Logged("remote configuration not read"); });
    ASSERT_GT(phase2End, 0);
    EXPECT_GT(phase2End - phase1End, 4.0);
    EXPECT_LT(phase2End - phase1End, 4.1);
    const double active = StepUntil([&] { return GameSceneActive(); });
    ASSERT_GT(active, 0);
    EXPECT_GE(active - startedAt, 3.5);
    EXPECT_LT(active - phase2End, 0.25 + 0.1);
    EXPECT_FALSE(FirebaseRemoteConfigMgr::isFinish);
}

TEST_F(SceneLoaderTest, PendingConsentCountsTowardTheFourSecondsAndStepsTheBarOnce) {
    sdk::LocalRemoteConfig::Shared().SetFetchOutcome(sdk::FetchStatus::Success, 1e6);
    // Consent answers 2.5 s after launch: pending for about 1.5 s of phase 2.
    sdk::LocalConsentService::Shared().SetInfoUpdate("", 2.5);
    SceneLoader& loader = Launch();
    LoadingBarHandler* bar = loader.loadingBar.get();
    ASSERT_NE(bar, nullptr);

    const double phase1End = StepUntil([&] { return Logged("SceneLoader - scene loaded to"); });
    ASSERT_GT(phase1End, 0);
    const double consentDone = StepUntil(
        [] { return UmpManager::instance()->state() != UmpManager::ConsentState::Pending; });
    ASSERT_GT(consentDone, 0);
    EXPECT_NEAR(consentDone - phase1End, 1.5, 0.15);

    // The bar: its own 0.75 over 3.5 s plus one 0.15 over 0.5 s from the start of phase 2, not more.
    const double t = engine().clock.realtime - loader._timeFromStartUp;
    const float expected = 0.75f * static_cast<float>(t / 3.5) + 0.15f;
    EXPECT_NEAR(bar->FillAmount(), expected, 0.04f);

    const double phase2End = StepUntil([&] { return Logged("remote configuration not read"); });
    ASSERT_GT(phase2End, 0);
    // The 4 s limit counts the consent wait: phase 2 is 4 s long, not 1.5 + 4.
    EXPECT_GT(phase2End - phase1End, 4.0);
    EXPECT_LT(phase2End - phase1End, 4.1);
    EXPECT_GT(StepUntil([&] { return GameSceneActive(); }), 0);
}

TEST_F(SceneLoaderTest, FirstLaunchShowsTermsAfterOneSecondAndWaitsForAccept) {
    engine::PlayerPrefs::DeleteKey("firstSplash");
    SceneLoader& loader = Launch();
    engine::GameObject* panel = loader.AgreeTermPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    const double shown = StepUntil([&] { return panel->activeSelf(); });
    ASSERT_GT(shown, 0);
    EXPECT_NEAR(shown - loader._timeFromStartUp, 1.0, 0.05);

    StepSeconds(5);
    EXPECT_EQ(loader.asyncLoad, nullptr);
    EXPECT_FALSE(GameSceneActive());
    EXPECT_TRUE(GameData::IsFirstSession());

    ASSERT_TRUE(Click("LoaderCanvas/AgreeTermPanel/Accept"));
    Step(2);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_GT(StepUntil([&] { return loader.asyncLoad != nullptr; }), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("firstSplash", 1), 0);
    // This run still counts as the first one.
    EXPECT_TRUE(GameData::IsFirstSession());
    EXPECT_GT(StepUntil([&] { return GameSceneActive(); }), 0);
}

// The panel is never drawn before its time, not even in the launch's first frame: a tap there
// would land on a panel about to vanish.
TEST_F(SceneLoaderTest, TheTermsPanelIsHiddenFromTheFirstFrame) {
    for (bool firstLaunch : {true, false}) {
        SCOPED_TRACE(firstLaunch ? "first launch" : "returning player");
        Restart();
        if (firstLaunch)
            engine::PlayerPrefs::DeleteKey("firstSplash");
        else
            engine::PlayerPrefs::SetInt("firstSplash", 0);
        GameScenes::StartApp();
        Step();
        engine::GameObject* go = engine::GameObject::Find("SceneLoader");
        ASSERT_NE(go, nullptr);
        engine::GameObject* panel = go->GetComponent<SceneLoader>()->AgreeTermPanel.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeInHierarchy()) << "drawn in the first frame";
    }
}

TEST_F(SceneLoaderTest, SwitchedOffTermsPanelIsSkippedOnTheFirstLaunch) {
    engine::PlayerPrefs::DeleteKey("firstSplash");
    SceneLoader::IsShowAgreeTerm = false;
    SceneLoader& loader = Launch();
    EXPECT_GT(StepUntil([&] { return loader.asyncLoad != nullptr; }, 1), 0);
    EXPECT_FALSE(loader.AgreeTermPanel->activeSelf());
}

TEST_F(SceneLoaderTest, FirstFrameStoresTheInstallDateAndHandsNetworkTimeToTheCalendar) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("InstallDate"));
    Launch();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("InstallDate"));
    EXPECT_TRUE(static_cast<bool>(MetaLayer::DailyReward::TimeFromEventHelper::GetCurrentDateTime));
}

TEST_F(SceneLoaderTest, ShowsTheNextQuoteInQuotationMarks) {
    SceneLoader& loader = Launch();
    const std::string& text = loader.quoteText->text;
    const std::string first = QuoteData::BuiltIn().TopicQuotes[0].Quotes[0];
    EXPECT_EQ(text, "\u201C" + first + "\u201D");
    EXPECT_EQ(QuoteData::GetTopicIndex(), 1);
}

TEST_F(SceneLoaderTest, ShowsTheGamesTitleAboveTheQuoteAndTheBar) {
    SceneLoader& loader = Launch();
    engine::Transform* logo = loader.quoteText->gameObject().transform().parent()->Find("Logo");
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->gameObject().activeInHierarchy());
    auto* image = logo->gameObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite.path, "Sprites/UI/Title");
    using engine::ui::RectTransformUtility;
    const engine::Rect title =
        RectTransformUtility::ScreenRect(*logo->gameObject().rectTransform());
    const engine::Rect quote =
        RectTransformUtility::ScreenRect(*loader.quoteText->gameObject().rectTransform());
    // Screen rects grow upwards: the title lies wholly above the quote, inside the screen.
    EXPECT_GE(title.y, quote.y + quote.height);
    EXPECT_GE(title.x, 0);
    EXPECT_LE(title.x + title.width, engine::Screen::Width());
    EXPECT_LE(title.y + title.height, engine::Screen::Height());
}

// ---- quote rotation ----

QuoteData Quotes(std::initializer_list<int> counts) {
    QuoteData d;
    int t = 0;
    for (int n : counts) {
        TopicQuote topic{"T" + std::to_string(t), {}};
        for (int q = 0; q < n; ++q)
            topic.Quotes.push_back(std::to_string(t) + "," + std::to_string(q));
        d.TopicQuotes.push_back(topic);
        ++t;
    }
    return d;
}

std::string Q(const std::string& inner) { return "\u201C" + inner + "\u201D"; }

class QuoteRotationTest : public testing_support::EngineFixture {};

TEST_F(QuoteRotationTest, WalksTopicsFirstThenQuotes) {
    const QuoteData d = Quotes({3, 3});
    for (const char* want : {"0,0", "1,0", "0,1", "1,1", "0,2", "1,2", "0,0"})
        EXPECT_EQ(d.GetQuote(), Q(want));
}

TEST_F(QuoteRotationTest, ShortTopicFallsBackToItsFirstQuoteAndTheIndexFollowsIt) {
    const QuoteData d = Quotes({4, 2});
    for (const char* want : {"0,0", "1,0", "0,1", "1,1", "0,2", "1,0", "0,1"})
        EXPECT_EQ(d.GetQuote(), Q(want));
}

TEST_F(QuoteRotationTest, StoredKeysOutOfRangeAreClampedOrReset) {
    const QuoteData d = Quotes({2, 2});
    struct Case {
        int topic, quote;
        const char* want;
        int nextTopic, nextQuote;
    };
    for (const Case& c : {Case{7, 1, "1,1", 0, 2}, Case{-3, 1, "0,1", 1, 1},
                          Case{0, -1, "0,0", 1, 0}, Case{1, 9, "1,0", 0, 1}}) {
        QuoteData::SaveData(c.topic, c.quote);
        EXPECT_EQ(d.GetQuote(), Q(c.want)) << c.topic << "/" << c.quote;
        EXPECT_EQ(QuoteData::GetTopicIndex(), c.nextTopic);
        EXPECT_EQ(QuoteData::GetQuoteIndex(), c.nextQuote);
    }
}

TEST_F(QuoteRotationTest, PersistsAcrossLaunches) {
    const QuoteData d = Quotes({2, 2});
    EXPECT_EQ(d.GetQuote(), Q("0,0"));
    engine::PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(d.GetQuote(), Q("1,0"));
}

// ---- iOS version test ----

class AttConditionTest : public testing_support::EngineFixture {};

TEST_F(AttConditionTest, VersionStrings) {
    struct Case {
        std::optional<std::string> version;
        bool want;
    };
    const Case cases[] = {
        {"14.5", true},      {"14.4.9", false},     {"15", true},      {"14.5 beta", true},
        {"iOS 14.5", false}, {"14.4", false},       {"14.4.10", true}, {"", false},
        {"14..5", false},    {std::nullopt, false}, {"17.4.1", true},  {"14.x", false},
    };
    for (const auto& c : cases) {
        sdk::IosSystemInfo::SetSystemVersion(c.version);
        EXPECT_EQ(SceneLoader::ConditionToShowAskingATT(), c.want) << c.version.value_or("(none)");
    }
}

}  // namespace

namespace {

// Every game scene gets the listed parts, once each, in the listed order: the two screens the
// machine starts on, the level's runner, the cover, then the popups with the pause first.
TEST(GameSceneParts, EveryGameSceneHasEachListedPartOnceInOrder) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        engine::Engine engine;
        GameScenes::Register();
        engine.scenes().LoadScene(GameScenes::kGameScene);
        engine.Step(1.0 / 60);
        StateManager* sm = engine::FindObjectOfType<StateManager>();
        ASSERT_TRUE(sm);
        ASSERT_EQ(sm->states.size(), 2u);
        EXPECT_TRUE(dynamic_cast<StateHome*>(sm->states[0].get()));
        EXPECT_TRUE(dynamic_cast<StateGame*>(sm->states[1].get()));
        EXPECT_EQ(sm->StateGame.get(), sm->states[1].get());
        EXPECT_TRUE(GameManager::Existing());
        EXPECT_TRUE(engine::FindObjectOfType<StateHomeTransition>());
        ASSERT_EQ(sm->popups.size(), 50u);
        EXPECT_TRUE(dynamic_cast<StatePause*>(sm->popups[0].get()));
        EXPECT_TRUE(dynamic_cast<StateRestartConfirm*>(sm->popups[1].get()));
        EXPECT_TRUE(dynamic_cast<StateDragTutorial*>(sm->popups[2].get()));
        EXPECT_TRUE(dynamic_cast<StateHiddenObjectTutorial*>(sm->popups[3].get()));
        EXPECT_TRUE(dynamic_cast<StateLinkedObjectTutorial*>(sm->popups[4].get()));
        EXPECT_TRUE(dynamic_cast<StateForceInternet*>(sm->popups.back().get()));
        std::vector<std::string> names;
        for (const auto& p : sm->popups) names.push_back(p ? p->gameObject().name() : "(none)");
        std::set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), names.size());
        if (run == 0)
            first = names;
        else
            EXPECT_EQ(names, first);
        // The machine initialises its screens as it starts, on the next frame.
        engine.Step(1.0 / 60);
        EXPECT_TRUE(StateGameEventSystem::Instance) << "the live-event screen published itself";
    }
}

}  // namespace
