#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/merge/core/toolkit/EventListenerThrottle.h"
#include "game/merge/core/toolkit/FloatVariableToText.h"
#include "game/merge/core/toolkit/IntegerVariableToText.h"
#include "game/merge/core/toolkit/IntegerVariableValueTrack.h"
#include "support/EngineFixture.h"

using MergeGame::EventListenerThrottle;
using MergeGame::FloatVariableToText;
using MergeGame::IntegerVariableToText;
using MergeGame::IntegerVariableValueTrack;
using MergeGame::ValueTrackType;

namespace {

class ValueDisplaysTest : public testing_support::EngineFixture {
protected:
    engine::ui::Text* Label(const std::string& name) {
        auto* canvas = engine::GameObject::CreateUI(name + "Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        return engine::GameObject::CreateUI(name, &canvas->transform())
            ->AddComponent<engine::ui::Text>();
    }
    // A counting display over a fresh variable holding `value`; made inactive so the test can
    // set it up before it is enabled.
    IntegerVariableToText* Counter(int value, engine::ui::Text* label) {
        auto* go = engine::GameObject::Create("Counter");
        go->SetActive(false);
        auto* c = go->AddComponent<IntegerVariableToText>();
        c->_intVariable = std::make_shared<SoSystem::IntegerVariable>();
        c->_intVariable->SetValueWithoutNotify(value);
        c->_textMesh = label;
        c->_continuousChange = true;
        return c;
    }
    // What the label showed after each frame, until it shows `until` (or 3 s pass), and how
    // long that took.
    std::vector<int> Follow(engine::ui::Text* label, int until, double& took) {
        std::vector<int> shown;
        const double start = engine::Time::time();
        for (int i = 0; i < 180; ++i) {
            Step();
            int v = 0;
            EXPECT_TRUE(engine::Text::ParseInt(label->text, v)) << label->text;
            shown.push_back(v);
            if (v == until) break;
        }
        took = engine::Time::time() - start;
        return shown;
    }
};

TEST_F(ValueDisplaysTest, AThrottlePassesTheFirstEventAndDropsTheOthersInItsWindow) {
    auto channel = std::make_shared<SoSystem::GameEvent>();
    auto* go = engine::GameObject::Create("Throttle");
    go->SetActive(false);
    auto* throttle = go->AddComponent<EventListenerThrottle>();
    throttle->_eventIn = channel;
    throttle->SetThrottle(2);
    std::vector<double> passed;
    throttle->_acceptListenAction.AddListener([&] { passed.push_back(engine::Time::time()); });
    go->SetActive(true);

    const double start = engine::Time::time();
    channel->Raise();  // 0 s
    StepSeconds(0.5);
    channel->Raise();  // 0.5 s: dropped, not delayed
    StepSeconds(2.0);
    channel->Raise();  // 2.5 s
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_NEAR(passed[1] - start, 2.5, 2 * frameTime);
    StepSeconds(3);
    EXPECT_EQ(passed.size(), 2u);

    // Disabled inside a window: nothing heard, and the window goes on once enabled again.
    channel->Raise();
    ASSERT_EQ(passed.size(), 3u);
    StepSeconds(0.5);
    go->SetActive(false);
    channel->Raise();
    EXPECT_EQ(passed.size(), 3u);
    EXPECT_GT(throttle->TimeUntilNextEvent(), 1);
    go->SetActive(true);
    StepSeconds(1.6);
    channel->Raise();
    EXPECT_EQ(passed.size(), 4u);

    // A throttle of 0 lets every event through.
    StepSeconds(2.1);
    throttle->SetThrottle(0);
    channel->Raise();
    Step();
    channel->Raise();
    channel->Raise();
    EXPECT_EQ(passed.size(), 7u);
}

TEST_F(ValueDisplaysTest, CountsAreCappedAndNeverShowPastTheNewValue) {
    struct Case {
        int from, to;
        double seconds;  // until the new value shows (counting down, the cut towards zero
                         // shows it a little early)
        int atHalfSecond;
    };
    const Case cases[] = {
        {10, 3, 0.86, 6},  // capped at 1 s: 7 per second
        {10, 12, 0.4, 12},
        {0, 120, 1.0, 60},
        {3, 10, 1.0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        engine::ui::Text* label = Label("Coins");
        IntegerVariableToText* counter = Counter(c.from, label);
        counter->gameObject().SetActive(true);
        Step(2);  // counts from 0 to the first value
        for (int i = 0; i < 120 && label->text != std::to_string(c.from); ++i) Step();
        ASSERT_EQ(label->text, std::to_string(c.from));
        counter->_intVariable->SetValue(c.to);
        double took = 0;
        const std::vector<int> shown = Follow(label, c.to, took);
        EXPECT_EQ(shown.back(), c.to);
        EXPECT_NEAR(took, c.seconds, 2 * frameTime);
        if (shown.size() >= 30) {
            EXPECT_NEAR(shown[29], c.atHalfSecond, 1);  // after 0.5 s
        }
        const auto [low, high] = std::minmax_element(shown.begin(), shown.end());
        EXPECT_GE(*low, std::min(c.from, c.to));
        EXPECT_LE(*high, std::max(c.from, c.to));
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()) ||
                    std::is_sorted(shown.rbegin(), shown.rend()));
        engine::GameObject::DestroyImmediate(&counter->gameObject());
    }
}

TEST_F(ValueDisplaysTest, ASlowFrameDoesNotCarryACountPastTheNewValue) {
    frameTime = 0.3f;  // 10 to 12 at 5 per second would reach 13 at the second frame
    engine::ui::Text* label = Label("Coins");
    IntegerVariableToText* counter = Counter(10, label);
    counter->gameObject().SetActive(true);
    Step(6);
    ASSERT_EQ(label->text, "10");
    counter->_intVariable->SetValue(12);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Step();
        shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"11", "12", "12", "12"}));
}

