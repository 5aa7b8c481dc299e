/*
 * Plays bursts of particles and checks when the attractor reports the first arrival and the
 * arrival of all. The Burst helper sets up a component whose two callbacks note the game time in
 * shared lists, so the tests can check both how often and when each was called. Nothing is
 * reported before Play and enough stepped time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/UIParticleAttractor.h"
#include "support/EngineFixture.h"

using engine::UIParticleAttractor;

namespace {

class FxUIParticleAttractorTest : public testing_support::EngineFixture {
protected:
    UIParticleAttractor* Burst(int count, float duration, float minLife, float maxLife) {
        auto* fx = engine::GameObject::Create("Coins")->AddComponent<UIParticleAttractor>();
        fx->particleCount = count;
        fx->duration = duration;
        fx->minLifetime = minLife;
        fx->maxLifetime = maxLife;
        fx->onFirstArrived = [this] { firstAt.push_back(engine::Time::time()); };
        fx->onAllArrived = [this] { allAt.push_back(engine::Time::time()); };
        return fx;
    }
    std::vector<double> firstAt, allAt;
};

TEST_F(FxUIParticleAttractorTest, FirstArrivalAfterTheShortestLifeAndAllAtDurationPlusLongest) {
    auto* fx = Burst(5, 1.0f, 0.25f, 0.5f);
    fx->Play();
    const double start = engine::Time::time();
    StepSeconds(0.2);
    EXPECT_TRUE(firstAt.empty());
    EXPECT_EQ(fx->ArrivedCount(), 0);
    StepSeconds(0.1);
    // The clock went from 0.2 to 0.3, past the shortest life of 0.25.
    ASSERT_EQ(firstAt.size(), 1u);
    EXPECT_NEAR(firstAt[0] - start, 0.25, 2 * frameTime);
    // Lifetimes lie between 0.25 and 0.5, so more than one particle may have arrived by now.
    EXPECT_GE(fx->ArrivedCount(), 1);
    // This brings the clock to 1.4, just short of 1.0 + 0.5 = 1.5; the next step takes it to 1.6.
    StepSeconds(1.1);
    EXPECT_TRUE(allAt.empty());
    EXPECT_TRUE(fx->isPlaying());
    StepSeconds(0.2);
    ASSERT_EQ(allAt.size(), 1u);
    EXPECT_NEAR(allAt[0] - start, 1.5, 2 * frameTime);
    EXPECT_EQ(fx->ArrivedCount(), 5);
    EXPECT_FALSE(fx->isPlaying());
    StepSeconds(1);
    EXPECT_EQ(firstAt.size(), 1u);  // each told once
    EXPECT_EQ(allAt.size(), 1u);
}

TEST_F(FxUIParticleAttractorTest, ABurstOfNoParticlesOnlyEnds) {
    // With no particle there is no first arrival, yet the end is still reported, so code waiting
    // for it is not left hanging.
    auto* fx = Burst(0, 0.5f, 0.1f, 0.2f);
    fx->Play();
    StepSeconds(1);
    EXPECT_TRUE(firstAt.empty());
    EXPECT_EQ(allAt.size(), 1u);
    EXPECT_EQ(fx->ArrivedCount(), 0);
}

TEST_F(FxUIParticleAttractorTest, StoppedFrozenOrUntoldBurstsTellNothing) {
    struct Case {
        const char* name;
        void (*before)(UIParticleAttractor&);
    } cases[] = {
        {"stopped", [](UIParticleAttractor& fx) { fx.Stop(); }},
        {"disabled", [](UIParticleAttractor& fx) { fx.gameObject().SetActive(false); }},
        {"callbacks removed", [](UIParticleAttractor& fx) { fx.RemoveCallbacks(); }},
        {"time scale 0", [](UIParticleAttractor&) { engine::Time::SetTimeScale(0); }},
    };
    for (const auto& c : cases) {
        // The bursts of all cases write to the same lists.
        firstAt.clear();
        allAt.clear();
        auto* fx = Burst(3, 0.3f, 0.1f, 0.2f);
        fx->Play();
        c.before(*fx);
        // Left alone, the burst would be over after 0.3 + 0.2 = 0.5 seconds, so one second is
        // enough to show that nothing comes.
        StepSeconds(1);
        EXPECT_TRUE(firstAt.empty()) << c.name;
        EXPECT_TRUE(allAt.empty()) << c.name;
        // Put back so that later steps advance game time again. The frozen case comes last because
        // its burst is only paused and could go on to report during a following case.
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
