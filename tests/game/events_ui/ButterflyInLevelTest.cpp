// The butterfly challenge in a level as the game places it: network time from loopback sources,
// the remote record from the local remote configuration, the event and its templates as the game
// scene registers them, the counter on a level panel and the result on a level-end row.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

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
std::string Record(int startLevel, const std::vector<int>& missions = {5}) {
    std::string checkpoints;
    for (size_t i = 0; i < missions.size(); ++i)
        checkpoints += (i ? "," : "") + std::string(R"({"name":)") + std::to_string(i + 1) +
                       R"(,"mission":)" + std::to_string(missions[i]) +
                       R"(,"rewardsInPack":[{"amount":50,"type":"C"}]})";
    return R"({"enable":true,"startDate":"2026-12-01","endDate":"","loop":{"type":"day","value":7,"delay":1},)"
           R"("Objects":[1],"NextAppear":2,"StartLevel":)" +
           std::to_string(startLevel) + R"(,"Checkpoints":[)" + checkpoints + "]}";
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
    void Build(int startLevel = 1, const std::vector<int>& missions = {5}) {
        StartNetworkTimeAndPublish(R"({"events":[{"key":"BC","type":"butterflychallenge"}]})", "BC",
                                   Record(startLevel, missions));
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

TEST_F(ButterflyInLevel, FilledCheckpointsAreTrackedOnceEachNumberedFromOne) {
    Build(1, {1, 1, 5});
    std::vector<std::pair<int32_t, int32_t>> reached;
    ButterflyChallengeGameEvent::OnNewCheckPointReach().AddListener(
        [&](int32_t from, int32_t to) { reached.emplace_back(from, to); });
    const auto completes = [this] {
        std::vector<std::string> out;
        for (const auto& t : host->tracked)
            if (t.rfind("gowComplete", 0) == 0) out.push_back(t);
        return out;
    };
    struct Step {
        int collected;
        std::pair<int32_t, int32_t> reached;
        std::vector<std::string> tracked;
    };
    const Step steps[] = {
        // Two butterflies fill the first two checkpoints at once.
        {2, {0, 2}, {R"(gowComplete{"checkpoint":1})", R"(gowComplete{"checkpoint":2})"}},
        // The last one fills past its target: the end is the checkpoint count.
        {7, {2, 3}, {R"(gowComplete{"checkpoint":3})"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.collected);
        reached.clear();
        host->tracked.clear();
        GameEventManager::I()->OnPlayGame();
        for (int i = 0; i < step.collected; ++i) Collect();
        GameEventManager::I()->OnCompleteLevel();
        ASSERT_EQ(reached.size(), 1u);
        EXPECT_EQ(reached[0], step.reached);
        EXPECT_EQ(completes(), step.tracked);
    }
    // A full track takes no more and tracks nothing.
    host->tracked.clear();
    GameEventManager::I()->OnPlayGame();
    Collect();
    GameEventManager::I()->OnCompleteLevel();
    EXPECT_TRUE(completes().empty());
    ButterflyChallengeGameEvent::OnNewCheckPointReach().RemoveAllListeners();
}

TEST_F(ButterflyInLevel, TheCountdownRunsToTheSeasonsEnd) {
    Build();
    engine::ui::Text* text = engine::GameObject::CreateUI("Left")->AddComponent<engine::ui::Text>();
    event->UpdateTimeLeft(text);
    // Network time is 2 Dec 10:00 plus the moments since it was read; the season ends 8 Dec.
    EXPECT_TRUE(text->text == "5d 13h 59m" || text->text == "5d 14h 00m") << text->text;
}

}  // namespace
