#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/utils/ActionExtension.h"
#include "game/merge/core/toolkit/FeededAction.h"
#include "game/merge/core/toolkit/IntervalAction.h"
#include "game/merge/core/toolkit/SequentialAction.h"
#include "support/EngineFixture.h"

using MergeGame::ActionInSequence;
using MergeGame::FeededAction;
using MergeGame::IntervalAction;
using MergeGame::SequentialAction;

namespace {

class TimedActionsTest : public testing_support::EngineFixture {
protected:
    // What was raised, with the game time of the frame it was raised in.
    struct Raised {
        std::string what;
        double at;
    };
    std::vector<Raised> raised;
    std::function<void()> Note(std::string what) {
        return [this, what] { raised.push_back({what, engine::Time::time()}); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& r : raised) out.push_back(r.what);
        return out;
    }

    SequentialAction* Sequence(std::vector<float> delays, bool ignoreTimeScale = false) {
        auto* s = engine::GameObject::Create("Sequence")->AddComponent<SequentialAction>();
        s->_ignoreTimeScale = ignoreTimeScale;
        s->_actions.resize(delays.size());
        for (size_t i = 0; i < delays.size(); ++i) {
            s->_actions[i].startAfter = delays[i];
            s->_actions[i].action.AddListener(Note("step" + std::to_string(i)));
        }
        return s;
    }
    FeededAction* Watchdog(float fullTime, bool ignoreTimeScale = false) {
        auto* f = engine::GameObject::Create("Watchdog")->AddComponent<FeededAction>();
        f->_fullTime = fullTime;
        f->_ignoreTimeScale = ignoreTimeScale;
        f->_firstTimeFeededAction.AddListener(Note("first"));
        f->_onFeededAction.AddListener(Note("fed"));
        f->_onHungryAction.AddListener(Note("hungry"));
        return f;
    }
};

TEST_F(TimedActionsTest, SequenceDelaysAddUpAndGoOnWhileDisabled) {
    SequentialAction* s = Sequence({0.5f, 0.25f, 1.0f});
    s->StartActions();
    Step();
    s->SetEnabled(false);  // a running sequence does not mind
    StepSeconds(2);
    ASSERT_EQ(Names(), (std::vector<std::string>{"step0", "step1", "step2"}));
    const double frame = frameTime;
    EXPECT_NEAR(raised[0].at, 0.5, frame + 1e-6);
    EXPECT_NEAR(raised[1].at, 0.75, 2 * frame + 1e-6);
    EXPECT_NEAR(raised[2].at, 1.75, 3 * frame + 1e-6);
    EXPECT_FALSE(s->IsRunning());
}

TEST_F(TimedActionsTest, ARestartCancelsTheRunningSequenceAndBeginsAtStepZero) {
    SequentialAction* s = Sequence({0.5f, 0.25f});
    s->CancelActions();  // nothing runs yet: nothing happens
    s->StartActions();
    StepSeconds(0.6);
    ASSERT_EQ(Names(), (std::vector<std::string>{"step0"}));
    const double restartAt = engine::Time::time();
    s->StartActions();
    StepSeconds(0.3);  // the first run's step 1 was due here
    EXPECT_EQ(Names(), (std::vector<std::string>{"step0"}));
    StepSeconds(0.5);
    ASSERT_EQ(Names(), (std::vector<std::string>{"step0", "step0", "step1"}));
    EXPECT_NEAR(raised[1].at - restartAt, 0.5, frameTime + 1e-6);

    // An empty list raises nothing, yet still cancels what ran.
    raised.clear();
    s->StartActions();
    s->_actions.clear();
    StepSeconds(1);
    EXPECT_TRUE(raised.empty());
    s->_actions.resize(1);
    s->_actions[0].startAfter = 0.2f;
    s->_actions[0].action.AddListener(Note("late"));
    s->StartActions();
    s->CancelActions();
    StepSeconds(1);
    EXPECT_TRUE(raised.empty());
}

TEST_F(TimedActionsTest, AtTimeScaleZeroOnlyTheRealTimeWaitsGoOn) {
    struct Case {
        const char* name;
        std::function<engine::Component*()> start;
        bool goesOn;
    };
    const std::vector<Case> cases = {
        {"scaled sequence",
         [&] {
             auto* s = Sequence({0.5f});
             s->StartActions();
             return s;
         },
         false},
        {"real-time sequence",
         [&] {
             auto* s = Sequence({0.5f}, true);
             s->StartActions();
             return s;
         },
         true},
        {"interval",
         [&] {
             auto* a = engine::GameObject::Create("Interval")->AddComponent<IntervalAction>();
             a->_interval = 0.5f;
             a->_action.AddListener(Note("tick"));
             a->StartIntervalAction();
             return a;
         },
         false},
        {"scaled watchdog",
         [&] {
             auto* f = Watchdog(0.5f);
             f->Feed();
             return f;
         },
         false},
        {"real-time watchdog",
         [&] {
             auto* f = Watchdog(0.5f, true);
             f->Feed();
             return f;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        engine::Time::SetTimeScale(0);
        engine::Component* made = c.start();
        const size_t atStart = raised.size();  // a feed raises its own events at once
        StepSeconds(1);
        EXPECT_EQ(raised.size() > atStart, c.goesOn);
        engine::Time::SetTimeScale(1);
        engine::GameObject::DestroyImmediate(&made->gameObject());
    }
}

TEST_F(TimedActionsTest, IntervalRaisesEveryIntervalUntilStoppedOrDisabled) {
    auto* a = engine::GameObject::Create("Interval")->AddComponent<IntervalAction>();
    a->_interval = 0.5f;
    a->_doActionBeforeFirstInterval = true;
    a->_action.AddListener(Note("tick"));
    a->StartIntervalAction();
    EXPECT_EQ(raised.size(), 1u);  // before the first wait
    StepSeconds(1.51);
    EXPECT_EQ(raised.size(), 4u);
    EXPECT_TRUE(a->IsOnInterval());
    StepSeconds(0.3);
    a->StopIntervalAction();  // the pending interval raises nothing
    StepSeconds(1);
    EXPECT_EQ(raised.size(), 4u);
    EXPECT_FALSE(a->IsOnInterval());

    a->_startActionOnEnable = true;
    a->_doActionBeforeFirstInterval = false;
    a->SetEnabled(false);
    a->SetEnabled(true);
    StepSeconds(0.51);
    EXPECT_EQ(raised.size(), 5u);
    a->SetEnabled(false);
    EXPECT_FALSE(a->IsOnInterval());
    StepSeconds(1);
    EXPECT_EQ(raised.size(), 5u);
}

TEST_F(TimedActionsTest, AWatchdogRaisesFirstFeedOnlyOnTheFirstFeedAfterEnabling) {
    FeededAction* f = Watchdog(0.5f);
    f->_onFeededAction.AddListener([&] { EXPECT_EQ(f->HungryAfter(), 0.5f); });
    f->Feed();
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "fed"}));
    // Fed within the full time: never hungry.
    for (int i = 0; i < 5; ++i) {
        StepSeconds(0.3);
        f->Feed();
    }
    EXPECT_EQ(raised.size(), 7u);
    const std::vector<std::string> names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "hungry"), 0);
    StepSeconds(0.6);
    EXPECT_EQ(Names().back(), "hungry");
    StepSeconds(1);
    EXPECT_EQ(raised.size(), 8u);  // once
    EXPECT_TRUE(f->IsHungry());
    EXPECT_LT(f->HungryAfter(), -0.5f);  // and it goes on falling

    // Fed while hungry: fed again, no first-feed, hungry again after the full time.
    raised.clear();
    f->Feed();
    EXPECT_EQ(Names(), (std::vector<std::string>{"fed"}));
    StepSeconds(0.6);
    EXPECT_EQ(Names(), (std::vector<std::string>{"fed", "hungry"}));

    // Disabled and enabled: idle, and the next feed is a first feed again.
    raised.clear();
    f->SetEnabled(false);
    EXPECT_FALSE(f->IsTracking());
    f->SetEnabled(true);
    f->Feed();
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "fed"}));
    raised.clear();
    f->PermanentDisableAction();
    f->Feed();
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "fed"}));
}

TEST_F(TimedActionsTest, AWatchdogWithFullTimeZeroIsHungryAtTheFirstUpdate) {
    FeededAction* f = Watchdog(0);
    f->_startOnEnable = true;
    f->SetEnabled(false);
    raised.clear();
    f->SetEnabled(true);  // feeds on enable
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "fed"}));
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "fed", "hungry"}));
}

TEST(ActionExtensionTest, TheOneArgumentExecuteCallsOnlyASetCallback) {
    int got = 0;
    ActionExtension::Execute(std::function<void(int)>([&](int v) { got = v; }), 7);
    EXPECT_EQ(got, 7);
    ActionExtension::Execute(std::function<void(int)>(), 9);  // none set: nothing, no failure
    EXPECT_EQ(got, 7);
    std::string seen;
    ActionExtension::Execute(
        std::function<void(const std::string&)>([&](const std::string& s) { seen = s; }), "text");
    EXPECT_EQ(seen, "text");
}

}  // namespace
