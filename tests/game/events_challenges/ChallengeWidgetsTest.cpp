// The challenges' small widgets on their clocks: the ticking needle, the wobbling label, the
// pooled effect that hands itself back, and the scroll glide.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeScroll.h"
#include "game/events/challenges/ui/ChallengeWidgets.h"
#include "game/events/challenges/ui/Yorp_WC_ObjectSkins.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "support/EngineFixture.h"

namespace {

using namespace QVXGameEvent;
using WeeklyChallenge::ClockAnimation;
using WeeklyChallenge::RotateYoYo;
using WeeklyChallenge::UiEffect;
using WeeklyChallenge::UiEffectCallback;

// An angle in (-180, 180].
float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so the value lies between -360 and 360 and one correction
    // is enough. 270 becomes -90, and -180 becomes 180, because the lower end is excluded.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

using Widgets = testing_support::EngineFixture;

TEST_F(Widgets, TheNeedleTicksAQuarterBackEachSecondOnlyWhileItsClockShows) {
    struct Case {
        const char* name;
        bool clockActive;
        double seconds;
        float angle;
        bool running;
    };
    // The first tick starts at 1 s and the second at 2 s, so looking at 1.4 and 2.4 leaves time
    // for the overshoot to settle. Two quarters back make -180, which is the same angle as 180.
    const Case cases[] = {
        {"before the first tick", true, 0.9, 0, true},
        {"one tick, its overshoot settled", true, 1.4, -90, true},
        {"two ticks", true, 2.4, 180, true},
        {"an inactive clock never ticks", false, 2.4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* root = engine::GameObject::CreateUI(c.name);
        // Kept inactive while the widget is wired, so that it is enabled with both its needle and
        // its clock set.
        root->SetActive(false);
        engine::GameObject* clock = engine::GameObject::CreateUI("Clock", &root->transform());
        engine::GameObject* needle = engine::GameObject::CreateUI("Needle", &clock->transform());
        // An odd starting angle tells the two outcomes apart: a running clock first sets its
        // needle to 0, an inactive one leaves it at 33.
        needle->transform().SetLocalEulerAngles({0, 0, 33});
        clock->SetActive(c.clockActive);
        auto* widget = root->AddComponent<ClockAnimation>();
        widget->transformNeedle = &needle->transform();
        widget->clock = clock;
        root->SetActive(true);
        // Real time: a paused game does not stop the clock.
        engine::Time::SetTimeScale(0);
        StepSeconds(c.seconds);
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(widget->IsNeedleRunning(), c.running);
        const float expected = c.clockActive ? c.angle : 33;
        // The difference is wrapped, not the two angles. A needle at -179.9 against an expected
        // 180 differs by -359.9, which wraps to 0.1 and passes.
        EXPECT_NEAR(Wrapped(needle->transform().localEulerAngles().z - expected), 0, 0.5f);
        // Also keeps the clocks of earlier rows from ticking on during later ones.
        root->SetActive(false);
        EXPECT_FALSE(widget->IsNeedleRunning()) << "disabling stops the ticking";
    }
}

TEST_F(Widgets, TheNeedleOvershootsItsQuarterTurn) {
    engine::GameObject* clock = engine::GameObject::CreateUI("Clock");
    engine::GameObject* needle = engine::GameObject::CreateUI("Needle", &clock->transform());
    // Here one object is both the host of the widget and its clock, so switching it on starts the
    // ticking.
    clock->SetActive(false);
    auto* widget = clock->AddComponent<ClockAnimation>();
    widget->transformNeedle = &needle->transform();
    widget->clock = clock;
    clock->SetActive(true);
    float furthest = 0;
    // Looks after every frame because the overshoot is brief and a single look at the end would
    // miss it. The limit of 1.35 s lies past the first tick and before the second, so the smallest
    // angle belongs to one quarter turn.
    while (engine::Time::unscaledTime() < 1.35f) {
        Step();
        furthest = std::min(furthest, Wrapped(needle->transform().localEulerAngles().z));
    }
    EXPECT_LT(furthest, -92.0f) << "an ease-out with overshoot passes the target";
    EXPECT_NEAR(Wrapped(needle->transform().localEulerAngles().z), -90, 0.5f);
}

TEST_F(Widgets, TheLabelWobblesThroughItsAnglesAfterHalfASecondAndAgainEachLoop) {
    engine::GameObject* label = engine::GameObject::CreateUI("Label");
    label->SetActive(false);
    // Scale 2 and tilt 40 are there to be overwritten: enabling must set the scale to 1, and the
    // first sample below expects an angle of 0.
    label->transform().SetLocalScale({2, 2, 2});
    label->transform().SetLocalEulerAngles({0, 0, 40});
    auto* widget = label->AddComponent<RotateYoYo>();
    label->SetActive(true);
    EXPECT_EQ(label->transform().localScale().x, 1);
    ASSERT_NE(widget->LabelSequence().Get(), nullptr);
    // The length of one pass without its repeats, with the opening delay included.
    EXPECT_NEAR(widget->LabelSequence().Get()->Duration(false), 2.875f, 1e-3);
    struct Sample {
        double at;  // real seconds since enabling
        float angle;
    };
    // Each target is reached at the end of its swing: 0.5 s delay, 0.125 s, then 0.25 s each.
    const Sample samples[] = {{0.45, 0},   {0.625, -28}, {0.875, 28}, {1.125, -24},
                              {1.375, 20}, {2.375, 0},   {3.5, -28},  {3.75, 28}};
    double now = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Samples are times since enabling, while StepSeconds moves on by a difference, so the
        // time already spent is subtracted.
        StepSeconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(Wrapped(label->transform().localEulerAngles().z), s.angle, 2.0f);
    }
    // The handle is copied before disabling, so the sequence can still be asked about whatever the
    // widget does with its own handle.
    const engine::TweenHandle sequence = widget->LabelSequence();
    label->SetActive(false);
    EXPECT_FALSE(sequence.IsActive()) << "disabling kills the sequence";
}

// An effect template: a short burst with a longer-lived child burst that reports to it.
std::shared_ptr<engine::Prefab> EffectTemplate(bool withChild) {
    // The builder captures withChild by value because the prefab keeps it and may run it after
    // this function has returned.
    return std::make_shared<engine::Prefab>(
        "Sparkle",
        [withChild](engine::GameObject& root) {
            auto* own = root.AddComponent<engine::ParticleSystem>();
            own->main.loop = false;
            // Emission for 0.2 s plus a lifetime of 0.3 s lets the last particle die at about 0.5
            // s. The child's burst is over at about 0.2 s, so at 0.3 s it has stopped while the
            // root still plays.
            own->main.duration = 0.2f;
            own->main.startLifetime = 0.3f;
            auto* effect = root.AddComponent<UiEffect>();
            effect->particle = own;
            if (!withChild) return;
            engine::GameObject* child = engine::GameObject::CreateUI("Trail", &root.transform());
            auto* trail = child->AddComponent<engine::ParticleSystem>();
            trail->main.loop = false;
            trail->main.duration = 0.1f;
            trail->main.startLifetime = 0.1f;
            // Points at the effect built in the same run of the builder, so an instance's child
            // reports to its own root.
            child->AddComponent<UiEffectCallback>()->uiEffect = effect;
        },
        true);
}

TEST_F(Widgets, ASpawnedEffectGoesBackToItsPoolExactlyOnce) {
    struct Case {
        const char* name;
        bool withChild;
        double after;       // seconds stepped before looking
        bool disableAfter;  // then deactivated by its parent
        bool back;
    };
    // The times sit on either side of the roughly 0.5 s an effect lives. The last row goes back by
    // itself and is then disabled as well, which would be a second hand-back if the effect did not
    // keep track.
    const Case cases[] = {
        {"still playing", false, 0.2, false, false},
        {"its particles died", false, 0.8, false, true},
        {"a child stopped first", true, 0.3, false, true},
        {"disabled while playing", false, 0.1, true, true},
        {"disabled after it went back", false, 0.8, true, true},
    };
    GameEventObjectPool* pool = GameEventObjectPool::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the message looked for below can come from this row alone.
        ClearLog();
        const GameEventObjectPool::Template tmpl(EffectTemplate(c.withChild));
        engine::GameObject* parent = engine::GameObject::CreateUI("Icon");
        engine::GameObject* fx = pool->Spawn(tmpl);
        ASSERT_NE(fx, nullptr);
        fx->transform().SetParent(&parent->transform(), false);
        StepSeconds(c.after);
        // Deactivates the parent, so the effect is switched off through the hierarchy and not by a
        // call on itself.
        if (c.disableAfter) parent->SetActive(false);
        // One more frame passes before looking, so a hand-back that takes effect a frame later
        // still counts.
        Step();
        EXPECT_EQ(!pool->IsSpawned(fx), c.back);
        EXPECT_FALSE(Logged("Unknown Despawn Object")) << "never handed back twice";
        // Takes back an effect that is still out, as in the first row, before its parent is
        // destroyed. It follows the log check, so nothing it logs can fail that row.
        pool->DespawnAll(tmpl);
        engine::GameObject::Destroy(parent);
        Step();
    }
}

