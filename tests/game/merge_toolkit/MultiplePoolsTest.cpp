#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/core/toolkit/ObjectSpawner.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"

namespace {

using MergeGame::MultiplePools;
using MergeGame::ObjectSpawner;

// Counts its enables, so a test can tell whether a copy's enable logic has run.
class EnableCounter : public engine::Behaviour {
public:
    void OnEnable() override { ++enables; }
    int enables = 0;
};

class MultiplePoolsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        templ = engine::GameObject::Create("Template");
        templ->AddComponent<EnableCounter>();
        templ->transform().SetPosition({5, 6, 0});
    }
    MultiplePools& pools() { return *MultiplePools::instance(); }
    engine::GameObject* templ = nullptr;
};

TEST_F(MultiplePoolsTest, AFirstInactiveSpawnHasNotRunItsEnableLogic) {
    templ->GetComponent<EnableCounter>()->enables = 0;  // the copy starts from the template's count
    engine::GameObject* a = pools().SpawnObject(templ, 5, false);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, templ);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<EnableCounter>()->enables, 0);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{5, 6, 0}));
    a->SetActive(true);
    EXPECT_EQ(a->GetComponent<EnableCounter>()->enables, 1);
}

TEST_F(MultiplePoolsTest, DeactivatingHandsBackAndTheNextSpawnReusesIt) {
    engine::GameObject* a = pools().SpawnObject(templ, 5, true);
    a->transform().SetPosition({1, 1, 0});
    a->SetActive(false);
    ASSERT_EQ(pools().PoolOf(templ)->IdleCount(), 1);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{5, 6, 0}))
        << "idle objects wait at the template";
    EXPECT_EQ(pools().SpawnObject(templ, 99, true), a);
    EXPECT_EQ(pools().PoolOf(templ)->PoolSize(), 5) << "a later pool size changes nothing";
}

TEST_F(MultiplePoolsTest, AnIdleObjectSwitchedOnBehindThePoolsBackIsNeverHandedOutTwice) {
    engine::GameObject* a = pools().SpawnObject(templ, 5, true);
    engine::GameObject* b = pools().SpawnObject(templ, 5, true);
    a->SetActive(false);
    b->SetActive(false);
    a->SetActive(true);  // someone else uses it: it stays out
    ASSERT_EQ(pools().PoolOf(templ)->IdleCount(), 2);
    EXPECT_EQ(pools().SpawnObject(templ, 5, true), b);
    engine::GameObject* c = pools().SpawnObject(templ, 5, true);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(MultiplePoolsTest, AFullPoolDestroysWhatComesBackAndADestroyedIdleObjectIsSkipped) {
    // Pool size 0: every object handed back is destroyed.
    engine::GameObject* none = engine::GameObject::Create("Other");
    engine::GameObject* x = pools().SpawnObject(none, 0, true);
    engine::Ref<engine::GameObject> xRef(x);
    x->SetActive(false);
    Step();
    EXPECT_FALSE(xRef);
    EXPECT_EQ(pools().PoolOf(none)->IdleCount(), 0);

    // Destroying an active object queues it through its disable; the next spawn skips it.
    engine::GameObject* a = pools().SpawnObject(templ, 5, true);
    engine::GameObject::Destroy(a);
    Step();
    engine::GameObject* b = pools().SpawnObject(templ, 5, true);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(pools().PoolOf(templ)->IdleCount(), 0);
}

TEST_F(MultiplePoolsTest, AnObjectHandedBackThroughItsParentStaysUnderIt) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* a = pools().SpawnObject(templ, 5, true);
    a->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(pools().PoolOf(templ)->IdleCount(), 1);
    EXPECT_EQ(a->transform().parent(), &parent->transform());
}

class ObjectSpawnerTest : public MultiplePoolsTest {
protected:
    void SetUp() override {
        MultiplePoolsTest::SetUp();
        spawner = engine::GameObject::Create("Spawner")->AddComponent<ObjectSpawner>();
        spawner->_objectInPool = templ;
        spawner->_poolSize = 2;
    }
    ObjectSpawner* spawner = nullptr;
};

TEST_F(ObjectSpawnerTest, ARandomRangeSpawnDrawsXYZInThatOrderFromBothEnds) {
    engine::GameObject* point = engine::GameObject::Create("Point");
    point->transform().SetPosition({10, 20, 30});
    spawner->_spawnPos = &point->transform();
    spawner->_randomRangePos = {1, 2, 3};
    engine::GameObject* a = nullptr;
    {
        // -1 fits only x, 2 fits y or z, 3 fits z only: a wrong order misses.
        testing_support::ScriptedRandom draws({-1, 2, 3});
        a = spawner->SpawnWithRandomRange();
    }
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), (engine::Vec3{9, 22, 33}));
    // Without a spawn point the offset is taken from where pooled objects wait.
    spawner->_spawnPos = {};
    testing_support::ScriptedRandom draws({1, -2, 0});
    EXPECT_EQ(spawner->SpawnWithRandomRange()->transform().position(), (engine::Vec3{6, 4, 0}));
}

TEST_F(ObjectSpawnerTest, SpawnsParentAtTheSpawnPointAndKeepScaleOnRequest) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    engine::GameObject* point = engine::GameObject::Create("Point");
    point->transform().SetPosition({-3, 4, 0});
    spawner->_parentTransform = &parent->transform();
    spawner->_spawnPos = &point->transform();
    for (bool keep : {false, true}) {
        spawner->_keepScaleValueWhenParented = keep;
        engine::GameObject* a = spawner->Spawn();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->activeSelf());
        EXPECT_EQ(a->transform().parent(), &parent->transform());
        EXPECT_EQ(a->transform().position(), (engine::Vec3{-3, 4, 0}));
        EXPECT_EQ(a->transform().localScale().x, keep ? 1.0f : 0.5f) << keep;
        a->transform().SetParent(nullptr, false);
        a->transform().SetLocalScale({1, 1, 1});
    }
    engine::GameObject* b = spawner->Spawn({7, 7, 0});
    EXPECT_EQ(b->transform().position(), (engine::Vec3{7, 7, 0}));
}

TEST_F(ObjectSpawnerTest, RandomSpawnsAndTheSpawnersOwnReturnLimit) {
    EXPECT_EQ(spawner->SpawnRandomAndReturnObject(), nullptr);
    EXPECT_EQ(spawner->SpawnRandomObject(), nullptr);
    EXPECT_EQ(pools().PoolOf(templ), nullptr) << "an empty list spawns nothing";

    engine::GameObject* other = engine::GameObject::Create("Other");
    spawner->_randomObjList = {templ, other};
    {
        testing_support::ScriptedRandom draw({1});
        engine::GameObject* o = spawner->SpawnRandomAndReturnObject();
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_NE(pools().PoolOf(other), nullptr);
    }

    // Pool size 2: the first two returns are deactivated and pooled, every later one destroyed,
    // for good (the spawner never forgets what came back).
    engine::Ref<engine::GameObject> objects[3];
    for (auto& o : objects) o = spawner->Spawn();
    for (auto& o : objects) spawner->ReturnToPool(o.get());
    Step();
    EXPECT_TRUE(objects[0]);
    EXPECT_TRUE(objects[1]);
    EXPECT_FALSE(objects[2]);
    EXPECT_EQ(pools().PoolOf(templ)->IdleCount(), 2);
    engine::GameObject* again = spawner->Spawn();
    engine::Ref<engine::GameObject> againRef(again);
    spawner->ReturnToPool(again);
    Step();
    EXPECT_FALSE(againRef);
}

}  // namespace