TEST_F(ValueDisplaysTest, ACounterShownAgainCountsOnFromTheValueItLastAimedAt) {
    engine::ui::Text* label = Label("Coins");
    IntegerVariableToText* counter = Counter(120, label);
    counter->_format = "{0} coins";
    counter->gameObject().SetActive(true);
    StepSeconds(0.5);
    const std::string midway = label->text;
    EXPECT_NE(midway, "0 coins");
    EXPECT_NE(midway, "120 coins");
    StepSeconds(0.6);
    EXPECT_EQ(label->text, "120 coins");

    counter->gameObject().SetActive(false);
    counter->_intVariable->SetValue(150);  // unheard while hidden
    counter->gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(label->text, "121 coins");  // from 120, at 30 per second

    // A change during a count starts from the value aimed at (150), not from what shows.
    counter->_intVariable->SetValue(155);
    Step();
    EXPECT_EQ(label->text, "150 coins");
    StepSeconds(1.1);
    EXPECT_EQ(label->text, "155 coins");

    // Frozen: the count stands and keeps its time; unfrozen, it goes on.
    counter->_intVariable->SetValue(160);
    StepSeconds(0.5);
    counter->FreezeUpdateValue(true);
    const std::string frozenAt = label->text;
    StepSeconds(2);
    EXPECT_EQ(label->text, frozenAt);
    counter->FreezeUpdateValue(false);
    StepSeconds(0.3);
    EXPECT_NE(label->text, "160 coins");
    StepSeconds(0.3);
    EXPECT_EQ(label->text, "160 coins");
}

TEST_F(ValueDisplaysTest, WithoutRefreshTheValueShowsOnEnableOnly) {
    engine::ui::Text* label = Label("Gems");
    IntegerVariableToText* shown = Counter(7, label);
    shown->_continuousChange = false;
    shown->_dontRefreshText = true;
    shown->gameObject().SetActive(true);
    EXPECT_EQ(label->text, "7");
    shown->_intVariable->SetValue(9);
    Step();
    EXPECT_EQ(label->text, "7");
    shown->_dontRefreshText = false;
    shown->gameObject().SetActive(false);
    shown->gameObject().SetActive(true);
    shown->_intVariable->SetValue(11);
    EXPECT_EQ(label->text, "11");
}

TEST_F(ValueDisplaysTest, FloatsShowAsNumbersOrDurationsAndCountTowardsNewValues) {
    engine::ui::Text* label = Label("Timer");
    auto* go = engine::GameObject::Create("Float");
    auto* display = go->AddComponent<FloatVariableToText>();
    display->_floatVariable = std::make_shared<SoSystem::FloatVariable>();
    display->_floatVariable->SetValueWithoutNotify(2.25f);
    display->_textMesh = label;
    display->_additionFormat = "{0} s";
    Step();  // start-up shows the value
    EXPECT_EQ(label->text, "2.3 s");

    display->_convertToDateTime = true;
    display->SetValueText(3725.5f);
    EXPECT_EQ(label->text, "01:02:05:500 s");
    display->SetValueText(90000.25f);  // whole days are not shown
    EXPECT_EQ(label->text, "01:00:00:250 s");

    display->_convertToDateTime = false;
    display->_continuousChange = true;
    display->_floatVariable->SetValue(12.25f);  // 10 units: capped at 1 s
    StepSeconds(0.5);
    float midway = 0;
    ASSERT_TRUE(engine::Text::ParseFloat(label->text.substr(0, label->text.size() - 2), midway));
    EXPECT_NEAR(midway, 7.25f, 0.3f);
    StepSeconds(0.6);
    EXPECT_EQ(label->text, "12.3 s");
}

TEST_F(ValueDisplaysTest, ATrackRaisesOnEnableAndAtEveryChangeWhileTheConditionHolds) {
    struct Case {
        ValueTrackType type;
        int value;
        bool holds;
    };
    const Case cases[] = {
        {ValueTrackType::Equal, 10, true},
        {ValueTrackType::Equal, 11, false},
        {ValueTrackType::GreaterThan, 10, false},
        {ValueTrackType::GreaterThan, 11, true},
        {ValueTrackType::LessThan, 9, true},
        {ValueTrackType::LessThan, 10, false},
        {ValueTrackType::GreaterThanOrEqual, 10, true},
        {ValueTrackType::LessThanOrEqual, 11, false},
        {ValueTrackType::NotEqual, 10, false},
        {ValueTrackType::NotEqual, -3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.value));
        EXPECT_EQ(IntegerVariableValueTrack::ValidateCondition(c.type, c.value, 10), c.holds);
    }

    auto* go = engine::GameObject::Create("Track");
    go->SetActive(false);
    auto* track = go->AddComponent<IntegerVariableValueTrack>();
    track->_trackedInt = std::make_shared<SoSystem::IntegerVariable>();
    track->_trackedInt->SetValueWithoutNotify(12);
    track->_compareWith = 10;
    track->_trackType = ValueTrackType::GreaterThanOrEqual;
    int met = 0;
    track->_onValueMeetCondition.AddListener([&] { ++met; });
    go->SetActive(true);
    EXPECT_EQ(met, 1);  // at once, on enable
    track->_trackedInt->SetValue(15);
    track->_trackedInt->SetValue(10);
    EXPECT_EQ(met, 3);
    track->_trackedInt->SetValue(9);
    EXPECT_EQ(met, 3);
    go->SetActive(false);
    track->_trackedInt->SetValue(20);
    EXPECT_EQ(met, 3);
}

}  // namespace
