#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using QVXGameEvent::ButterflyChallenge::UserProgress;
using QVXGameEvent::DynamicReward::GameEventClaimAllReward;
using QVXGameEvent::DynamicReward::GameEventFloatingReward;

// The butterfly challenge at the end of a season: its saved progress has checkpoints 1 and 2
// reached and unclaimed, 3 claimed and 4 not reached.
class ButterflySeasonEnd : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        Build();
        ASSERT_TRUE(UserProgress::ReadSaveData(kProgress).has_value());
        UserProgress::SetData(kProgress);
        previous.Checkpoints = std::vector<QVXGameEvent::ButterflyChallenge::CheckPointData>{
            {1, 5, {{100, "C"}, {2, "H"}}},
            {2, 10, {{200, "C"}}},
            {3, 15, {{3, "H"}}},
            {4, 20, {{500, "C"}}}};
    }
    void Build() {
        auto* hub = engine::GameObject::Create("Hub")->AddComponent<GameEventManager>();
        event =
            engine::GameObject::Create("Butterfly")->AddComponent<ButterflyChallengeGameEvent>();
        hub->AddEvent(event);
        UserProgress::Init(event->ConfigData(), event);
        panel = GameEventClaimAllReward::Create(nullptr, 50);
        GameEventFloatingReward::Create(nullptr, 60);
    }
    bool Pending() const {
        return GameEventPrefsExtensions::HasKey(event->Prefs(),
                                                ButterflyChallengeGameEvent::kPendingRewardsKey);
    }
    void Claim() {
        StepSeconds(0.3);
        ASSERT_TRUE(Click("GameEventClaimAllReward/ButtonClaim"));
        StepSeconds(1.5);
    }
    static constexpr const char* kProgress = "3|0|2|0|0-0-0|0-1-0;1-1-0;2-1-1;3-0-0";
    ButterflyChallengeGameEvent::Config previous;
    ButterflyChallengeGameEvent* event = nullptr;
    GameEventClaimAllReward* panel = nullptr;
};

TEST_F(ButterflySeasonEnd, ReachedUnclaimedCheckpointsAreGrantedInOnePanelThenTracked) {
    event->ClaimAllRemainingRewards(previous);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_TRUE(Pending()) << "kept until the panel has granted it";
    EXPECT_TRUE(host->granted.empty());
    Claim();
    ASSERT_EQ(host->granted.size(), 1u);
    // Both checkpoints' rewards, merged by the panel; the claimed third and the unreached
    // fourth give nothing.
    GameEventRewards got = host->granted[0].rewards;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (GameEventRewards{{"C", 300}, {"H", 2}}));
    EXPECT_FALSE(Pending());
    const auto claims =
        std::count_if(host->tracked.begin(), host->tracked.end(),
                      [](const std::string& t) { return t.rfind("gowClaim", 0) == 0; });
    EXPECT_EQ(claims, 2);
    EXPECT_NE(std::find(host->tracked.begin(), host->tracked.end(), R"(gowClaim{"checkpoint":1})"),
              host->tracked.end());
    EXPECT_NE(std::find(host->tracked.begin(), host->tracked.end(), R"(gowClaim{"checkpoint":2})"),
              host->tracked.end());
}

TEST_F(ButterflySeasonEnd, AppClosedDuringTheClaimOffersTheSameRewardsAtTheNextStart) {
    event->ClaimAllRemainingRewards(previous);
    ASSERT_TRUE(panel->IsShowing());
    // The progress is cleared while the panel is open; then the app dies.
    UserProgress::Instance().Clear();
    UserProgress::Instance().Save();
    Restart();
    host = std::make_shared<events_ui::KitHost>();
    GameEventManager::SetDelegate(host);
    Build();
    ASSERT_TRUE(Pending());
    event->ShowPendingRewards();
    ASSERT_TRUE(panel->IsShowing());
    Claim();
    ASSERT_EQ(host->granted.size(), 1u);
    GameEventRewards got = host->granted[0].rewards;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (GameEventRewards{{"C", 300}, {"H", 2}}));
    EXPECT_FALSE(Pending());
    // Granted once: nothing is offered again.
    event->ShowPendingRewards();
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(ButterflySeasonEnd, NothingReachedAndUnclaimedShowsNoPanel) {
    UserProgress::SetData("3|0|2|0|0-0-0|0-0-0;1-1-1;2-1-1;3-0-0");
    event->ClaimAllRemainingRewards(previous);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(Pending());
    // An index past the previous config's track is not granted either.
    UserProgress::SetData("3|0|2|0|0-0-0|0-0-0;1-1-1;2-1-1;3-0-0;7-1-0");
    event->ClaimAllRemainingRewards(previous);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(ButterflySeasonEnd, WithoutAConfigTheStartLevelIsMinusOne) {
    EXPECT_EQ(event->StartLevel(), -1);
    int calls = 0;
    event->GetLevelData([&](int count, GPoolManager::Template tmpl, int taken, int next) {
        ++calls;
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(tmpl);
        EXPECT_EQ(taken, 0);
        EXPECT_EQ(next, 0);
    });
    EXPECT_EQ(calls, 1);
    // A collected butterfly counts for the level and reaches the counter's listeners.
    float heard = -1;
    ButterflyChallengeGameEvent::OnMatchEvent().AddListener([&](float delay) { heard = delay; });
    nlohmann::json message{{"delayBeforeAnim", 2.0f}};
    GameEventManager::I()->SendMessage(GameEventFunction::ButterflyChallenge::OnMatch, message);
    EXPECT_EQ(event->CurrentObjectCount(), 1);
    EXPECT_FLOAT_EQ(heard, 2);
    ButterflyChallengeGameEvent::OnMatchEvent().RemoveAllListeners();
}

}  // namespace
