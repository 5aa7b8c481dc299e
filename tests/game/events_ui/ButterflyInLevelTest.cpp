// The butterfly challenge in a level as the game places it: network time from loopback sources,
// the remote record from the local remote configuration, the event and its templates as the game
// scene registers them, the counter on a level panel and the result on a level-end row.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/core/TimeServerManager.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ButterflyChallengeGameplayIcon.h"
#include "game/events/challenges/ChallengeCollectResult.h"
#include "game/events/challenges/ui/ButterflyChallengeTemplates.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using QVXGameEvent::ButterflyChallenge::ButterflyChallengeTemplates;
using QVXGameEvent::DynamicReward::GameEventClaimAllReward;
using TimeServer::TimeServerManager;
using Counter = ButterflyChallengeGameplayIcon;
using CollectResult = QVXGameEvent::ChallengeCollectResult<1, ButterflyChallengeGameEvent>;

// Seven-day seasons from 2026-12-01; the kit's host plays level 8.
std::string Record(int startLevel) {
    return R"({"enable":true,"startDate":"2026-12-01","endDate":"","loop":{"type":"day","value":7,"delay":1},)"
           R"("Objects":[1],"NextAppear":2,"StartLevel":)" +
           std::to_string(startLevel) +
           R"(,"Checkpoints":[{"name":1,"mission":5,"rewardsInPack":[{"amount":50,"type":"C"}]}]})";
}

class ButterflyInLevel : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        servers.emplace("Wed, 02 Dec 2026 10:00:00 GMT");
        WriteAsset(dataFolder / "assets/GameEvent/ButterflyChallenge/Configs/ConfigData.json",
                   R"({"minObjectsSpawnPerLevel": 2, "maxObjectsSpawnPerLevel": 2,)"
                   R"( "autoShowForNewInstallOnly": true,)"
                   R"( "doubleCollectInfo": {"abbreviatedName": "DC"}})");
    }
    void TearDown() override {
        servers.reset();
        EventUiFixture::TearDown();
    }
    // Network time ready, the record published, the event placed, the first home visit made and
    // a level started; the counter and the result are placed as the screens place them.
    void Build(int startLevel = 1) {
        StartNetworkTimeAndPublish(R"({"events":[{"key":"BC","type":"butterflychallenge"}]})", "BC",
                                   Record(startLevel));
        if (HasFatalFailure()) return;
        // The claim-all panel carries the reward kinds the record is checked against.
        GameEventClaimAllReward::Create(nullptr, 50);
        auto* canvas = engine::GameObject::CreateUI("Level");
        canvas->AddComponent<engine::ui::Canvas>();
        event = ButterflyChallengeTemplates::AddToScene(canvas->transform());
        counter = ButterflyChallengeTemplates::AddGameplayIcon(*canvas->rectTransform());
        auto* row = engine::GameObject::CreateUI("Result", &canvas->transform());
        row->AddComponent<engine::ui::LayoutElement>();
        result = row->AddComponent<CollectResult>();
        ASSERT_TRUE(GameEventManager::FetchConfig());
        Step();
        GameEventManager::I()->OnEnterHome(0);
        ASSERT_TRUE(event->IsEnable());
        GameEventManager::I()->OnPlayGame();
    }
    // What the butterfly logic sends when it collects a butterfly.
    static void Collect() {
        nlohmann::json message{{"delayBeforeAnim", 2.0f}};
        GameEventManager::I()->SendMessage(GameEventFunction::ButterflyChallenge::OnMatch, message);
    }
    Counter::GameplayIcon& Visual() { return *counter->Visual(); }

    std::optional<events_ui::LoopbackTimeServers> servers;
    ButterflyChallengeGameEvent* event = nullptr;
    Counter* counter = nullptr;
    CollectResult* result = nullptr;
};

