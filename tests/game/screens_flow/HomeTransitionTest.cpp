// The home transition's timing for both covers, its nodes, and a level started from home.
#include <cmath>
#include <memory>

#include "FlowFixture.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/fx/SkeletonData.h"
#include "engine/ui/Canvas.h"
#include "game/core/state/StateHomeTransitionNode.h"
#include "support/EngineFixture.h"

namespace screens_flow_test {
namespace {

engine::Prefab ThemedCover() {
    return engine::Prefab(
        "XmasCover",
        [](engine::GameObject& root) {
            auto data = std::make_shared<engine::SkeletonData>();
            data->AddAnimation("Start", 0.667f);
            data->AddAnimation("IDLE", 1.0f);
            data->AddAnimation("End", 0.667f);
            root.AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(data);
        },
        true);
}

std::string CurrentAnimation(StateHomeTransition& t) {
    auto entry = t.transitionSkeleton->AnimationState().GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

class HomeTransitionTest : public testing_support::EngineFixture {
protected:
    void StepTo(float since, float seconds) {
        while (engine::Time::unscaledTime() - since < seconds - 1e-4f) Step();
    }
};

TEST_F(HomeTransitionTest, CoveredMomentEndAndFinishForBothCovers) {
    struct Case {
        const char* cover;
        bool themed;
        float covered, end, done;
    };
    auto* transition = StateHomeTransition::Create();
    // Real time: the transition runs on while the game stands still.
    engine::Time::SetTimeScale(0);
    for (const Case c : {Case{"constructor", false, 0.5f, 1.0f, 1.5f},
                         Case{"themed", true, 0.667f, 1.767f, 2.434f}}) {
        SCOPED_TRACE(c.cover);
        if (c.themed) transition->SpawnTransitionTemplate(ThemedCover());
        int actions = 0;
        const float t0 = engine::Time::unscaledTime();
        transition->PlayShowAnimation([&actions] { ++actions; });
        EXPECT_TRUE(transition->IsPlayingShowAnimation);
        EXPECT_TRUE(transition->_canvas->enabled());
        EXPECT_EQ(CurrentAnimation(*transition), "Start");

        const float margin = 0.04f;
        StepTo(t0, c.covered - margin);
        EXPECT_EQ(actions, 0);
        EXPECT_FALSE(transition->overlayImg->activeSelf());
        StepTo(t0, c.covered + margin);
        EXPECT_EQ(actions, 1);
        EXPECT_TRUE(transition->overlayImg->activeSelf());

        StepTo(t0, c.end - margin);
        EXPECT_EQ(CurrentAnimation(*transition), "Start");
        StepTo(t0, c.end + margin);
        EXPECT_EQ(CurrentAnimation(*transition), "End");
        EXPECT_FALSE(transition->overlayImg->activeSelf());
        EXPECT_TRUE(transition->IsPlayingShowAnimation);

        StepTo(t0, c.done - margin);
        EXPECT_TRUE(transition->IsPlayingShowAnimation);
        EXPECT_TRUE(transition->_canvas->enabled());
        StepTo(t0, c.done + margin);
        EXPECT_FALSE(transition->IsPlayingShowAnimation);
        EXPECT_FALSE(transition->_canvas->enabled());
        EXPECT_EQ(actions, 1);
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(HomeTransitionTest, ThemedCoverTakesOverAndTheOldOneIsNoLongerDriven) {
    auto* transition = StateHomeTransition::Create();
    engine::Ref<engine::SkeletonAnimation> old = transition->transitionSkeleton;
    transition->SpawnTransitionTemplate(ThemedCover());
    ASSERT_TRUE(transition->transitionSkeleton);
    EXPECT_NE(transition->transitionSkeleton.get(), old.get());
    EXPECT_EQ(transition->transitionSkeleton->transform().parent(), &transition->transform());
    ASSERT_TRUE(transition->startAnimation && transition->idleAnimation &&
                transition->endAnimation);
    EXPECT_FLOAT_EQ(transition->endAnimation->duration, 0.667f);
    EXPECT_FLOAT_EQ(
        transition->FadeInDuration + transition->WaittingDuration + transition->FadeOutDuration,
        2.434f);

    transition->PlayShowAnimation();
    EXPECT_EQ(CurrentAnimation(*transition), "Start");
    EXPECT_FALSE(old->AnimationState().GetCurrent(0));
    EXPECT_TRUE(old->gameObject().activeSelf());
}

TEST_F(HomeTransitionTest, ATemplateWithoutSkeletonKeepsTheCover) {
    auto* transition = StateHomeTransition::Create();
    engine::Ref<engine::SkeletonAnimation> old = transition->transitionSkeleton;
    transition->SpawnTransitionTemplate(engine::Prefab(
        "Empty", [](engine::GameObject&) {}, true));
    EXPECT_EQ(transition->transitionSkeleton.get(), old.get());
    EXPECT_FLOAT_EQ(transition->FadeInDuration, 0.5f);
    EXPECT_TRUE(Logged("no skeletal animation"));
}

TEST_F(HomeTransitionTest, NodeReturnsToItsPlaceButKeepsItsTurn) {
    auto* go = engine::GameObject::Create("Node");
    go->transform().SetLocalPosition({1, 2, 0});
    go->transform().SetLocalEulerAngles({0, 0, -30});
    auto* node = go->AddComponent<StateHomeTransitionNode>();
    node->useAnimForPosition = node->useAnimForScale = node->useAnimForRotate = true;
    node->targetPosition = {0, 5, 0};
    node->targetScale = {2, 2, 2};
    node->targetRotate = {0, 0, 90};

    node->PlayShowAnimation();
    EXPECT_TRUE(node->didCacheOriginalDetail);
    EXPECT_NEAR(node->originalRotate.z, 330, 1e-3);
    StepSeconds(0.4);
    EXPECT_NEAR(go->transform().localPosition().y, 5, 1e-4);
    EXPECT_NEAR(go->transform().localScale().x, 2, 1e-4);
    EXPECT_NEAR(go->transform().eulerAngles().z, 90, 1e-2);

    node->PlayHideAnimation();
    StepSeconds(0.4);
    EXPECT_NEAR(go->transform().localPosition().x, 1, 1e-4);
    EXPECT_NEAR(go->transform().localPosition().y, 2, 1e-4);
    EXPECT_NEAR(go->transform().localScale().x, 1, 1e-4);
    EXPECT_NEAR(go->transform().eulerAngles().z, 90, 1e-2);

    // A second show turns again from the cached angles.
    node->PlayShowAnimation();
    const float z = go->transform().eulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 330, 1e-2);
}

class LevelFromHomeTest : public FlowFixture {};

TEST_F(LevelFromHomeTest, BelowLevel15TheLevelStartsWhenTheCoverHasGone) {
    ASSERT_EQ(states->CurrentStateName(), "Home");
    StateBoosterSelection::Play_Placement = "play_home";
    const int starts = mode->starts;
    const float t0 = engine::Time::unscaledTime();
    runner->StartNewGameWithoutPreBoosterPopup();
    EXPECT_TRUE(transition->IsPlayingShowAnimation);

    const auto checks = AdChecks("StartNewLevel");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0].contains("is_not_level_1"));
    EXPECT_TRUE(checks[0].contains("enough_level_to_show_inter"));
    EXPECT_TRUE(checks[0].contains("enough_cool_down_general"));
    EXPECT_EQ(mode->journal, std::vector<std::string>{"start:play_home"});

    StepTo(t0, 0.96f);
    EXPECT_EQ(states->CurrentStateName(), "Home");
    StepTo(t0, 1.1f);
    EXPECT_EQ(states->CurrentStateName(), "Game");
    StepTo(t0, 1.46f);
    EXPECT_EQ(mode->starts, starts);
    StepTo(t0, 1.56f);
    EXPECT_EQ(mode->starts, starts + 1);
    EXPECT_TRUE(runner->IsStarted());
}

}  // namespace
}  // namespace screens_flow_test
