#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/pool/PollingPool.h"
#include "game/core/pool/QorvexLibs/GPoolManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Prefab;
using engine::Ref;

namespace {

// Busy until told otherwise.
class Spark : public engine::Behaviour {
public:
    bool busy = true;
};

class SparkPool : public PollingPool<Spark> {
public:
    using PollingPool::PollingPool;
    int checks = 0;

protected:
    bool IsActive(Spark& s) override {
        ++checks;
        return s.busy;
    }
};

class PollingPoolTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<Prefab> spark =
        std::make_shared<Prefab>("Spark", [](GameObject& root) { root.AddComponent<Spark>(); });
};

TEST_F(PollingPoolTest, FinishedInstancesComeBackOnALaterFrameOldestFirst) {
    SparkPool pool(spark);
    Spark* a = pool.Get();
    Spark* b = pool.Get();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    a->busy = false;
    b->busy = false;
    // Same frame: no recovery pass yet.
    EXPECT_NE(pool.Get(), a);
    Step();
    Spark* next = pool.Get();
    EXPECT_EQ(next, a);
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(PollingPoolTest, RecoveryRunsAtMostOncePerFrame) {
    SparkPool pool(spark);
    pool.Get();
    pool.Get();
    Step();
    pool.checks = 0;
    pool.Get();
    pool.Get();
    pool.Get();
    EXPECT_EQ(pool.checks, 2);  // the two from before, walked once
    EXPECT_EQ(pool.InUseCount(), 5u);
}

TEST_F(PollingPoolTest, InstancesDestroyedElsewhereAreForgotten) {
    SparkPool pool(spark);
    Spark* a = pool.Get();
    GameObject::Destroy(&a->gameObject());
    Step();
    Spark* b = pool.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool.InUseCount(), 1u);
}

class QorvexPoolTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("Pools")->AddComponent<QorvexLibs::GPoolManager>();
        pool = QorvexLibs::GPoolManager::instance();
    }
    std::shared_ptr<Prefab> dot = std::make_shared<Prefab>("Dot", [](GameObject&) {});
    QorvexLibs::GPoolManager* pool = nullptr;
};

TEST_F(QorvexPoolTest, OnlyFoundInTheSceneAndKeepsItsOwnPools) {
    ASSERT_NE(pool, nullptr);
    pool->Spawn(dot);
    EXPECT_EQ(pool->Pools().size(), 1u);
    EXPECT_TRUE(GPoolManager::instance()->Pools().empty());
}

TEST_F(QorvexPoolTest, SpawnsAtTheSceneRootAndWarnsOnEveryReturn) {
    GameObject* d = pool->Spawn(dot);
    EXPECT_EQ(d->transform().parent(), nullptr);
    pool->Despawn(d);
    EXPECT_TRUE(Logged("Despawn Object"));
    ClearLog();
    pool->Despawn(d);
    EXPECT_TRUE(Logged("Unknown Despawn Object"));
    pool->Despawn(nullptr);
    EXPECT_TRUE(Logged("Error Unable Despawn null Object"));
}

TEST_F(QorvexPoolTest, DelayedDespawnWaitsInRealTimeEvenWhenPaused) {
    GameObject* d = pool->Spawn(dot);
    engine::Time::SetTimeScale(0);
    pool->Despawn(d, 0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(d->activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(d->activeSelf());
}

TEST_F(QorvexPoolTest, ActiveBlocksAreTheHandedOutInstancesActiveInTheScene) {
    GameObject* a = pool->Spawn(dot);
    GameObject* b = pool->Spawn(dot);
    GameObject* c = pool->Spawn(dot);
    b->SetActive(false);
    pool->Despawn(c);
    auto blocks = pool->GetAllActiveBlock(dot);
    ASSERT_TRUE(blocks.has_value());
    ASSERT_EQ(blocks->size(), 1u);
    EXPECT_EQ((*blocks)[0].get(), a);

    EXPECT_FALSE(pool->GetAllActiveBlock(std::make_shared<Prefab>("Other", [](GameObject&) {})));
    EXPECT_FALSE(pool->GetAllActiveBlock(nullptr));
    EXPECT_TRUE(Logged("Null object"));
}

}  // namespace
