#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/core/toolkit/EffectShowHideFollowUI.h"
#include "game/merge/core/toolkit/TweenAnimation.h"
#include "support/EngineFixture.h"

using MergeGame::EffectShowHideFollowUI;
using MergeGame::TweenAnimation;
using Kind = MergeGame::TweenAnimation::AnimType;
using engine::Vec3;

namespace {

class TweenAnimationTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> events;
    TweenAnimation* Make(Kind kind, Vec3 from, Vec3 to, float duration = 1) {
        auto* go = engine::GameObject::Create("Animated");
        auto* a = go->AddComponent<TweenAnimation>();
        a->_animType = kind;
        a->_from = from;
        a->_to = to;
        a->_duration = duration;
        a->_easeType = engine::Ease::Linear;
        a->_onStartTween.AddListener([this] { events.push_back("start"); });
        a->_onFinishTween.AddListener([this] { events.push_back("finish"); });
        return a;
    }
    static Vec3 Position(TweenAnimation* a) { return a->gameObject().transform().position(); }
};

TEST_F(TweenAnimationTest, AnInterruptingRunCompletesTheFirstTweenBeforeTheSecondStarts) {
    struct Case {
        bool backToOrigin;
        Vec3 atFirstFinish;
    };
    for (const Case c : {Case{false, {10, 0, 0}}, Case{true, {0, 0, 0}}}) {
        SCOPED_TRACE(c.backToOrigin);
        events.clear();
        TweenAnimation* a = Make(Kind::Move, {0, 0, 0}, {10, 0, 0});
        a->_allowSeftInteruptTween = true;
        a->_backToOriginWhenFinishTween = c.backToOrigin;
        Vec3 atFinish{-1, -1, -1};
        a->_onFinishTween.AddListener([&] {
            if (atFinish.x < 0) atFinish = Position(a);
        });
        a->RunTween();
        Step(10);
        EXPECT_GT(Position(a).x, 0);
        a->RunTween();
        EXPECT_EQ(events, (std::vector<std::string>{"start", "finish", "start"}));
        EXPECT_EQ(atFinish, c.atFirstFinish);
        EXPECT_TRUE(a->IsTweening());
        EXPECT_EQ(Position(a), (Vec3{0, 0, 0}));  // the new run applied its start value
        StepSeconds(1.05);
        EXPECT_FALSE(a->IsTweening());
        EXPECT_EQ(events.back(), "finish");
        engine::GameObject::DestroyImmediate(&a->gameObject());
    }
}

TEST_F(TweenAnimationTest, WithoutInterruptionASecondRunDoesNothingWhileTheFirstPlays) {
    TweenAnimation* a = Make(Kind::Move, {0, 0, 0}, {10, 0, 0});
    a->RunTween();
    const engine::TweenHandle first = a->Tweener();
    Step(10);
    a->RunTween();
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_EQ(a->Tweener(), first);
    StepSeconds(1);
    EXPECT_EQ(Position(a), (Vec3{10, 0, 0}));
    a->RunTween();  // idle again: this one runs
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish", "start"}));
}

TEST_F(TweenAnimationTest, EachKindAppliesItsStartValueAndEndsOnItsEndValue) {
    struct Case {
        const char* name;
        Kind kind;
        Vec3 from, to;
        std::function<void(engine::GameObject&)> setUp;
        std::function<float(engine::GameObject&)> read;
        float start, end;
    };
    const auto canvasAlpha = [](engine::GameObject& go) {
        return go.GetComponent<engine::ui::CanvasGroup>()->alpha;
    };
    const std::vector<Case> cases = {
        {"zoom",
         Kind::Zoom,
         {1, 1, 1},
         {3, 2, 1},
         {},
         [](engine::GameObject& go) { return go.transform().localScale().x; },
         1,
         3},
        {"fade ui",
         Kind::FadeUI,
         {1, 0, 0},
         {0.25f, 0, 0},
         [](engine::GameObject& go) { go.AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f; },
         canvasAlpha,
         1,
         0.25f},
        {"move local",
         Kind::MoveLocal,
         {0, 1, 0},
         {0, 5, 0},
         {},
         [](engine::GameObject& go) { return go.transform().localPosition().y; },
         1,
         5},
        {"rotate local",
         Kind::RotateLocal,
         {0, 0, 10},
         {0, 0, 80},
         {},
         [](engine::GameObject& go) { return go.transform().localEulerAngles().z; },
         10,
         80},
        {"text fade",
         Kind::TextFade,
         {1, 0, 0},
         {0.2f, 0, 0},
         [](engine::GameObject& go) { go.AddComponent<engine::ui::Text>()->color.a = 0.9f; },
         [](engine::GameObject& go) { return go.GetComponent<engine::ui::Text>()->color.a; },
         0.9f,
         0.2f},  // a text fade has no start value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenAnimation* a = Make(c.kind, c.from, c.to, 0.5f);
        engine::GameObject& go = a->gameObject();
        if (c.setUp) c.setUp(go);
        a->RunTween();
        EXPECT_NEAR(c.read(go), c.start, 1e-3f);
        StepSeconds(0.55);
        EXPECT_NEAR(c.read(go), c.end, 1e-3f);
        EXPECT_FALSE(a->IsTweening());
        // Back to origin: the start value again (the text fade: the colour it had).
        a->_backToOriginWhenFinishTween = true;
        a->RunTween();
        StepSeconds(0.55);
        EXPECT_NEAR(c.read(go), c.kind == Kind::TextFade ? 0.2f : c.start, 1e-3f);
        engine::GameObject::DestroyImmediate(&go);
    }
}