TEST_F(ButterflyInLevel, ALevelSuppliesTheThemesButterflyWithTheMatchInterval) {
    Build();
    int count = -1, nextAppear = -1;
    GPoolManager::Template butterfly;
    event->GetLevelData([&](int c, GPoolManager::Template t, int, int n) {
        count = c;
        butterfly = t;
        nextAppear = n;
    });
    EXPECT_EQ(count, 2);
    EXPECT_EQ(nextAppear, 2);
    ASSERT_TRUE(butterfly);
    EXPECT_TRUE(event->IsOwnObjectPath(std::string(ButterflyChallengeGameEvent::kTemplateFolder) +
                                       "/Theme0/ThemeObject_Variant"));
}

TEST_F(ButterflyInLevel, TheCounterGoesUpWhenTheButterflyArrivesAndFlashes) {
    Build();
    ASSERT_TRUE(counter->OnShow());
    ASSERT_NE(counter->Visual(), nullptr);
    EXPECT_TRUE(Visual().gameObject().activeSelf());
    EXPECT_FALSE(Visual().IsShow()) << "nothing collected yet: icon and count hidden";
    int hits = 0;
    counter->OnAnimationIconHitGameplayIconEvent.AddListener([&] { ++hits; });

    Collect();
    EXPECT_EQ(event->CurrentObjectCount(), 1) << "the event counts at once";
    StepSeconds(1.9);
    EXPECT_EQ(Visual().Count(), 0) << "the counter waits for the butterfly's flight";
    EXPECT_EQ(hits, 0);
    StepSeconds(0.2);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(Visual().IsShow());
    EXPECT_EQ(Visual().objectCollectedCount->text, "1");
    EXPECT_EQ(counter->transform()
                  .GetChild(counter->transform().childCount() - 1)
                  ->gameObject()
                  .name()
                  .rfind("GameplayObjectEffect", 0),
              0u)
        << "the burst plays on the counter";
    StepSeconds(0.15);
    EXPECT_GT(Visual().ColorFactor(), 0.05f) << "the flash rises";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Visual().ColorFactor(), 0) << "and falls back";

    // A second butterfly while the first flash runs restarts it; each adds one.
    Collect();
    StepSeconds(2.05);
    Collect();
    StepSeconds(2.1);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(Visual().objectCollectedCount->text, "3");
}

TEST_F(ButterflyInLevel, ACounterNotShownTakesNoHitsAndALostLevelShowsItAgainAtZero) {
    Build();
    Collect();  // before any show: the counter has no visual yet
    StepSeconds(2.5);
    EXPECT_EQ(counter->Visual(), nullptr);
    ASSERT_TRUE(counter->OnShow());
    EXPECT_EQ(Visual().objectCollectedCount->text, "1") << "a show reads the event's count";
    EXPECT_TRUE(Visual().IsShow());
    GameEventManager::I()->OnLevelFail();
    EXPECT_EQ(Visual().Count(), 0);
    EXPECT_FALSE(Visual().IsShow()) << "the fail notice shows the counter again, at zero";
}

TEST_F(ButterflyInLevel, BelowTheStartLevelTheCounterAndTheResultStayHidden) {
    Build(9);
    EXPECT_FALSE(event->CanShowGameplayIcon());
    EXPECT_FALSE(counter->OnShow());
    EXPECT_FALSE(counter->CanMatch());
    GameEventManager::I()->OnCompleteLevel();
    EXPECT_FALSE(result->OnShow());
    EXPECT_FALSE(result->InLayout());
}

TEST_F(ButterflyInLevel, TheLevelEndResultShowsTheButterfliesOfTheLevel) {
    Build();
    Collect();
    Collect();
    GameEventManager::I()->OnCompleteLevel();
    EXPECT_TRUE(result->OnShow());
    ASSERT_NE(result->Icon(), nullptr);
    EXPECT_EQ(result->Icon()->quantity->text, "x2");
    EXPECT_TRUE(result->InLayout());
}

}  // namespace
