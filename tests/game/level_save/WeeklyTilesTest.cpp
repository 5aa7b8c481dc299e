// Weekly-challenge tiles in a level: a tap collects one, which flies to the challenge's
// counter icon before the challenge is told.
#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "game/events/challenges/WeeklyChallengeGameplayIcon.h"
#include "game/events/challenges/WeeklyChallengeObject.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level_save/SaveFixture.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace level_save_test {
namespace {

class WeeklyTiles : public SaveFixture {
protected:
    DragableObject* Collectible(engine::Vec3 at) {
        DragableObject* t = SpawnOffBoard("WC", "Gem", at);
        RunnerProbe(runner).AddWeeklyTile(t);
        return t;
    }
    engine::RectTransform* Icon(engine::Vec2 anchored) {
        auto* go = engine::GameObject::CreateUI("WeeklyIcon", canvasObject->rectTransform());
        go->AddComponent<WeeklyChallengeGameplayIcon>();
        go->rectTransform()->SetAnchoredPosition(anchored);
        return go->rectTransform();
    }
    // Where a ray through that screen point meets the height 4 under the straight-down camera.
    engine::Vec3 UnderScreenPoint(engine::Vec3 screen) const {
        return camera->ScreenToWorldPoint({screen.x, screen.y, kCameraHeight - 4});
    }
};

TEST_F(WeeklyTiles, FlightTargetIsTheFixedCornerWithoutAnIconAndTheCachedIconPointWithOne) {
    const engine::Vec3 corner{0.71f * RunnerProbe(runner).screenBounds().x, 2,
                              0.94f * RunnerProbe(runner).screenBounds().z};
    EXPECT_LT(engine::Vec3::Distance(RunnerProbe(runner).CollectWCObjectTarget(), corner), 1e-4f);
    EXPECT_LT(RunnerProbe(runner)._WCFakePositionInWorld().Length(), 0.1f);  // nothing cached

    engine::RectTransform* icon = Icon({200, 300});
    const engine::Vec3 expected = UnderScreenPoint(icon->position());
    const engine::Vec3 first = RunnerProbe(runner).CollectWCObjectTarget();
    EXPECT_LT(engine::Vec3::Distance(first, expected), 1e-3f);
    EXPECT_NEAR(first.y, 4, 1e-3f);

    // Later flights keep the first point even when the icon moved.
    icon->SetAnchoredPosition({-300, -100});
    EXPECT_LT(engine::Vec3::Distance(RunnerProbe(runner).CollectWCObjectTarget(), first), 1e-4f);
}

TEST_F(WeeklyTiles, FlightEndsAtTheTargetThenRunsItsAction) {
    DragableObject* gem = Collectible({-2, 0.4f, 1});
    const engine::Vec3 target = RunnerProbe(runner).CollectWCObjectTarget();
    int done = 0;
    runner->PlayCollectWCObjectAnimation(gem, 1, [&done] { ++done; });
    StepSeconds(0.5);
    EXPECT_EQ(done, 0);
    EXPECT_GT(gem->transform().localScale().x, gem->OriginScale().x * 1.01f);  // grown on the way
    StepSeconds(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_LT(engine::Vec3::Distance(gem->transform().position(), target), 0.05f);
    EXPECT_NEAR(gem->transform().localScale().x, gem->OriginScale().x * 0.8f, 0.01f);
}

TEST_F(WeeklyTiles, TappedCollectibleLeavesTheBoardAndReachesTheChallengeAfterItsFlight) {
    StartLevel(3, {"A", "A", "A"});
    DragableObject* gem = Collectible({2, 0.4f, 4});
    StepSeconds(0.5);
    tap(*gem);
    EXPECT_TRUE(RunnerProbe(runner).weeklyChallengeDragableObjects().empty());
    EXPECT_FALSE(Logged("SendMessage(OnMatch)"));
    StepSeconds(1.2);
    EXPECT_TRUE(Logged("SendMessage(OnMatch)"));
    EXPECT_FALSE(gem->gameObject().activeInHierarchy());
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
}

TEST_F(WeeklyTiles, OnlyPlainTilesAskForAShadowCube) {
    if (!engine::FindObjectOfType<ObjectLoader>())
        engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
    const char* kAsked = "DragableShadowCuber - ";
    DragableObject* plain = SpawnTile("P", "A", {-2, 0.4f, 1});
    DragableObject* gem = Collectible({2, 0.4f, 1});
    gem->gameObject().AddComponent<WeeklyChallengeObject>();

    const int before = CountLogged(kAsked);
    gem->InitStep1(0, 0);
    EXPECT_EQ(CountLogged(kAsked), before);
    plain->InitStep1(0, 0);
    EXPECT_EQ(CountLogged(kAsked), before + 1);
}

TEST_F(WeeklyTiles, RestartNeedsNoConfirmationWithoutARunningChallenge) {
    StartLevel(3, {"A", "A", "A"});
    EXPECT_EQ(runner->WeeklyChallengeGameEvent(), nullptr);
    EXPECT_FALSE(runner->NeedConfirmWeeklyChallengeWhenRestart());
}

}  // namespace
}  // namespace level_save_test