TEST_F(TweenAnimationTest, ShakesSettleWhereTheyBeganAndBackToOriginSetsTheRotation) {
    for (Kind kind : {Kind::ShakeMove, Kind::ShakeScale}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TweenAnimation* a = Make(kind, {0, 0, 30}, {0.5f, 0.5f, 0}, 0.5f);
        a->_backToOriginWhenFinishTween = true;
        engine::Transform& t = a->gameObject().transform();
        t.SetPosition({1, 1, 1});
        a->RunTween();
        Step(6);
        EXPECT_TRUE(t.position() != (Vec3{1, 1, 1}) || t.localScale() != (Vec3{1, 1, 1}));
        StepSeconds(0.5);
        EXPECT_EQ(t.position(), (Vec3{1, 1, 1}));
        EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
        EXPECT_NEAR(t.localEulerAngles().z, 30, 1e-3f);
        engine::GameObject::DestroyImmediate(&a->gameObject());
    }
}

TEST_F(TweenAnimationTest, UseCurrentAsFromStartsWhereItStandsButSnapsBackToFrom) {
    TweenAnimation* a = Make(Kind::Move, {0, 0, 0}, {10, 0, 0});
    a->_useCurrentAsFrom = true;
    a->_backToOriginWhenFinishTween = true;
    a->gameObject().transform().SetPosition({5, 0, 0});
    a->RunTween();
    EXPECT_EQ(Position(a), (Vec3{5, 0, 0}));
    Step(30);
    EXPECT_NEAR(Position(a).x, 7.5f, 0.1f);
    StepSeconds(0.6);
    EXPECT_EQ(Position(a), (Vec3{0, 0, 0}));
}

TEST_F(TweenAnimationTest, RunsThatMakeNoTweenLeaveItTweening) {
    struct Case {
        const char* name;
        Kind kind;
        const char* warning;  // none: silent
    };
    const Case cases[] = {
        {"none", Kind::None, nullptr},
        {"ui fade without a canvas group", Kind::FadeUI, "needs a CanvasGroup"},
        {"text fade without a label", Kind::TextFade, "needs a text label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ClearLog();
        TweenAnimation* a = Make(c.kind, {1, 0, 0}, {0, 0, 0});
        a->RunTween();
        StepSeconds(2);
        a->RunTween();  // a stuck run blocks the next
        EXPECT_EQ(events, (std::vector<std::string>{"start"}));
        EXPECT_TRUE(a->IsTweening());
        if (c.warning) {
            EXPECT_TRUE(Logged(c.warning));
        }
        engine::GameObject::DestroyImmediate(&a->gameObject());
    }
}

TEST_F(TweenAnimationTest, DisablingCompletesTheTweenOnlyWhenToldTo) {
    for (bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        events.clear();
        TweenAnimation* a = Make(Kind::Move, {0, 0, 0}, {10, 0, 0});
        a->_stopTweenOnDisable = stop;
        a->RunTween();
        Step(10);
        a->SetEnabled(false);
        if (stop) {
            EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
            EXPECT_EQ(Position(a), (Vec3{10, 0, 0}));
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"start"}));
            StepSeconds(1);
            EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));  // went on
        }
        engine::GameObject::DestroyImmediate(&a->gameObject());
    }
}

TEST_F(TweenAnimationTest, ADelayedRunWaitsGameTimeEvenWhileDisabled) {
    TweenAnimation* a = Make(Kind::Move, {0, 0, 0}, {10, 0, 0});
    a->RunTweenWithDelay(0.5f);
    a->SetEnabled(false);
    StepSeconds(0.4);
    EXPECT_TRUE(events.empty());
    StepSeconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
}

TEST_F(TweenAnimationTest, TheEffectFollowsTheTopPanelWithinTenFrames) {
    auto* panelA = engine::GameObject::CreateUI("PanelA")->AddComponent<engine::ui::Image>();
    auto* panelB = engine::GameObject::CreateUI("PanelB")->AddComponent<engine::ui::Image>();
    auto* cover = engine::GameObject::CreateUI("Cover")->AddComponent<engine::ui::Image>();
    cover->SetEnabled(false);
    auto* effect = engine::GameObject::Create("Effect")->AddComponent<engine::ParticleSystem>();
    const engine::Component* top = panelA;
    auto* follow = engine::GameObject::Create("Follow")->AddComponent<EffectShowHideFollowUI>();
    follow->_paricleSystem = effect;
    follow->_awareUiElemenents = {cover};
    follow->_uiController = [&](const engine::Component& panel) { return &panel == top; };

    // No panels: hidden.
    Step(10);
    EXPECT_FALSE(effect->gameObject().activeSelf());

    follow->_ignorePanels = {panelB, panelA};
    Step(10);
    EXPECT_TRUE(effect->gameObject().activeSelf());
    cover->SetEnabled(true);
    Step(10);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    cover->SetEnabled(false);
    Step(10);
    EXPECT_TRUE(effect->gameObject().activeSelf());

    // Another panel on top: seen at the next tenth frame, not before.
    top = nullptr;
    int frames = 0;
    while (effect->gameObject().activeSelf() && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 10);
}

}  // namespace
