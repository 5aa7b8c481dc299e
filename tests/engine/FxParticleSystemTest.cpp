/*
 * Steps particle systems through game time and checks when they count as playing and when as
 * alive. Playing ends with the emission, while alive lasts until the last particle has lived out
 * its lifetime. Play, Stop and IsAlive take child systems along unless told not to. Enabling the
 * object restarts an effect that plays on awake, so the tests set up an effect while its object is
 * inactive and activate it last.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class FxParticleSystemTest : public testing_support::EngineFixture {
protected:
    // Built inactive so the settings are in place when it plays on awake.
    ParticleSystem* Effect(const std::string& name, float duration, float lifetime, bool loop,
                           Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = duration;
        ps->main.startLifetime = lifetime;
        ps->main.loop = loop;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(FxParticleSystemTest, AliveUntilDurationAndLifetimePassOnGameTime) {
    // Duration is 1 and lifetime 0.5 in every case, so a plain effect emits until 1.0 and is alive
    // until 1.5. A delay of 0.5 moves these to 1.5 and 2.0; speed 2 halves them to 0.5 and 0.75,
    // so it is dead at 0.8. At half time scale 2.5 seconds count as 1.25, which falls between the
    // two ends.
    struct Case {
        const char* name;
        bool loop;
        float delay, speed, timeScale;
        double seconds;
        bool playing, alive;
    } cases[] = {
        {"emitting", false, 0, 1, 1, 0.5, true, true},
        {"last particles", false, 0, 1, 1, 1.3, false, true},
        {"dead", false, 0, 1, 1, 1.6, false, false},
        {"start delay adds", false, 0.5f, 1, 1, 1.8, false, true},
        {"dead after delay", false, 0.5f, 1, 1, 2.1, false, false},
        {"looping never ends", true, 0, 1, 1, 20, true, true},
        {"time scale 0 stands still", false, 0, 1, 0, 5, true, true},
        {"half time scale", false, 0, 1, 0.5f, 2.5, false, true},
        {"simulation speed", false, 0, 2, 1, 0.8, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Time::SetTimeScale(c.timeScale);
        GameObject* go = GameObject::Create("Fx");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        // The values are matched by position, so the order of the fields in main matters here: 1.0
        // is the duration and 0.5 the particle lifetime.
        ps->main = {1.0f, c.loop, true, c.delay, 0.5f, c.speed};
        go->SetActive(true);
        StepSeconds(c.seconds);
        EXPECT_EQ(ps->isPlaying(), c.playing);
        EXPECT_EQ(ps->IsAlive(), c.alive);
    }
}

TEST_F(FxParticleSystemTest, StopLetsParticlesLiveAndClearEndsThem) {
    auto* ps = Effect("Burst", 10, 0.5f, false);
    StepSeconds(0.5);
    EXPECT_NEAR(ps->time(), 0.5f, frameTime);
    // Stopped at 0.5, the newest particles live until about 1.0: still alive at 0.9, gone at 1.1.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    StepSeconds(0.4);
    EXPECT_TRUE(ps->IsAlive());
    StepSeconds(0.2);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    StepSeconds(0.2);
    ps->Stop();
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive());

    // Stopped while still waiting for its delay: nothing was emitted.
    ps->main.startDelay = 1;
    ps->Play();
    StepSeconds(0.5);
    EXPECT_TRUE(ps->IsAlive());
    ps->Stop();
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(FxParticleSystemTest, ChildrenPlayStopAndCountForAlive) {
    auto* parent = Effect("Parent", 0.2f, 0.1f, false);
    auto* child = Effect("Child", 1.0f, 0.5f, false, &parent->transform());
    // The child began playing when it was activated; stopping and clearing the parent must silence
    // it too.
    parent->Stop();
    parent->Clear();
    EXPECT_FALSE(child->IsAlive());

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // The parent is over after 0.2 + 0.1 = 0.3 seconds, while the child emits until 1.0, so at 0.5
    // only the child keeps the pair alive.
    StepSeconds(0.5);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());  // the child still emits

    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(FxParticleSystemTest, DisablingEndsItAndEnablingPlaysAgain) {
    auto* ps = Effect("Pooled", 1, 0.5f, false);
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(0.5);
    ps->gameObject().SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Enabling starts from zero and does not resume at the 0.5 seconds reached before.
    EXPECT_EQ(ps->time(), 0.0f);

    // The flag is changed after the first activation, so it has to be looked at on every enabling.
    ps->main.playOnAwake = false;
    ps->gameObject().SetActive(false);
    ps->gameObject().SetActive(true);
    EXPECT_FALSE(ps->IsAlive());
}

}  // namespace

namespace {

TEST_F(FxParticleSystemTest, TextureSheetSlotsGrowToTheIndexSetAndPlayingKeepsThem) {
    ParticleSystem* ps = Effect("Burst", 0.5f, 0.5f, false);
    // Setting index 2 in an empty list makes three slots, with 0 and 1 left empty. The negative
    // index below is ignored, and reading past the end gives an empty sprite.
    ps->textureSheetAnimation.SetSprite(2, {"Dots/Red", {64, 64}});
    ps->textureSheetAnimation.SetSprite(-1, {"Dots/Blue", {64, 64}});
    ps->trails.colorOverLifetime = {1, 0, 0, 1};
    ps->Play();
    StepSeconds(0.2);
    ASSERT_EQ(ps->textureSheetAnimation.spriteCount(), 3);
    EXPECT_TRUE(ps->textureSheetAnimation.GetSprite(0).empty());
    EXPECT_EQ(ps->textureSheetAnimation.GetSprite(2).path, "Dots/Red");
    EXPECT_TRUE(ps->textureSheetAnimation.GetSprite(7).empty());
    EXPECT_EQ(ps->trails.colorOverLifetime, (Color{1, 0, 0, 1}));
    // Filling a slot that already exists must not add another.
    ps->textureSheetAnimation.SetSprite(0, {"Dots/Green", {64, 64}});
    EXPECT_EQ(ps->textureSheetAnimation.spriteCount(), 3);
    EXPECT_EQ(ps->textureSheetAnimation.GetSprite(0).path, "Dots/Green");
}

}  // namespace
