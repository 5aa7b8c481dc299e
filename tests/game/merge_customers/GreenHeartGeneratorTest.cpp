#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/core/customers/GreenHeartGenerator.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "support/EngineFixture.h"

using MergeGame::GreenHeartGenerator;
using MergeGame::MergeDateTimeText;

namespace {

class GreenHeartGeneratorTest : public testing_support::EngineFixture {
protected:
    template <class V, class T>
    static std::shared_ptr<V> Var(T value) {
        auto v = std::make_shared<V>();
        v->SetValueWithoutNotify(value);
        return v;
    }
    GreenHeartGenerator* Make(int hearts, int cap, int cooldown, float remain, int quota = 0) {
        auto* go = engine::GameObject::Create("GreenHeartGenerator");
        go->SetActive(false);
        auto* g = go->AddComponent<GreenHeartGenerator>();
        g->_greenHeart = Var<SoSystem::IntegerVariable>(hearts);
        g->_freeGreenHeartCap = Var<SoSystem::IntegerVariable>(cap);
        g->_greenHeartGenCooldown = Var<SoSystem::IntegerVariable>(cooldown);
        g->_greenHeartDayQuota = Var<SoSystem::IntegerVariable>(quota);
        g->_remainTimeForNextGreenHeart = Var<SoSystem::FloatVariable>(remain);
        g->_lastSessionEndTime = std::make_shared<SoSystem::StringVariable>();
        go->SetActive(true);
        return g;
    }
    // The merge clock reads `now` from here on (the running time so far is tiny).
    void ClockAt(const engine::DateTime& now) {
        auto* timer = MergeGame::GameTimer::instance();
        timer->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
        timer->_startSessionTime->SetValue(MergeDateTimeText::Format(now));
    }
};

// A remainder set below zero pays out the hearts it stands for, one cooldown at a time, and
// leaves what is left of the last cooldown.
TEST_F(GreenHeartGeneratorTest, ARemainderBelowZeroPaysOutItsHearts) {
    struct Case {
        int hearts, cooldown;
        float remainder;
        int expectedHearts;
        float expectedRemainder, tolerance;
    } cases[] = {
        {0, 100, -250, 3, 50, 1e-5f},
        // The remote record's default "regen" is 0: it must not run away.
        {0, 0, -2.5f, 3, 0.5f, 1e-5f},
        // Just inside the bound below: every heart counts.
        {4, 100, -99999.0f, 4 + 1000, 1.0f, 1e-2f},
        // Values a damaged save can restore: far below zero (without the bound each cooldown is
        // a nested call, and past float precision the value no longer moves) or not a number
        // restart the countdown.
        {4, 100, -1e12f, 4, 100, 1e-5f},
        {4, 100, -100001.0f, 4, 100, 1e-5f},
        {4, 100, std::nanf(""), 4, 100, 1e-5f},
        {4, 100, -INFINITY, 4, 100, 1e-5f},
    };
    for (const auto& c : cases) {
        auto* g = Make(c.hearts, 100, c.cooldown, 0);
        int told = 0;
        const SoSystem::Handler<int32_t> count(this, "count", [&](int32_t) { ++told; });
        g->_greenHeart->OnValueChange.Subscribe(count);
        g->_remainTimeForNextGreenHeart->SetValue(c.remainder);
        EXPECT_EQ(g->_greenHeart->Value(), c.expectedHearts) << c.remainder;
        EXPECT_NEAR(g->_remainTimeForNextGreenHeart->Value(), c.expectedRemainder, c.tolerance)
            << c.remainder;
        // Each heart is told on its own.
        EXPECT_EQ(told, c.expectedHearts - c.hearts) << c.remainder;
        g->_greenHeart->OnValueChange.Unsubscribe(count);
        engine::GameObject::Destroy(&g->gameObject());
    }
}

TEST_F(GreenHeartGeneratorTest, TheCountdownFillsToTheCapAndThenHoldsAFullCooldown) {
    // The engine caps a frame's time step at 1/3 s, so 0.3 s frames stand in for the longer one.
    frameTime = 0.3f;
    auto* g = Make(9, 10, 120, 0.5f);
    Step();
    EXPECT_NEAR(g->_remainTimeForNextGreenHeart->Value(), 0.2f, 1e-5);
    EXPECT_EQ(g->_greenHeart->Value(), 9);
    Step();  // 0.2 - 0.3 passes zero: one heart and a fresh cooldown less the overshoot
    EXPECT_NEAR(g->_remainTimeForNextGreenHeart->Value(), 119.9f, 1e-4);
    EXPECT_EQ(g->_greenHeart->Value(), 10);
    Step(3);  // at the cap: held at a full cooldown
    EXPECT_FLOAT_EQ(g->_remainTimeForNextGreenHeart->Value(), 120);
    EXPECT_EQ(g->_greenHeart->Value(), 10);

    g->gameObject().SetActive(false);  // disabled: no countdown
    g->_greenHeart->SetValue(5);
    Step(3);
    EXPECT_FLOAT_EQ(g->_remainTimeForNextGreenHeart->Value(), 120);
}

TEST_F(GreenHeartGeneratorTest, ResumeCreditsTheTimeAwayWithTheDailyQuota) {
    struct Case {
        const char* what;
        engine::DateTime lastEnd, now;
        int hearts, cap, cooldown, quota;
        int expectedHearts;
        const char* logged;
    } cases[] = {
        {"three days",
         {2027, 5, 1, 22, 0, 0},
         {2027, 5, 4, 8, 0, 0},
         10,
         100,
         1800,
         50,
         100,
         "forwardHeart: 116"},
        {"ten minutes",
         {2027, 5, 1, 10, 0, 0},
         {2027, 5, 1, 10, 10, 0},
         0,
         10,
         120,
         50,
         5,
         "forwardHeart: 5"},
        // One whole day from the day's start: no day credit, only the hearts of the time away.
        {"next day",
         {2027, 5, 1, 22, 0, 0},
         {2027, 5, 2, 23, 0, 0},
         0,
         1000,
         3600,
         50,
         25,
         "forwardHeart: 25"},
    };
    for (const auto& c : cases) {
        ClearLog();
        ClockAt(c.now);
        auto* g = Make(c.hearts, c.cap, c.cooldown, 60, c.quota);
        g->_lastSessionEndTime->SetValue(MergeDateTimeText::Format(c.lastEnd));
        g->Active();
        g->OnApplicationPause(true);  // going away changes nothing
        EXPECT_EQ(g->_greenHeart->Value(), c.hearts) << c.what;
        g->OnApplicationPause(false);
        EXPECT_EQ(g->_greenHeart->Value(), c.expectedHearts) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_NEAR(g->_remainTimeForNextGreenHeart->Value(), 60, 0.1) << c.what;
        engine::GameObject::Destroy(&g->gameObject());
        Step();
        // The clock anchors once per engine: the next case needs a fresh one.
        Restart();
    }
}

TEST_F(GreenHeartGeneratorTest, ResumeChangesNothingWithoutActiveOrASessionEnd) {
    ClockAt({2027, 5, 1, 12, 0, 0});
    auto* g = Make(0, 100, 60, 30);
    g->_lastSessionEndTime->SetValue(MergeDateTimeText::Format({2027, 5, 1, 11, 0, 0}));
    g->OnApplicationPause(false);  // Active not called
    EXPECT_EQ(g->_greenHeart->Value(), 0);
    g->Active();
    g->_lastSessionEndTime->SetValue("");
    g->OnApplicationPause(false);
    EXPECT_EQ(g->_greenHeart->Value(), 0);
    g->_lastSessionEndTime->SetValue("not a date");
    g->OnApplicationPause(false);
    EXPECT_EQ(g->_greenHeart->Value(), 0);
    g->_lastSessionEndTime->SetValue(MergeDateTimeText::Format({2027, 5, 1, 11, 0, 0}));
    g->OnApplicationPause(false);
    EXPECT_EQ(g->_greenHeart->Value(), 60);
}

}  // namespace

