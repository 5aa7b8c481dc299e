// The butterfly challenge in a level: what a level is given, the counter, the level-end result and
// the checkpoints its butterflies fill.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "game/events/framework/GameEventPrefs.h"
#include "tests/game/events_ui/ButterflyFixture.h"

namespace {

using namespace butterfly_test;

class ButterflyInLevel : public ButterflyChallengeFixture {};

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

namespace {

TEST_F(ButterflyInLevel, TheTutorialIsOfferedOnceAtTheFirstLevelWithButterflies) {
    Build();
    std::vector<bool> offers;
    const auto ask = [&] {
        event->GetLevelData([](int, GPoolManager::Template, int, int) {},
                            [&offers](bool show, const std::string&) { offers.push_back(show); });
    };
    ask();
    ask();
    EXPECT_EQ(offers, (std::vector<bool>{true, false}));
    EXPECT_EQ(
        GameEventPrefsExtensions::GetInt(event->Prefs(), ButterflyChallengeGameEvent::kDidShowTut),
        1);
}

}  // namespace

namespace {

TEST_F(ButterflyInLevel, AnObjectPassedToTheHitFliesToTheCounterFirst) {
    Build();
    ASSERT_TRUE(counter->OnShow());
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({0, 20, 0});
    eye->transform().SetEulerAngles({90, 0, 0});
    auto* thing = engine::GameObject::Create("Flown");
    thing->transform().SetPosition({1, 0, -2});
    thing->transform().SetEulerAngles({0, 40, 0});
    int done = 0;
    counter->OnMatch(thing, 0.5f, [&done] { ++done; });
    StepSeconds(0.4);
    EXPECT_EQ(thing->transform().position(), (engine::Vec3{1, 0, -2})) << "waits out the delay";
    // Mid-flight, before the turn to rest, its nose points where it goes next.
    StepSeconds(0.5);
    const engine::Vec3 before = thing->transform().position();
    const engine::Vec3 nose = thing->transform().rotation() * engine::Vec3::Forward();
    Step();
    const engine::Vec3 heading = (thing->transform().position() - before).Normalized();
    EXPECT_GT(engine::Vec3::Dot(nose, heading), 0.95f) << "faces ahead along its path";
    StepSeconds(0.5);
    EXPECT_EQ(Visual().Count(), 0) << "still flying";
    StepSeconds(0.7);
    EXPECT_EQ(Visual().Count(), 1);
    EXPECT_EQ(done, 1);
    const engine::Vec3 at =
        engine::Camera::main()->WorldToScreenPoint(thing->transform().position());
    const engine::Vec3 icon = Visual().ObjectCollectIcon()->transform().position();
    EXPECT_NEAR(at.x, icon.x, 1.0f) << "it lands on the counter's icon";
    EXPECT_NEAR(at.y, icon.y, 1.0f);
    EXPECT_NEAR(thing->transform().position().y, 3.0f, 1e-3f) << "3 above where it flew from";
    EXPECT_NEAR(thing->transform().eulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
