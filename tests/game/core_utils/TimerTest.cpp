#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/utils/QorvexLibs/Timer.h"
#include "support/EngineFixture.h"

namespace {

// A caller as the Timer expects one: Update every frame, work and Reset at the limit.
class Ticker : public engine::Behaviour {
public:
    QorvexLibs::Timer timer{10};
    std::vector<float> firedAt;
    void Update() override {
        timer.Update();
        if (timer.IsReachLimitTime()) {
            firedAt.push_back(engine::Time::time());
            timer.Reset();
        }
    }
};

class TimerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        frameTime = 0.1f;
    }
};

TEST_F(TimerTest, FirstIntervalIsATenthThenEveryFullInterval) {
    auto* t = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    EXPECT_FLOAT_EQ(t->timer.timer, 9);
    Step(1);  // Start frame
    StepSeconds(21.5);
    ASSERT_EQ(t->firedAt.size(), 3u);
    EXPECT_NEAR(t->firedAt[0], 1.0, 0.11);
    EXPECT_NEAR(t->firedAt[1] - t->firedAt[0], 10.0, 0.11);
    EXPECT_NEAR(t->firedAt[2] - t->firedAt[1], 10.0, 0.11);
}

TEST_F(TimerTest, SetFullAndResetAndGameTime) {
    QorvexLibs::Timer t(0.5f);
    EXPECT_FALSE(t.IsReachLimitTime());
    t.SetFull();
    EXPECT_TRUE(t.IsReachLimitTime());
    t.Reset();
    EXPECT_FALSE(t.IsReachLimitTime());

    // Game time: a paused game does not advance it.
    engine::Time::SetTimeScale(0);
    Step(100);
    auto* ticker = engine::GameObject::Create("T")->AddComponent<Ticker>();
    Step(100);
    EXPECT_TRUE(ticker->firedAt.empty());
    EXPECT_FLOAT_EQ(ticker->timer.timer, 9);
}

}  // namespace