class Glide : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A view of 400 by 400 over content of 300 by 2000 leaves 1600 to scroll vertically and
        // nothing horizontally.
        engine::GameObject* view = engine::GameObject::CreateUI("View");
        view->rectTransform()->SetSizeDelta({400, 400});
        scroll = view->AddComponent<engine::ui::ScrollRect>();
        engine::GameObject* content = engine::GameObject::CreateUI("Content", &view->transform());
        content->rectTransform()->SetSizeDelta({300, 2000});
        scroll->content = content->rectTransform();
        scroll->horizontal = false;
        scroll->SetNormalizedPosition({0, 0});
        host = view->AddComponent<ClockAnimation>();  // any behaviour runs the routine
    }
    engine::ui::ScrollRect* scroll = nullptr;
    engine::Behaviour* host = nullptr;
};

TEST_F(Glide, FocusCentresThePointOnAScrollingAxisAndClampsAtTheStart) {
    struct Case {
        engine::Vec2 point;
        float y;
    };
    // (p * 1 - 400 / 2) / (2000 - 400)
    const Case cases[] = {{{0, 1000}, 0.5f}, {{0, 1400}, 0.75f}, {{0, 100}, 0}, {{0, 1950}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.y);
        scroll->SetNormalizedPosition({0, 0});
        const engine::Vec2 got = ChallengeScroll::CalculateFocusedScrollPosition(*scroll, c.point);
        EXPECT_NEAR(got.y, c.y, 1e-4);
        EXPECT_EQ(got.x, scroll->normalizedPosition().x) << "content narrower than the view";
    }
}