TEST_F(GreenHeartGeneratorTest, TheBuiltInVariablesGiveTheThreeDayCredit) {
    using SoSystem::AssetLibrary;
    ClockAt({2027, 5, 4, 8, 0, 0});
    auto* go = engine::GameObject::Create("GreenHeartGenerator");
    go->SetActive(false);
    auto* g = go->AddComponent<GreenHeartGenerator>();
    g->_freeGreenHeartCap =
        AssetLibrary::Load<SoSystem::IntegerVariable>("Merge/FreeGreenHeartCap");
    g->_greenHeartDayQuota =
        AssetLibrary::Load<SoSystem::IntegerVariable>("Merge/GreenHeartDayQuota");
    g->_greenHeartGenCooldown =
        AssetLibrary::Load<SoSystem::IntegerVariable>("Merge/GreenHeartGenCooldown");
    ASSERT_TRUE(g->_freeGreenHeartCap && g->_greenHeartDayQuota && g->_greenHeartGenCooldown);
    g->_greenHeart = Var<SoSystem::IntegerVariable>(10);
    g->_remainTimeForNextGreenHeart = Var<SoSystem::FloatVariable>(60.0f);
    g->_lastSessionEndTime = std::make_shared<SoSystem::StringVariable>();
    g->_lastSessionEndTime->SetValue(MergeDateTimeText::Format({2027, 5, 1, 22, 0, 0}));
    go->SetActive(true);
    g->Active();
    g->OnApplicationPause(false);
    EXPECT_EQ(g->_greenHeart->Value(), g->_freeGreenHeartCap->Value());
    EXPECT_TRUE(Logged("forwardHeart: 116"));  // 58 hours at the built-in 1800 s per heart
}
