// The weekly checkpoint views' skins: the aura's endless pulse and the body's press effect.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/events/challenges/ui/Yorp_WC_CheckpointSkins.h"
#include "support/EngineFixture.h"

namespace {

using SkinTest = testing_support::EngineFixture;

TEST_F(SkinTest, TheAuraPulsesWithoutEndWhileEnabledAndStopsWithItsParticles) {
    auto* root = engine::GameObject::CreateUI("Aura");
    // Inactive until the fields below are wired, so that enabling the aura finds all of them set.
    root->SetActive(false);
    auto* image = engine::GameObject::CreateUI("Additive", &root->transform());
    auto* sparks = engine::GameObject::CreateUI("Sparks", &root->transform());
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    // Neither the particles nor their object starts by itself, so if they run later it is the aura
    // that started them.
    particles->main.playOnAwake = false;
    sparks->SetActive(false);
    auto* aura = root->AddComponent<Yorp_WC_CheckpointAura>();
    aura->_additiveImage = image;
    aura->_particleSystem = particles;
    aura->_particleSystemObject = sparks;
    // A wrong scale on purpose, which enabling must put back to 1.
    root->transform().SetLocalScale({3, 3, 3});

    root->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1) << "the aura starts at its own size";
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    struct Case {
        double at;
        float scale;
    };
    // One swell and fall per 2 s, then again.
    const Case cases[] = {{1.0, 1.2f}, {2.0, 1.0f}, {3.0, 1.2f}, {4.0, 1.0f}};
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // The table holds times since enabling, so the step is the distance from the previous row.
        StepSeconds(c.at - now);
        now = c.at;
        EXPECT_NEAR(image->transform().localScale().x, c.scale, 0.02f);
    }
    // Stops at 4.5 s, in the middle of a swell. A pulse that went on would grow visibly in the
    // next half second, whereas at a turning point the change would be harder to see.
    StepSeconds(0.5);
    root->SetActive(false);
    Step();
    EXPECT_FALSE(sparks->activeSelf());
    EXPECT_FALSE(particles->isPlaying());
    const float stopped = image->transform().localScale().x;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(image->transform().localScale().x, stopped) << "the pulse stopped";
}

TEST_F(SkinTest, APressSwellsTheCheckpointAndLettingGoShakesItsLock) {
    auto* root = engine::GameObject::CreateUI("CheckPoint");
    auto* body = engine::GameObject::CreateUI("Body", &root->transform());
    auto* badge = engine::GameObject::CreateUI("Badge", &root->transform());
    auto* lock = engine::GameObject::CreateUI("Lock", &root->transform());
    auto* press = root->AddComponent<Yorp_WC_CheckpointMain>();
    // The lock is not in this list: it takes no part in the swelling and answers the release with
    // a shake instead.
    press->allObjects = {body, badge};
    press->lockGO = lock;
    engine::ui::PointerEventData e;

    press->OnPointerDown(e);
    // A quarter of a second is enough for the swell to reach its full 1.1.
    StepSeconds(0.25);
    for (auto* go : {body, badge}) EXPECT_NEAR(go->transform().localScale().x, 1.1f, 0.001f);
    press->OnPointerUp(e);
    // The lock turns to -28, +20, -10 and back to 0 degrees, a sixteenth of a second each.
    struct Case {
        double at;
        float angle;
    };
    const Case cases[] = {{0.0625, -28}, {0.125, 20}, {0.1875, -10}, {0.25, 0}};
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        StepSeconds(c.at - now);
        now = c.at;
        float z = lock->transform().eulerAngles().z;
        // Euler angles can read from 0 to 360, so a lock turned to -28 may come back as 332;
        // taking off 360 makes it comparable.
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, c.angle, 3.0f);
    }
    // The release also shrinks the objects back to 1 within the same quarter second as the shake.
    for (auto* go : {body, badge}) EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.001f);

    // A hidden lock does not move.
    lock->SetActive(false);
    press->OnPointerDown(e);
    press->OnPointerUp(e);
    StepSeconds(0.1);
    EXPECT_NEAR(lock->transform().eulerAngles().z, 0, 0.01f);
}

}  // namespace