TEST_F(Glide, SpeedTwoArrivesInHalfASecondOfRealTimeWhateverTheTimeScale) {
    engine::Time::SetTimeScale(0.25f);
    // Speed 2 means 1 / 2 = 0.5 s for the whole way. Were the routine to use scaled time, the
    // first 0.25 s would count as just 0.0625 s.
    host->StartRoutine(ChallengeScroll::LerpToScrollPositionRoutine(scroll, {0, 1}, 2));
    StepSeconds(0.25);
    // Half way in time, three quarters of the way with the ease-out.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 0.04f);
    // Brings the total to 0.52 s, just past the end. The comparison that follows is exact, so the
    // routine has to finish on its target and not merely near it.
    StepSeconds(0.27);
    EXPECT_EQ(scroll->normalizedPosition().y, 1.0f);
    engine::Time::SetTimeScale(1);
}

}  // namespace

namespace {

// The weekly badge skin over a dark layer, as the home reward sequence writes it.
TEST_F(Widgets, TheWeeklyBadgeHighlightsTheSecondCountAfterASpriteAndDarkensTheButton) {
    engine::GameObject* button = engine::GameObject::CreateUI("MainButton");
    engine::GameObject* dark = engine::GameObject::CreateUI("BlackLayer", &button->transform());
    // The alpha of 0.5 is set before the layer component is added; it is the darkness the fade is
    // later expected to reach.
    dark->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
    auto* layer = dark->AddComponent<Yorp_WC_MainButton_Blacklayer>();
    EXPECT_FALSE(dark->activeSelf()) << "hidden until played";
    ASSERT_EQ(Yorp_WC_MainButton_Blacklayer::instance(), layer);

    engine::GameObject* go = engine::GameObject::CreateUI("ObjectIcon");
    auto* badge = go->AddComponent<Yorp_WC_ObjectIcon>();
    badge->objectCount = UiLayout::Label(go->transform(), "ObjectCount", "", 40);
    const engine::Color normal{0.9f, 0.8f, 0.2f, 1};
    // Set before the first count is written, since this is the colour the badge must return to
    // after a highlight.
    badge->objectCount->color = normal;

    // Starts the counting of writes: the first count after a sprite change stays normal and the
    // second is highlighted.
    badge->ChangeSprite(nullptr);
    struct Write {
        int count;
        const char* text;
        bool highlighted;
    };
    // Only the second write is highlighted. Positive counts get a plus sign, 0 empties the text,
    // and the write of 3 shows that the highlight does not come back by itself.
    const Write writes[] = {{4, "+4", false}, {8, "+8", true}, {0, "", false}, {3, "+3", false}};
    for (const Write& w : writes) {
        SCOPED_TRACE(w.count);
        badge->ChangeObjectCountTo(w.count);
        EXPECT_EQ(badge->objectCount->text, w.text);
        EXPECT_EQ(badge->objectCount->color, w.highlighted ? badge->_highlightColor : normal);
    }

    auto* shade = dark->GetComponent<engine::ui::Image>();
    // The test never plays the layer directly, so the badge's count writes must have done it. No
    // time has been stepped since, which is why the alpha is still at the start of its fade.
    EXPECT_TRUE(dark->activeSelf());
    EXPECT_NEAR(shade->color.a, 0, 0.01f);
    // The looks fall at 0.25, 1.75 and 2.75 s. The fade in ends at 0.2 s, the hold at 1.8 s and
    // the fade out at 2.6 s, so each look lands inside a settled stretch.
    StepSeconds(0.25);
    EXPECT_NEAR(shade->color.a, 0.5f, 0.01f) << "faded in over 0.2 s";
    StepSeconds(1.5);
    EXPECT_NEAR(shade->color.a, 0.5f, 0.01f) << "held for 1.6 s";
    StepSeconds(1.0);
    EXPECT_NEAR(shade->color.a, 0, 0.01f) << "faded out over 0.8 s";
    EXPECT_TRUE(dark->activeSelf()) << "it stays shown, transparent";
}

}  // namespace
