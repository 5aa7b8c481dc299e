/*
 * Checks that GameEvent calls its subscribers in order, and that the listener components turn a
 * raise into a response. Control runs from Raise through the subscribed listener, then through its
 * conditions if it has them, to _handler or, for the bool variant, _failedHandler. Listeners
 * subscribe while enabled, so their events and conditions are filled in before their object is
 * activated. Conditions read shared variables at the moment of the raise, which lets the tests
 * change those variables silently between raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/EventCondition.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/GameEventListener.h"
#include "game/core/so/GameEventListenerWithBoolCondition.h"
#include "game/core/so/GameEventListenerWithIntCondition.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/MultiGameEventsListener.h"
#include "support/EngineFixture.h"

using namespace SoSystem;

namespace {

class GameEventTest : public testing_support::EngineFixture {
protected:
    // A listener is set up before it is enabled, as a scene builder does.
    template <class L>
    L* MakeListener(const std::string& name, const std::function<void(L&)>& setUp) {
        // The object is switched off before the component is added, so enabling waits until setUp
        // has filled the fields. Activating it first would enable a listener that has no event
        // yet.
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* l = go->AddComponent<L>();
        setUp(*l);
        go->SetActive(true);
        return l;
    }
};

TEST_F(GameEventTest, RaiseCallsSubscribersInOrderWithTheirArguments) {
    GameEvent e;
    e.Raise();  // nobody listens: nothing happens

    std::vector<std::string> calls;
    std::vector<std::optional<EventArgs>> received;
    GameEvent::Action first(this, "first", [&](const std::optional<EventArgs>& a) {
        calls.push_back("first");
        // Keeps a copy of the optional, so a missing argument list can later be told apart from an
        // empty one.
        received.push_back(a);
    });
    GameEvent::Action second(this, "second",
                             [&](const std::optional<EventArgs>&) { calls.push_back("second"); });
    e.Subcribe(first);
    e.Subcribe(second);
    e.Subcribe(first);  // twice: called twice

    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    ASSERT_TRUE(received[0].has_value()) << "Raise() passes an empty array, never a missing one";
    EXPECT_TRUE(received[0]->empty());

    received.clear();
    e.Raise(std::nullopt);
    EXPECT_FALSE(received[0].has_value());
    e.Raise(EventArgs{std::any(7)});
    // The first handler is subscribed twice, so each raise stores two entries: 0 and 1 belong to
    // the nullopt raise, and 2 is the first from this one.
    EXPECT_EQ(std::any_cast<int>(received[2]->at(0)), 7);

    calls.clear();
    // Of first, second, first the last entry goes, leaving first, second; removing the front one
    // would leave second, first.
    e.Unsubcribe(first);  // one subscription of it
    // Unsubscribing an action that was never added changes nothing.
    e.Unsubcribe(GameEvent::Action(this, "never", nullptr));
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(GameEventTest, ListenersRespondOnlyWhileEnabled) {
    auto open = std::make_shared<GameEvent>();
    auto close = std::make_shared<GameEvent>();
    int single = 0, multi = 0;
    auto* one = MakeListener<GameEventListener>("One", [&](GameEventListener& l) {
        l._gameEvent = open;
        l._handler.AddListener([&] { ++single; });
    });
    MakeListener<MultiGameEventsListener>("Both", [&](MultiGameEventsListener& l) {
        // The empty slot in the middle is skipped, and the event after it must still be
        // subscribed.
        l._gameEvents = {open, nullptr, close};
        l._handler.AddListener([&] { ++multi; });
    });
    // Has a response but no event; enabling it must work, and none of the raises below may reach
    // it.
    MakeListener<GameEventListener>("Empty", [&](GameEventListener& l) {
        l._handler.AddListener([&] { ADD_FAILURE() << "a listener without event responded"; });
    });

    open->Raise();
    close->Raise();
    EXPECT_EQ(single, 1);
    EXPECT_EQ(multi, 2) << "once per raise of either event";

    // Disabling the component alone, with its object still active, is enough to stop the
    // responses.
    one->SetEnabled(false);
    open->Raise();
    EXPECT_EQ(single, 1);
    one->SetEnabled(true);
    open->Raise();
    EXPECT_EQ(single, 2);
    // The two are One and Both; a subscription left over from before the disable would make it
    // three.
    EXPECT_EQ(open->SubscriberCount(), 2) << "enabling again subscribes exactly once";

    engine::GameObject::Destroy(&one->gameObject());
    Step();
    open->Raise();
    EXPECT_EQ(single, 2);
    // Destroying One also removed its subscription, so just the multi listener remains on this
    // event.
    EXPECT_EQ(open->SubscriberCount(), 1);
}

TEST_F(GameEventTest, BoolConditionsRunTheFailedResponseAtTheFirstFailure) {
    auto e = std::make_shared<GameEvent>();
    auto tutorialDone = std::make_shared<BoolVariable>();
    auto mergeOpen = std::make_shared<BoolVariable>();
    int ok = 0, failed = 0;
    MakeListener<GameEventListenerWithBoolCondition>(
        "Cond", [&](GameEventListenerWithBoolCondition& l) {
            l._gameEvents = {e};
            // Each pair is a variable and the value it must have, so the listener responds only
            // with tutorialDone true and mergeOpen false.
            l._conditions = {{tutorialDone, true}, {mergeOpen, false}};
            l._handler.AddListener([&] { ++ok; });
            l._failedHandler.AddListener([&] { ++failed; });
        });

    struct Case {
        bool tutorial, merge;
        int ok, failed;
    };
    const std::vector<Case> cases = {
        {false, true, 0, 1},  // both fail: the failed response once
        {false, false, 0, 1},
        {true, true, 0, 1},
        {true, false, 1, 0},
    };
    for (const auto& c : cases) {
        // Both counters restart for each row, because the same listener answers every raise.
        ok = failed = 0;
        tutorialDone->SetValueWithoutNotify(c.tutorial);
        mergeOpen->SetValueWithoutNotify(c.merge);
        e->Raise();
        EXPECT_EQ(ok, c.ok) << c.tutorial << c.merge;
        EXPECT_EQ(failed, c.failed) << c.tutorial << c.merge;
    }

    // A condition without its variable does not hold.
    auto* noVar = MakeListener<GameEventListenerWithBoolCondition>(
        "NoVar", [&](GameEventListenerWithBoolCondition& l) {
            l._gameEvents = {e};
            // The wanted value is false, so a missing variable treated as false would pass; the
            // failed response shows that it does not.
            l._conditions = {{nullptr, false}};
        });
    int noVarFailed = 0;
    // Added after the listener was enabled, which still works for the raise below. That raise also
    // reaches the first listener, so a separate counter is used.
    noVar->_failedHandler.AddListener([&] { ++noVarFailed; });
    e->Raise();
    EXPECT_EQ(noVarFailed, 1);
}

TEST_F(GameEventTest, IntConditionsCompareTheCurrentValue) {
    auto level = std::make_shared<IntegerVariable>();
    struct Case {
        EventConditionType type;
        int v, compareWith;
        bool holds;
    };
    using T = EventConditionType;
    // Every comparison has a row that holds and one that does not, with 3 against 3 marking the
    // strict and inclusive limits. The last row uses a number outside the named types: it does not
    // hold even though both values are equal.
    const std::vector<Case> cases = {
        {T::Equal, 3, 3, true},
        {T::Equal, 3, 4, false},
        {T::GreaterThan, 4, 3, true},
        {T::GreaterThan, 3, 3, false},
        {T::LessThan, 2, 3, true},
        {T::LessThan, 3, 3, false},
        {T::GreaterThanOrEqual, 3, 3, true},
        {T::GreaterThanOrEqual, 2, 3, false},
        {T::LessThanOrEqual, 3, 3, true},
        {T::LessThanOrEqual, 4, 3, false},
        {T::NotEqual, 4, 3, true},
        {T::NotEqual, 3, 3, false},
        {static_cast<T>(9), 3, 3, false},
    };
    for (const auto& c : cases) {
        level->SetValueWithoutNotify(c.v);
        EventCondition cond{c.type, level, c.compareWith};
        EXPECT_EQ(cond.CheckCondition(), c.holds)
            << static_cast<int>(c.type) << " v=" << c.v << " with " << c.compareWith;
    }
    // Compared with 0 under Equal, so a missing variable is not read as zero.
    EXPECT_FALSE((EventCondition{T::Equal, nullptr, 0}.CheckCondition()));
}

TEST_F(GameEventTest, IntConditionedListenerStaysSilentWhenAConditionFails) {
    auto e = std::make_shared<GameEvent>();
    auto level = std::make_shared<IntegerVariable>();
    int responses = 0;
    MakeListener<GameEventListenerWithIntCondition>(
        "Gate", [&](GameEventListenerWithIntCondition& l) {
            l._gameEvents = {e};
            // Both must hold, which gives the range from 15 up to but not including 20.
            l._conditions = {{EventConditionType::GreaterThanOrEqual, level, 15},
                             {EventConditionType::LessThan, level, 20}};
            l._handler.AddListener([&] { ++responses; });
        });
    // 14 fails the first condition and 20 the second, while 15 and 19 pass both, so two of the
    // four raises get a response.
    for (int v : {14, 15, 19, 20}) {
        level->SetValueWithoutNotify(v);
        e->Raise();
    }
    EXPECT_EQ(responses, 2);
}

}  // namespace
