#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFade.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------------------------------------
// Eases and curves

struct EaseCase {
    Ease ease;
    const char* name;
    float half;  // value at t = 0.5
};

TEST(TweenEaseTest, KeyPointsOfEveryEase) {
    const EaseCase cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::InQuad, "InQuad", 0.25f},
        {Ease::OutQuad, "OutQuad", 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.5f},
        {Ease::InCubic, "InCubic", 0.125f},
        {Ease::OutCubic, "OutCubic", 0.875f},
        {Ease::InOutCubic, "InOutCubic", 0.5f},
        {Ease::InQuart, "InQuart", 0.0625f},
        {Ease::OutQuart, "OutQuart", 0.9375f},
        {Ease::InBack, "InBack", -0.0876975f},
        {Ease::OutBack, "OutBack", 1.0876975f},
        {Ease::InOutBack, "InOutBack", 0.5f},
        {Ease::InSine, "InSine", 0.2928932f},
        {Ease::OutSine, "OutSine", 0.7071068f},
        {Ease::InOutSine, "InOutSine", 0.5f},
        {Ease::InExpo, "InExpo", 0.03125f},
        {Ease::OutExpo, "OutExpo", 0.96875f},
        {Ease::InCirc, "InCirc", 0.1339746f},
        {Ease::OutCirc, "OutCirc", 0.8660254f},
        {Ease::InOutCirc, "InOutCirc", 0.5f},
        {Ease::InBounce, "InBounce", 0.234375f},
        {Ease::OutBounce, "OutBounce", 0.765625f},
        {Ease::OutElastic, "OutElastic", 1.015625f},
        {Ease::InOutQuart, "InOutQuart", 0.5f},
        {Ease::InQuint, "InQuint", 0.03125f},
        {Ease::OutQuint, "OutQuint", 0.96875f},
        {Ease::InOutQuint, "InOutQuint", 0.5f},
        {Ease::InOutExpo, "InOutExpo", 0.5f},
        {Ease::InElastic, "InElastic", -0.015625f},
        {Ease::InOutElastic, "InOutElastic", 0.5f},
        {Ease::InOutBounce, "InOutBounce", 0.5f},
        {Ease::Flash, "Flash", 0.5f},
        {Ease::InFlash, "InFlash", 0.75f},  // the falling run, in-quad shaped
        {Ease::OutFlash, "OutFlash", 0.25f},
        {Ease::InOutFlash, "InOutFlash", 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(TweenEaseTest, FlashFormsRiseFallAndRiseAgain) {
    struct Point {
        Ease ease;
        float t, value;
    };
    const Point points[] = {
        {Ease::Flash, 1.0f / 6, 0.5f},     {Ease::Flash, 1.0f / 3, 1.0f},
        {Ease::Flash, 2.0f / 3, 0.0f},     {Ease::InFlash, 1.0f / 6, 0.25f},
        {Ease::OutFlash, 1.0f / 6, 0.75f}, {Ease::InOutFlash, 5.0f / 6, 0.5f},
        {Ease::InOutFlash, 0.95f, 0.955f},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.t);
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.value, 1e-4f);
    }
}

TEST(TweenEaseTest, InOutHalvesMeetTheirInAndOutShapes) {
    // The first half of an in-out ease is its in ease at double speed, halved.
    EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.25f), EaseValue(Ease::InQuad, 0.5f) / 2, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.75f), 0.5f + EaseValue(Ease::OutCubic, 0.5f) / 2,
                1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutQuart, 0.25f), EaseValue(Ease::InQuart, 0.5f) / 2, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutQuart, 0.75f), 0.5f + EaseValue(Ease::OutQuart, 0.5f) / 2,
                1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutCirc, 0.25f), EaseValue(Ease::InCirc, 0.5f) / 2, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutQuint, 0.25f), EaseValue(Ease::InQuint, 0.5f) / 2, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutExpo, 0.75f), 0.5f + EaseValue(Ease::OutExpo, 0.5f) / 2,
                1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutBounce, 0.25f), EaseValue(Ease::InBounce, 0.5f) / 2, 1e-6f);

    EXPECT_NEAR(EaseValue(Ease::InOutCirc, 0.75f), 0.5f + EaseValue(Ease::OutCirc, 0.5f) / 2,
                1e-6f);
    // InOutBack overshoots more than InBack (its constant is 1.525 times larger).
    EXPECT_NEAR(EaseValue(Ease::InOutBack, 0.25f), -0.0996818f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::InOutBack, 0.75f), 1.0996818f, 1e-5f);
}

TEST(TweenCurveTest, LinearAndSmoothReadings) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);  // holds the ends
    EXPECT_FLOAT_EQ(line.Evaluate(3), 10);

    // Two keys with flat ends read like smoothstep.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);

    // Through the keys exactly, and the middle key's tangent follows its neighbours: on a
    // straight line of keys the smooth curve stays on the line between inner keys.
    AnimationCurve ramp({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    for (float k : {0.0f, 1.0f, 2.0f, 3.0f}) EXPECT_FLOAT_EQ(ramp.Evaluate(k), k);
    EXPECT_NEAR(ramp.Evaluate(1.5f), 1.5f, 1e-6f);
    EXPECT_LT(ramp.Evaluate(0.5f), 0.5f);  // flat start

    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(TweenCurveTest, KeysStayInTimeOrder) {
    AnimationCurve c({{1, 10}, {0, 0}}, CurveInterpolation::Linear);
    c.AddKey(0.5f, 20);
    c.AddKey(1, 4);  // replaces the value at time 1
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_FLOAT_EQ(c.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(c.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 12);
}

// ---------------------------------------------------------------------------------------------
// Tweens on the frame loop

struct Box : Behaviour {
    float value = 0;
    Vec3 v{};
};

class TweenTest : public testing_support::EngineFixture {
protected:
    Box* NewBox(const std::string& name = "Box") {
        return GameObject::Create(name)->AddComponent<Box>();
    }
    // A linear float tween on box->value, written through a raw pointer like the shortcuts do.
    static Tween& Value(Box* box, float end, float duration) {
        return Tweens::To(
                   *box, [box] { return box->value; }, [box](float v) { box->value = v; }, end,
                   duration)
            .Ease(Ease::Linear);
    }
};

TEST_F(TweenTest, CompletesInTheFrameTheDurationIsReachedWithTheExactEndValue) {
    Box* box = NewBox();
    box->value = 0.1f;
    int completed = 0, started = 0;
    Tweens::To(
        *box, [box] { return box->value; }, [box](float v) { box->value = v; }, 0.3f, 0.5f)
        .Ease(Ease::InBack)
        .OnStart([&] { ++started; })
        .OnComplete([&] { ++completed; });
    Step(29);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_NE(box->value, 0.3f);
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(box->value, 0.3f);
    Step(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheFirstAdvanceIsTheNextFrame) {
    Box* box = NewBox();
    Tweens::To(
        *box, [box] { return box->value; }, [box](float v) { box->value = v; }, 1.0f, 1.0f);
    EXPECT_EQ(box->value, 0);
    Step(30);
    EXPECT_NEAR(box->value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, ShortcutsDriveTheirTransformProperty) {
    GameObject* go = GameObject::Create("Mover");
    Transform& t = go->transform();
    GameObject* ui = GameObject::CreateUI("Panel");
    RectTransform& rt = *ui->rectTransform();

    Tweens::LocalMoveTo(t, {2, 4, 6}, 0.5f);
    Tweens::ScaleTo(t, 3.0f, 0.5f);
    Tweens::LocalRotateTo(t, {0, 90, 0}, 0.5f);
    Tweens::AnchorTo(rt, {10, -20}, 0.5f);
    Step(15);
    EXPECT_GT(t.localPosition().x, 0);
    EXPECT_LT(t.localPosition().x, 2);
    Step(15);
    EXPECT_EQ(t.localPosition(), (Vec3{2, 4, 6}));
    EXPECT_EQ(t.localScale(), (Vec3{3, 3, 3}));
    EXPECT_NEAR(t.localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(rt.anchoredPosition, (Vec2{10, -20}));

    // Single axes leave the others to other tweens.
    t.SetLocalPosition({0, 0, 0});
    Tweens::LocalMoveX(t, 1, 0.5f);
    Tweens::LocalMoveY(t, 2, 0.25f);
    Tweens::LocalMoveZ(t, 3, 0.5f);
    Step(30);
    EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 3}));

    // World moves and rotations under a moved, turned parent.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 45, 0});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    Tweens::MoveTo(child->transform(), {1, 1, 1}, 0.2f);
    Tweens::RotateTo(child->transform(), {0, 0, 30}, 0.2f);
    Step(12);
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, 1, 1e-4f);
    EXPECT_NEAR(std::fabs(Quat::Dot(child->transform().rotation(), Quat::Euler(0, 0, 30))), 1,
                1e-5f);
}

TEST_F(TweenTest, OtherValueKindsInterpolatePerComponent) {
    Box* box = NewBox();
    Color c{0, 0, 0, 0};
    Vec2 v2{};
    Tweens::To(
        *box, [&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0.25f, 1}, 1.0f)
        .Ease(Ease::Linear);
    Tweens::To(
        *box, [&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{-4, 8}, 1.0f)
        .Ease(Ease::Linear);
    Step(30);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_NEAR(v2.x, -2, 1e-3f);
    EXPECT_NEAR(v2.y, 4, 1e-3f);
    Step(30);
    EXPECT_EQ(c, (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(v2, (Vec2{-4, 8}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Box* box = NewBox();
    bool started = false;
    Value(box, 10, 1.0f).Delay(0.5f).OnStart([&] { started = true; });
    Step(20);
    EXPECT_FALSE(started);
    EXPECT_EQ(box->value, 0);
    box->value = 5;  // moved by someone else during the delay
    Step(10);
    EXPECT_TRUE(started);
    Step(30);
    EXPECT_NEAR(box->value, 7.5f, 1e-3f);
    Step(30);
    EXPECT_EQ(box->value, 10);
}

TEST_F(TweenTest, GameClockStandsStillAtTimeScaleZeroWhileRealClockRuns) {
    Box* game = NewBox("Game");
    Box* real = NewBox("Real");
    bool gameDone = false, realDone = false;
    Value(game, 1, 0.5f).OnComplete([&] { gameDone = true; });
    Value(real, 1, 0.5f).Clock(TweenClock::Real).OnComplete([&] { realDone = true; });
    Step(6);
    float gameBefore = game->value;
    EXPECT_GT(gameBefore, 0);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(real->value, 1);
    EXPECT_FALSE(gameDone);
    EXPECT_EQ(game->value, gameBefore);
    Time::SetTimeScale(2);
    Step(12);
    EXPECT_TRUE(gameDone);
    EXPECT_EQ(game->value, 1);
}

TEST_F(TweenTest, DelayedCallsOnBothClocks) {
    int game = 0, real = 0;
    Tweens::DelayedCall(0.5f, [&] { ++game; });
    Tweens::DelayedCall(0.5f, [&] { ++real; }).Clock(TweenClock::Real);
    Time::SetTimeScale(0);
    Step(29);
    EXPECT_EQ(real, 0);
    Step();
    EXPECT_EQ(real, 1);
    Step(60);
    EXPECT_EQ(game, 0);
    Time::SetTimeScale(1);
    Step(30);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, DelayedCallOfZeroMadeInACallbackRunsNextFrame) {
    std::vector<int64_t> frames;
    Tweens::DelayedCall(0, [&] {
        frames.push_back(Time::frameCount());
        Tweens::DelayedCall(0, [&] { frames.push_back(Time::frameCount()); });
    });
    Step(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[1], 2);
}

struct OwnerCase {
    const char* name;
    int destroy;  // 0: nothing, 1: the owner component, 2: the owner's object, 3: another object
    bool killOwner;
    int calls;
};

TEST_F(TweenTest, DelayedCallWithAnOwnerIsDroppedWhenTheOwnerGoes) {
    const OwnerCase cases[] = {
        {"owner lives", 0, false, 1},
        {"owner component destroyed", 1, false, 0},
        {"owner's object destroyed", 2, false, 0},
        {"another object destroyed", 3, false, 1},
        {"owner's tweens killed", 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box* owner = NewBox("Owner");
        Box* other = NewBox("Other");
        // Kept apart: after "owner component destroyed" the object outlives its component.
        GameObject* ownerObject = &owner->gameObject();
        int calls = 0;
        TweenHandle h = Tweens::DelayedCall(owner, 0.5f, [owner, &calls] {
            ++calls;
            owner->value = 1;  // a write into freed memory if called after the owner went
        });
        Step(10);
        if (c.destroy == 1) GameObject::Destroy(owner);
        if (c.destroy == 2) GameObject::Destroy(ownerObject);
        if (c.destroy == 3) GameObject::Destroy(&other->gameObject());
        if (c.killOwner) {
            EXPECT_EQ(Tweens::Kill(owner), 1);
        }
        Step(40);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(h.IsActive());
        if (c.destroy != 2) GameObject::DestroyImmediate(ownerObject);
        if (c.destroy != 3) GameObject::DestroyImmediate(&other->gameObject());
        Step();
    }
}

TEST_F(TweenTest, DelayedCallOnADestroyedOwnerNeverRuns) {
    Box* owner = NewBox("Owner");
    Ref<Box> ref(owner);
    GameObject::DestroyImmediate(&owner->gameObject());
    bool called = false;
    Tweens::DelayedCall(ref, 0, [&] { called = true; });
    Step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PunchScaleSwingsAroundTheRestScaleAndEndsOnIt) {
    GameObject* go = GameObject::Create("Punched");
    Transform& t = go->transform();
    t.SetLocalScale({2, 2, 2});
    Tweens::PunchScale(t, {1, 1, 1}, 1.0f, 8);  // two full swings over 60 frames
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
        Step();
        xs.push_back(t.localScale().x);
    }
    // Out to 2 + 0.875 at the first quarter swing, in to 2 - 0.625 at the third, the second
    // swing smaller (2 + 0.375).
    EXPECT_GT(*std::max_element(xs.begin(), xs.begin() + 15), 2.7f);
    EXPECT_LT(*std::min_element(xs.begin() + 15, xs.begin() + 30), 1.5f);
    EXPECT_LT(*std::max_element(xs.begin() + 30, xs.end() - 1), 2.5f);
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(t.localScale().y, t.localScale().x);

    // Killed midway, the scale goes back to rest rather than staying mid-swing.
    Tweens::PunchScale(t, {1, 0, 0}, 1.0f);
    Step(5);
    EXPECT_NE(t.localScale().x, 2);
    EXPECT_EQ(t.localScale().y, 2);
    EXPECT_EQ(Tweens::Kill(t), 1);
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthFadesOutAndEndsWhereItBegan) {
    Transform& t = GameObject::Create("Shaken")->transform();
    const Vec3 rest{1, 2, 3};
    t.SetPosition(rest);
    auto run = [&](float randomness) {
        Random::Shared().Seed(7);
        ShakeTweens::ShakePosition(t, 1.0f, {2, 0, 1}, 10, randomness);
        std::vector<Vec3> offsets;
        for (int i = 0; i < 60; ++i) {
            Step();
            offsets.push_back(t.position() - rest);
        }
        return offsets;
    };
    const std::vector<Vec3> offsets = run(90);
    float early = 0, late = 0;
    for (size_t i = 0; i < offsets.size(); ++i) {
        const Vec3 o = offsets[i];
        EXPECT_LE(std::fabs(o.x), 2.0f + 1e-4f);
        EXPECT_EQ(o.y, 0);  // no strength on y
        EXPECT_LE(std::fabs(o.z), 1.0f + 1e-4f);
        (i < 15 ? early : late) = std::max(i < 15 ? early : late, std::fabs(o.x) + std::fabs(o.z));
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early);  // fading out
    EXPECT_EQ(t.position(), rest);
    // The same seed shakes the same way.
    EXPECT_EQ(run(90), offsets);
    // Without randomness every point lies straight back from the one before: at each of the ten
    // points (every 6th frame) the offset changes sign.
    const std::vector<Vec3> straight = run(0);
    for (size_t k = 2; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_LT(straight[6 * k - 1].x * straight[6 * (k - 1) - 1].x, 0);
    }

    // Killed midway, the scale goes back to where it was.
    t.SetLocalScale({1, 1, 1});
    ShakeTweens::ShakeScale(t, 1.0f, {0.5f, 0.5f, 0.5f});
    Step(8);
    EXPECT_NE(t.localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(Tweens::Kill(t), 1);
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
}

// Elasticity shortens the swing back past rest: 0 never goes below it, 0.5 half as far as 1.
// A tween's own time scale speeds it up on its clock; set back to 1 it goes on at the clock's pace.
TEST_F(TweenTest, ATweensTimeScaleSpeedsItsPlayAndDelay) {
    float fast = 0, slow = 0;
    TweenHandle boosted = Tweens::To(
                              nullptr, [&] { return fast; }, [&](float v) { fast = v; }, 1.0f, 1.5f)
                              .Ease(engine::Ease::Linear)
                              .Delay(0.3f)
                              .TimeScale(1.5f);
    Tweens::To(
        nullptr, [&] { return slow; }, [&](float v) { slow = v; }, 1.0f, 1.5f)
        .Ease(engine::Ease::Linear)
        .Delay(0.3f);
    Step(61);  // the first frame only starts them; then 1 s
    // 1.5 s played of the fast one: 0.3 delay and 1.2 of 1.5 s; 1 s of the other: 0.7 of 1.5.
    EXPECT_NEAR(fast, 0.8f, 0.02f);
    EXPECT_NEAR(slow, 0.7f / 1.5f, 0.02f);
    ASSERT_NE(boosted.Get(), nullptr);
    boosted.Get()->TimeScale(1);
    EXPECT_FLOAT_EQ(boosted.Get()->timeScale(), 1);
    Step(6);  // 0.1 s at the normal pace
    EXPECT_NEAR(fast, 1.3f / 1.5f, 0.02f);
    Step(12);
    EXPECT_FLOAT_EQ(fast, 1.0f);
    EXPECT_FALSE(boosted.IsActive());
    // A negative scale holds it still.
    float held = 0;
    Tweens::To(
        nullptr, [&] { return held; }, [&](float v) { held = v; }, 1.0f, 1.0f)
        .TimeScale(-2);
    Step(30);
    EXPECT_EQ(held, 0);
}

TEST_F(TweenTest, PunchElasticityScalesTheBackSwingOnly) {
    struct Case {
        float elasticity;
        float lowestAbove;  // the least scale stays above this
        float lowestBelow;  // and reaches below this
    };
    for (const Case c : {Case{1, 1.3f, 1.45f}, Case{0.5f, 1.65f, 1.75f}, Case{0, 1.999f, 2.001f}}) {
        SCOPED_TRACE(c.elasticity);
        GameObject* go = GameObject::Create("Punched");
        Transform& t = go->transform();
        t.SetLocalScale({2, 2, 2});
        Tweens::PunchScale(t, {1, 1, 1}, 1.0f, 8, c.elasticity);
        float most = 2, least = 2;
        for (int i = 0; i < 60; ++i) {
            Step();
            most = std::max(most, t.localScale().x);
            least = std::min(least, t.localScale().x);
        }
        EXPECT_GT(most, 2.7f);  // the outward swing is whole whatever the elasticity
        EXPECT_GT(least, c.lowestAbove);
        EXPECT_LT(least, c.lowestBelow);
        EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    }
    GameObject* go = GameObject::Create("Shaken");
    Transform& t = go->transform();
    Tweens::PunchRotation(t, {0, 0, 10}, 1.0f, 5, 0);
    float least = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        float z = t.localEulerAngles().z;
        least = std::min(least, z > 180 ? z - 360 : z);
    }
    EXPECT_GT(least, -1e-3f);
    EXPECT_NEAR(t.localEulerAngles().z, 0, 1e-3f);
}

TEST_F(TweenTest, PunchRotationSwingsBothWaysAndEndsAtRest) {
    GameObject* go = GameObject::Create("Shaken");
    Transform& t = go->transform();
    Tweens::PunchRotation(t, {0, 0, 10}, 1.0f, 5);  // five swings over 60 frames
    float most = 0, least = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        float z = t.localEulerAngles().z;
        if (z > 180) z -= 360;
        most = std::max(most, z);
        least = std::min(least, z);
    }
    EXPECT_GT(most, 7.0f);
    EXPECT_LT(least, -6.0f);
    EXPECT_NEAR(t.localEulerAngles().z, 0, 1e-3f);

    Tweens::PunchRotation(t, {0, 0, 10}, 1.0f, 5);
    Step(3);
    EXPECT_EQ(Tweens::Kill(t), 1);
    EXPECT_NEAR(t.localEulerAngles().z, 0, 1e-3f);
}

TEST_F(TweenTest, JumpToHopsAboveTheStraightLineAndLandsOnTheTarget) {
    GameObject* go = GameObject::Create("Jumper");
    Transform& t = go->transform();
    t.SetPosition({0, 10, 0});
    // Two hops of height 200 over 60 frames, after a delay that moves the start point.
    Tweens::JumpTo(t, {120, 10, 0}, 200, 2, 1.0f).Delay(0.5f);
    Step(15);
    t.SetPosition({-60, 10, 0});  // moved before the tween runs: the jump starts here
    Step(15);
    std::vector<Vec3> path;
    for (int i = 0; i < 60; ++i) {
        Step();
        path.push_back(t.position());
    }
    // Each hop's top is about 200 above the line; between them it touches the line.
    float firstTop = 0, secondTop = 0;
    for (int i = 0; i < 30; ++i) firstTop = std::max(firstTop, path[i].y - 10);
    for (int i = 30; i < 60; ++i) secondTop = std::max(secondTop, path[i].y - 10);
    EXPECT_NEAR(firstTop, 200, 5);
    EXPECT_NEAR(secondTop, 200, 5);
    EXPECT_NEAR(path[29].y, 10, 1e-3f);
    // x runs straight from the moved start to the target.
    EXPECT_NEAR(path[29].x, -60 + 180 * 0.5f, 1e-3f);
    EXPECT_LT(path[0].x, -55);
    EXPECT_EQ(t.position(), (Vec3{120, 10, 0}));
}

TEST_F(TweenTest, PathToRunsThroughItsPointsAndFacesAheadOnlyWhenAsked) {
    // An L-shaped path: along +x, then along +z. Catmull-Rom passes through every point, each
    // leg half of the time.
    const std::vector<Vec3> corner{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    GameObject* facing = GameObject::Create("Facing");
    GameObject* plain = GameObject::Create("Plain");
    plain->transform().SetRotation(Quat::Euler(0, 30, 0));
    Tweens::PathTo(facing->transform(), corner, 1.0f, {.lookAhead = 0.025f});
    Tweens::PathTo(plain->transform(), corner, 1.0f);
    auto forward = [](GameObject* go) { return go->transform().rotation() * Vec3::Forward(); };

    Step(15);  // a quarter: on the first leg
    EXPECT_NEAR(forward(facing).x, 1, 0.05f);
    EXPECT_NEAR(std::fabs(forward(facing).z), 0, 0.2f);
    EXPECT_EQ(plain->transform().rotation(), Quat::Euler(0, 30, 0));
    Step(15);  // half: at the corner
    EXPECT_NEAR((facing->transform().position() - Vec3{10, 0, 0}).Length(), 0, 0.5f);
    Step(15);  // three quarters: on the second leg, now heading +z
    EXPECT_NEAR(forward(facing).z, 1, 0.05f);
    EXPECT_NEAR(facing->transform().position().x, 10.6f, 0.3f);
    Step(20);
    EXPECT_EQ(facing->transform().position(), (Vec3{10, 0, 10}));
    EXPECT_EQ(plain->transform().position(), (Vec3{10, 0, 10}));
    // At the end the heading of the last frames stays; it does not snap back.
    EXPECT_NEAR(forward(facing).z, 1, 0.05f);
}

TEST_F(TweenTest, PathToBuildsItsPointsFromWhereTheTransformStandsAtTakeOff) {
    GameObject* go = GameObject::Create("Flyer");
    Transform& t = go->transform();
    t.SetPosition({0, 5, 0});
    std::vector<Vec3> seenStarts;
    Tweens::PathTo(t,
                   [&seenStarts](Vec3 start) {
                       seenStarts.push_back(start);
                       return std::vector<Vec3>{start, {start.x, start.y + 4, start.z}};
                   },
                   0.5f, {.lookAhead = 0.025f})
        .Delay(0.5f);
    Step(15);
    t.SetPosition({3, 1, 0});  // moved during the delay: the path starts here
    Step(60);
    ASSERT_EQ(seenStarts.size(), 1u);
    EXPECT_EQ(seenStarts[0], (Vec3{3, 1, 0}));
    EXPECT_EQ(t.position(), (Vec3{3, 5, 0}));
    // Straight up: the forward axis points up.
    EXPECT_NEAR((t.rotation() * Vec3::Forward()).y, 1, 1e-3f);
}

TEST_F(TweenTest, FadesDriveGroupAlphaAndGraphicAlphaOnly) {
    GameObject* panel = GameObject::CreateUI("Panel");
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    auto* image = panel->AddComponent<ui::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    ui::Fade(*group, 0.0f, 0.5f).Ease(Ease::Linear);
    ui::Fade(*image, 0.25f, 0.5f);
    Step(15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    Step(15);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    // Each is its own target.
    ui::Fade(*image, 1.0f, 0.5f);
    EXPECT_EQ(Tweens::Kill(group), 0);
    EXPECT_EQ(Tweens::Kill(image), 1);
}

struct LoopCase {
    int loops;
    LoopType type;
    float at1_25;  // value after 1.25 s of a 0 -> 10 linear tween of 1 s per loop
    float last;    // value once every loop ran (ignored for endless loops)
};

TEST_F(TweenTest, LoopsAndTheirEndValues) {
    const LoopCase cases[] = {
        {1, LoopType::Restart, 10, 10},        {2, LoopType::Restart, 2.5f, 10},
        {2, LoopType::Yoyo, 7.5f, 0},          {3, LoopType::Yoyo, 7.5f, 10},
        {3, LoopType::Incremental, 12.5f, 30}, {-1, LoopType::Yoyo, 7.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "loops " << c.loops << " type " << static_cast<int>(c.type));
        Box* box = NewBox();
        int completes = 0;
        TweenHandle h = Value(box, 10, 1).Loops(c.loops, c.type).OnComplete([&] { ++completes; });
        Step(75);
        EXPECT_NEAR(box->value, c.at1_25, 1e-3f);
        Step(60 * 4);
        if (c.loops < 0) {
            EXPECT_TRUE(h.IsActive());
            EXPECT_EQ(completes, 0);
            EXPECT_NEAR(box->value, 7.5f, 1e-3f);  // 5.25 s: a backward leg, a quarter in
        } else {
            EXPECT_FALSE(h.IsActive());
            EXPECT_EQ(completes, 1);
            EXPECT_EQ(box->value, c.last);
        }
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, KillLeavesTheValueMidwayAndCompleteSetsTheEnd) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    std::vector<std::string> calls;
    TweenHandle ha = Value(a, 10, 1).OnComplete([&] { calls.push_back("A complete"); }).OnKill([&] {
        calls.push_back("A kill");
    });
    TweenHandle hb = Value(b, 10, 1).OnComplete([&] { calls.push_back("B complete"); }).OnKill([&] {
        calls.push_back("B kill");
    });
    Step(30);
    ha.Kill();
    hb.Kill(true);
    EXPECT_NEAR(a->value, 5, 1e-3f);
    EXPECT_EQ(b->value, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"A kill", "B complete", "B kill"}));
    EXPECT_FALSE(ha.IsActive());

    // Stale handles are no-ops, even once the slots are reused.
    Step();
    Value(NewBox("C"), 1, 1);
    ha.Kill(true);
    hb.Complete();
    ha.Restart();
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_NEAR(a->value, 5, 1e-3f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// A freed slot is taken by the next tween made; nothing of its last tween (value, options,
// callbacks, a sequence's steps) may come along, whatever kind the new one is.
TEST_F(TweenTest, AReusedSlotKeepsNothingOfItsLastTween) {
    Box* box = NewBox();
    std::vector<std::string> calls;
    AnimationCurve back;
    back.AddKey(0, 0);
    back.AddKey(1, 0);
    const auto valueWithEverything = [&] {
        return TweenHandle(Value(box, 10, 1)
                               .Ease(back)
                               .Id("old")
                               .OnStart([&] { calls.push_back("old start"); })
                               .OnUpdate([&] { calls.push_back("old update"); })
                               .OnKill([&] { calls.push_back("old kill"); }));
    };
    const auto sequenceWithSteps = [&] {
        // The step first, so the sequence's own slot is the one freed last.
        TweenHandle step = Value(box, 20, 0.5f);
        auto& s = Tweens::Sequence();
        s.Append(step).AppendCallback([&] { calls.push_back("old step"); });
        return TweenHandle(s.Id("old"));
    };
    struct Case {
        const char* name;
        std::function<TweenHandle()> old;
    };
    const Case cases[] = {{"value tween", valueWithEverything}, {"sequence", sequenceWithSteps}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->value = 3;
        TweenHandle old = c.old();
        const uint32_t oldSlot = old.index;
        old.Kill();
        Step();  // the slot is freed at the frame's end
        calls.clear();

        int fired = 0;
        TweenHandle call = Tweens::DelayedCall(0.1f, [&] { ++fired; });
        ASSERT_EQ(call.index, oldSlot);
        EXPECT_EQ(Tweens::KillById("old"), 0);
        EXPECT_EQ(call.Get()->id(), "");
        Step(10);
        EXPECT_EQ(fired, 1);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(box->value, 3);

        // And a value tween after the delayed call: its own value, no leftover ease or steps.
        TweenHandle next = Value(box, 1, 0.5f);
        ASSERT_EQ(next.index, oldSlot);
        Step(15);
        EXPECT_NEAR(box->value, 2, 1e-4f);
        Step(15);
        EXPECT_EQ(box->value, 1);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, CompletingFromItsOwnCallbacksHappensOnce) {
    Box* box = NewBox();
    int completes = 0, kills = 0;
    TweenHandle h;
    h = Value(box, 10, 1)
            .OnUpdate([&] { h.Complete(); })
            .OnComplete([&] {
                ++completes;
                h.Kill(true);
                h.Complete();
            })
            .OnKill([&] { ++kills; });
    Step();
    EXPECT_EQ(box->value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CompleteBeforeTheStartReadsTheStartFirst) {
    Box* box = NewBox();
    box->value = 4;
    std::vector<std::string> calls;
    Tween& t = Value(box, 2, 1)
                   .SetRelative()
                   .Delay(1)
                   .OnStart([&] { calls.push_back("start"); })
                   .OnUpdate([&] { calls.push_back("update"); })
                   .OnComplete([&] { calls.push_back("complete"); });
    t.Complete();
    EXPECT_EQ(box->value, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
}

TEST_F(TweenTest, KillByTargetAndById) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    Value(a, 10, 1);
    Tweens::ScaleTo(a->transform(), 2, 1);  // the transform is a target of its own
    Value(a, 10, 1).Id("combo");
    Value(b, 10, 1).Id("combo");
    Value(b, 10, 1).Id("other");
    Step(30);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::ActiveCount(), 5);

    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::KillById("combo", true), 1);
    EXPECT_EQ(b->value, 10);  // completed
    EXPECT_EQ(Tweens::ActiveCount(), 2);

    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    EXPECT_EQ(Tweens::Kill(Ref<Box>()), 0);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(Tweens::IsTweening(b));
}

// Killing by target must reach exactly that target's live tweens, in the order they were made,
// also once ended tweens' slots were taken by tweens of another target.
TEST_F(TweenTest, KillByTargetReachesOnlyItsTweensWhileOthersRun) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    std::vector<std::string> calls;
    Value(a, 10, 1).OnKill([&] {
        calls.push_back("a1");
        Value(a, 5, 1);  // made during the kill: not part of it
    });
    Value(a, 10, 0.1f).OnKill([&] { calls.push_back("a2 ended"); });
    Value(a, 10, 1).OnKill([&] { calls.push_back("a3"); });
    TweenHandle b1 = Value(b, 10, 1);
    Step(10);  // a2 ends and its slot is freed
    TweenHandle b2 = Value(b, 20, 1).OnKill([&] { calls.push_back("b2"); });
    Step();
    float bBefore = b->value;

    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2 ended", "a1", "a3"}));
    EXPECT_TRUE(b1.IsActive());
    EXPECT_TRUE(b2.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(a));  // the one made in a1's OnKill
    Step(5);
    EXPECT_GT(b->value, bBefore);

    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 0);
    EXPECT_EQ(Tweens::Pause(*a), 0);
    EXPECT_EQ(Tweens::Kill(b, true), 2);
    EXPECT_EQ(b->value, 20);
    EXPECT_EQ(calls.back(), "b2");
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Targets come and go over many frames; each kill still finds its own tweens only.
    for (int round = 0; round < 3; ++round) {
        Box* c = NewBox("C" + std::to_string(round));
        Value(c, 1, 0.05f);
        TweenHandle keep = Value(c, 1, 1);
        Value(b, 1, 0.05f);
        Step(6);
        EXPECT_EQ(Tweens::Kill(c), 1) << round;
        EXPECT_FALSE(keep.IsActive()) << round;
        EXPECT_FALSE(Tweens::IsTweening(b)) << round;
    }
}

TEST_F(TweenTest, DestroyedTargetIsDroppedWithoutTouchingIt) {
    Box* box = NewBox();
    auto sets = std::make_shared<int>(0);
    int callbacks = 0;
    TweenHandle h = Tweens::To(
                        *box, [box] { return box->value; },
                        [box, sets](float v) {
                            ++*sets;
                            box->value = v;  // a write into freed memory if called too late
                        },
                        10.0f, 1.0f)
                        .OnUpdate([&] { ++callbacks; })
                        .OnComplete([&] { ++callbacks; })
                        .OnKill([&] { ++callbacks; });
    TweenHandle later = Tweens::To(
                            *box, [box] { return box->value; },
                            [box, sets](float v) {
                                ++*sets;
                                box->value = v;
                            },
                            10.0f, 1.0f)
                            .Delay(2);
    Step(10);
    GameObject::Destroy(&box->gameObject());
    Step();  // it lives to the end of this frame
    int setsBefore = *sets, callbacksBefore = callbacks;
    EXPECT_EQ(setsBefore, 11);
    Step(120);
    EXPECT_EQ(*sets, setsBefore);
    EXPECT_EQ(callbacks, callbacksBefore);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A card that shrinks away in a routine, waiting for a tween whose accessors hold references
// to the card itself.
struct ShrinkingCard : Behaviour {
    float width = 100;
    bool shrunk = false;
    static Routine AwaitTween(TweenHandle h) {
        while (h.IsActive()) co_await Wait::NextFrame();
    }
    Routine ShrinkAway() {
        Ref<ShrinkingCard> self(this);
        // Named, not written inside the co_await: g++ 12 destroys a capturing lambda temporary
        // of a co_await expression twice, which releases its references once too often.
        auto get = [self] { return self ? self->width : 0.0f; };
        auto set = [self](float w) {
            if (self) self->width = w;
        };
        co_await AwaitTween(Tweens::To(self, get, set, 0.0f, 0.2f));
        shrunk = true;
    }
};

TEST_F(TweenTest, AccessorsHoldingTheirTargetLetGoOfItOnceTheAwaitedTweenIsOver) {
    for (const bool destroyMidway : {false, true}) {
        SCOPED_TRACE(destroyMidway ? "card destroyed midway" : "tween ran out");
        auto* card = GameObject::Create("Card")->AddComponent<ShrinkingCard>();
        const std::shared_ptr<Lifeline> life = card->lifeline();
        const long alone = life.use_count();
        card->StartRoutine(card->ShrinkAway());
        Step(3);
        // The routine's reference and its two accessors, the tween's target and its copies of
        // the accessors.
        EXPECT_EQ(life.use_count(), alone + 6);
        if (destroyMidway) {
            GameObject::Destroy(&card->gameObject());
            Step(30);
            EXPECT_EQ(life->object, nullptr);
            EXPECT_EQ(life.use_count(), 1);  // ours alone
            continue;
        }
        Step(30);
        EXPECT_EQ(card->width, 0.0f);
        EXPECT_TRUE(card->shrunk);
        EXPECT_EQ(life.use_count(), alone);
        GameObject::DestroyImmediate(&card->gameObject());
    }
}

TEST_F(TweenTest, CompletingATweenOnADestroyedTargetCallsNothing) {
    Box* box = NewBox();
    auto sets = std::make_shared<int>(0);
    bool completed = false;
    Tweens::To(
        *box, [box] { return box->value; },
        [box, sets](float v) {
            ++*sets;
            box->value = v;
        },
        10.0f, 1.0f)
        .OnComplete([&] { completed = true; });
    Ref<Box> ref(box);
    Step(5);
    int before = *sets;
    GameObject::DestroyImmediate(&box->gameObject());
    EXPECT_FALSE(ref);
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(*sets, before);
    EXPECT_FALSE(completed);
    // A tween made on an already empty reference never runs its setter either.
    Tweens::To(
        ref, [] { return 0.0f; }, [sets](float) { ++*sets; }, 1.0f, 0.1f);
    Step(20);
    EXPECT_EQ(*sets, before);
}

TEST_F(TweenTest, CallbacksMayKillOthersAndStartNewTweens) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    Box* c = NewBox("C");
    bool killedB = false;
    TweenHandle hb;
    Value(a, 1, 0.5f)
        .OnUpdate([&] {
            if (!killedB && a->value >= 0.5f) {
                killedB = true;
                hb.Kill();  // b comes after a in this very walk
            }
        })
        .OnComplete([&] { Value(c, 1, 0.5f); });
    hb = Value(b, 1, 0.5f);
    Step(15);
    EXPECT_TRUE(killedB);
    float bAtKill = b->value;
    EXPECT_LT(bAtKill, 0.5f);  // b did not advance in the frame a killed it
    Step(15);
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(b->value, bAtKill);
    EXPECT_EQ(c->value, 0);  // made during the walk: first runs next frame
    EXPECT_TRUE(Tweens::IsTweening(c));
    Step(30);
    EXPECT_EQ(c->value, 1);

    // Kill everything from inside a callback, including the tween that runs it.
    int killCalls = 0;
    Value(a, 0, 1).OnUpdate([] { Tweens::KillAll(); }).OnKill([&] { ++killCalls; });
    Value(b, 0, 1).OnKill([&] { ++killCalls; });
    Step(2);
    EXPECT_EQ(killCalls, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    Value(a, 1, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    Value(b, 1, 0.1f);
    Step(6);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(b->value, 1);
}

TEST_F(TweenTest, FromAndRelative) {
    GameObject* go = GameObject::Create("Popup");
    Transform& t = go->transform();
    Tweens::ScaleTo(t, 0.0f, 0.5f).From().Delay(0.5f);
    EXPECT_EQ(t.localScale(), Vec3::Zero());  // jumps to the from value at once
    Step(30);
    EXPECT_NEAR(t.localScale().x, 0, 1e-5f);
    Step(30);
    EXPECT_EQ(t.localScale(), Vec3::One());

    t.SetLocalPosition({1, 0, 0});
    Tweens::LocalMoveX(t, 2, 0.5f).SetRelative();
    Step(30);
    EXPECT_EQ(t.localPosition().x, 3);

    // From + relative: starts at current + offset and comes back.
    t.SetLocalPosition({3, 2, 0});
    Tweens::LocalMoveY(t, 5, 0.5f).From().SetRelative();
    EXPECT_EQ(t.localPosition().y, 7);
    Step(30);
    EXPECT_EQ(t.localPosition().y, 2);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Box* box = NewBox();
    TweenHandle h = Value(box, 10, 1);
    Step(30);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    float paused = box->value;
    Step(30);
    EXPECT_EQ(box->value, paused);
    EXPECT_NEAR(h.Get()->Elapsed(), 0.5f, 1e-4f);
    h.Play();
    Step(15);
    EXPECT_NEAR(box->value, 7.5f, 1e-3f);
    h.Restart();
    EXPECT_EQ(box->value, 0);
    Step(60);
    EXPECT_EQ(box->value, 10);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ElapsedAndDuration) {
    Box* box = NewBox();
    Tween& t = Value(box, 1, 0.5f).Loops(3).Delay(0.25f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    TweenHandle h = t;
    Step(15 + 45);
    EXPECT_NEAR(h.Get()->Elapsed(), 0.75f, 1e-4f);
    EXPECT_NEAR(h.Get()->Elapsed(false), 0.25f, 1e-4f);
    EXPECT_EQ(Value(box, 1, 1).Loops(-1).Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, CurveAsEaseIncludingOneThatReturnsToTheStart) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    AnimationCurve ramp = AnimationCurve::Linear(0, 0, 2, 1);  // spread over its key span
    AnimationCurve bump({{0, 0}, {0.5f, 1}, {1, 0}}, CurveInterpolation::Linear);
    Value(a, 10, 1).Ease(ramp);
    Value(b, 10, 1).Ease(bump);
    Step(15);
    EXPECT_NEAR(a->value, 2.5f, 1e-3f);
    EXPECT_NEAR(b->value, 5, 1e-3f);
    Step(15);
    EXPECT_NEAR(b->value, 10, 1e-3f);
    Step(30);
    EXPECT_EQ(a->value, 10);
    EXPECT_EQ(b->value, 0);
}

TEST_F(TweenTest, TweensBelongToTheirEngine) {
    Box* box = NewBox();
    Value(box, 1, 1).Loops(-1);
    Tweens::DelayedCall(0.1f, [] {});
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    Restart();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    bool fired = false;
    Tweens::DelayedCall(0.1f, [&] { fired = true; });
    Step(6);
    EXPECT_TRUE(fired);
}

// ---------------------------------------------------------------------------------------------
// Sequences

TEST_F(TweenTest, SequenceAppendIntervalAndCallbackTimings) {
    Box* box = NewBox();
    Transform& t = box->transform();
    std::vector<std::string> calls;
    auto& s = Tweens::Sequence();
    s.Append(Tweens::LocalMoveX(t, 1, 0.5f).Ease(Ease::Linear))
        .Append(Tweens::LocalMoveY(t, 1, 0.5f).Ease(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("callback"); });
    s.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.TimelineLength(), 1.5f);
    TweenHandle h = s;
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // its tweens go with it

    Step(15);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(t.localPosition().y, 0);
    Step(30);
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-4f);
    Step(44);
    EXPECT_EQ(t.localPosition().y, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(h.IsActive());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceInsertJoinAndInsertCallback) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    Box* c = NewBox("C");
    std::vector<int64_t> callbackFrames;
    auto& s = Tweens::Sequence();
    s.Insert(0.5f, Value(a, 1, 0.5f))
        .Join(Value(b, 1, 0.25f))
        .Insert(0, Value(c, 1, 0.25f))
        .InsertCallback(0.25f, [&] { callbackFrames.push_back(Time::frameCount()); });
    EXPECT_FLOAT_EQ(s.TimelineLength(), 1.0f);
    Step(15);
    EXPECT_EQ(c->value, 1);
    EXPECT_EQ(a->value, 0);
    EXPECT_EQ(b->value, 0);
    EXPECT_EQ(callbackFrames, (std::vector<int64_t>{15}));
    Step(30);
    EXPECT_NEAR(a->value, 0.5f, 1e-4f);
    EXPECT_EQ(b->value, 1);
    Step(15);
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(callbackFrames.size(), 1u);
}

TEST_F(TweenTest, SequenceLoopsRewindAndReplayCallbacks) {
    GameObject* go = GameObject::Create("Pulse");
    Transform& t = go->transform();
    int callbacks = 0, completes = 0;
    auto& s = Tweens::Sequence();
    s.Append(Tweens::ScaleTo(t, 2.0f, 0.25f).Ease(Ease::Linear))
        .Append(Tweens::ScaleTo(t, 1.5f, 0.25f).Ease(Ease::Linear))
        .AppendCallback([&] { ++callbacks; });
    s.Loops(2).OnComplete([&] { ++completes; });
    Step(29);
    EXPECT_NEAR(t.localScale().x, 1.5333f, 1e-3f);
    EXPECT_EQ(callbacks, 0);
    Step();  // the first loop ends and the second starts, rewound to the first tween's start
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(t.localScale().x, 1, 1e-4f);
    Step(6);
    EXPECT_NEAR(t.localScale().x, 1.4f, 1e-4f);
    Step(24);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.localScale().x, 1.5f);

    // Yoyo: the second loop plays the timeline back to its start.
    t.SetLocalScale(Vec3::One());
    auto& y = Tweens::Sequence();
    y.Append(Tweens::ScaleTo(t, 2.0f, 0.5f).Ease(Ease::Linear));
    y.Loops(2, LoopType::Yoyo);
    Step(45);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
    Step(15);
    EXPECT_EQ(t.localScale().x, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceDrivesItsTweensAloneWithItsOwnOptions) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    TweenHandle child = Value(a, 1, 1);
    auto& s = Tweens::Sequence();
    s.Append(child);
    s.Clock(TweenClock::Real).Ease(Ease::InQuad).Delay(0.5f);
    TweenHandle hs = s;

    // Its tweens are no longer standalone: not counted, not killed by target or on their own.
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 0);
    child.Kill();
    EXPECT_TRUE(child.IsActive());

    Time::SetTimeScale(0);
    Step(30 + 30);  // delay, then half the timeline eased by InQuad
    EXPECT_NEAR(a->value, 0.25f, 1e-3f);
    hs.Pause();
    Step(30);
    EXPECT_NEAR(a->value, 0.25f, 1e-3f);
    hs.Play();
    Step(30);
    EXPECT_EQ(a->value, 1);
    EXPECT_FALSE(child.IsActive());  // went with its sequence

    // A started tween, or one already in a sequence, is refused.
    TweenHandle running = Value(b, 1, 1);
    Step();
    auto& other = Tweens::Sequence();
    other.Append(running);
    EXPECT_TRUE(Logged("refused"));
    EXPECT_FLOAT_EQ(other.TimelineLength(), 0);
}

TEST_F(TweenTest, SequenceKillAndCompleteTakeItsTweensAlong) {
    Box* a = NewBox("A");
    Box* b = NewBox("B");
    int callbacks = 0;
    auto& s = Tweens::Sequence();
    s.Append(Value(a, 1, 0.5f)).Append(Value(b, 1, 0.5f)).AppendCallback([&] { ++callbacks; });
    s.Id("intro");
    TweenHandle h = s;
    Step(15);
    EXPECT_EQ(Tweens::KillById("intro", true), 1);
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(b->value, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(h.IsActive());

    a->value = b->value = 0;
    auto& k = Tweens::Sequence();
    k.Append(Value(a, 1, 0.5f)).Append(Value(b, 1, 0.5f)).AppendCallback([&] { ++callbacks; });
    TweenHandle hk = k;
    Step(15);
    hk.Kill();
    Step(60);
    EXPECT_NEAR(a->value, 0.5f, 1e-4f);
    EXPECT_EQ(b->value, 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, SequenceGoesOnWhenATweenTargetIsDestroyed) {
    Box* gone = NewBox("Gone");
    Box* kept = NewBox("Kept");
    auto sets = std::make_shared<int>(0);
    auto& s = Tweens::Sequence();
    s.Append(Tweens::To(
                 *gone, [gone] { return gone->value; },
                 [gone, sets](float v) {
                     ++*sets;
                     gone->value = v;
                 },
                 1.0f, 0.5f))
        .Append(Value(kept, 1, 0.5f));
    Step(5);
    GameObject::Destroy(&gone->gameObject());
    Step();
    int before = *sets;
    EXPECT_EQ(before, 6);
    Step(60);
    EXPECT_EQ(*sets, before);
    EXPECT_EQ(kept->value, 1);
}

}  // namespace

namespace {

TEST_F(TweenTest, PauseRestartAndPlayReachTweensByTargetOrIdOnly) {
    Box* a = NewBox("a");
    Box* b = NewBox("b");
    Value(a, 1, 1).Id("pulse");
    Value(b, 1, 1);
    StepSeconds(0.5);
    EXPECT_EQ(Tweens::PauseById("pulse"), 1);
    EXPECT_EQ(Tweens::Pause(*b), 1);
    float pausedA = a->value, pausedB = b->value;
    StepSeconds(0.3);
    EXPECT_EQ(a->value, pausedA);
    EXPECT_EQ(b->value, pausedB);
    EXPECT_EQ(Tweens::Play(*b), 1);
    EXPECT_EQ(Tweens::RestartById("pulse"), 1);
    Step();
    EXPECT_LT(a->value, 0.1f);  // back at the start
    EXPECT_GT(b->value, pausedB);
    EXPECT_EQ(Tweens::RestartById("nothing"), 0);
}

}  // namespace
