/*
 * Checks how the shared event object pool hands out prefab instances and takes them back. Spawn
 * gives the caller an active object, and the despawn calls switch it off and keep it for reuse,
 * one object, one prefab or everything at a time. The pool is reached through Instance(), which
 * builds a new one once the old pool's object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Prefab;

namespace {

class EventObjectPool : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The builders do nothing, so instances of the two prefabs differ just by the template
        // they came from.
        item = std::make_shared<Prefab>("RewardItem", [](GameObject&) {});
        other = std::make_shared<Prefab>("Icon", [](GameObject&) {});
        pool = GameEventObjectPool::Instance();
    }
    std::shared_ptr<Prefab> item, other;
    GameEventObjectPool* pool = nullptr;
};

TEST_F(EventObjectPool, ReturnedInstancesComeBackLastReturnedFirst) {
    EXPECT_EQ(pool->gameObject().name(), "@GameEventObjectPool");
    EXPECT_EQ(GameEventObjectPool::Instance(), pool);
    GameObject* holder = GameObject::Create("Track");
    GameObject* a = pool->Spawn(item);
    GameObject* b = pool->Spawn(item);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->transform().SetParent(&holder->transform());
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_TRUE(pool->GetTemplate(a) == GameEventObjectPool::Template(item));
    pool->Despawn(a);
    pool->Despawn(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pool->transform());
    EXPECT_FALSE(pool->IsSpawned(a));
    // The free list works as a stack: a went in first and b second, so b comes out before a.
    EXPECT_EQ(pool->Spawn(item), b);
    GameObject* again = pool->Spawn(item);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), nullptr);  // detached: the caller places it
}

TEST_F(EventObjectPool, WrongCallsAreLoggedAndChangeNothing) {
    GameObject* a = pool->Spawn(item);
    pool->Despawn(a);
    ClearLog();
    pool->Despawn(a);
    EXPECT_TRUE(Logged("Unknown Despawn Object"));
    // The repeated return must not enter a twice, or two later Spawn calls would hand the same
    // object to two callers.
    EXPECT_EQ(pool->Pools()[0]->FreeCount(), 1u);

    ClearLog();
    // Nothing was spawned from other, so it has no pool to empty and the call ends in a log line.
    pool->DespawnAll(other);
    EXPECT_TRUE(Logged("Unknown Despawn Object"));
    ClearLog();
    EXPECT_EQ(pool->Spawn(nullptr), nullptr);
    EXPECT_TRUE(Logged("Error Unable Spawn null Object"));
    ClearLog();
    pool->Despawn(nullptr);
    EXPECT_FALSE(pool->IsSpawned(nullptr));
    EXPECT_FALSE(pool->GetTemplate(nullptr));
    EXPECT_TRUE(Logged("Error Unable Despawn null Object"));
    GameObject* loose = GameObject::Create("Loose");
    ClearLog();
    EXPECT_FALSE(pool->GetTemplate(loose));
    EXPECT_TRUE(Logged("Unknown Despawn Object"));
    EXPECT_TRUE(loose->activeSelf());
}

TEST_F(EventObjectPool, ADestroyedIdleInstanceGivesAFreshOneFromASecondPool) {
    GameObject* a = pool->Spawn(item);
    pool->Despawn(a);
    GameObject::DestroyImmediate(a);
    // The idle entry now refers to a destroyed object. Spawn must not hand it out, and the
    // replacement comes from a second pool for the same prefab.
    GameObject* fresh = pool->Spawn(item);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(pool->Pools().size(), 2u);
}

TEST_F(EventObjectPool, BulkReturnsTakeBackEveryHandedOutInstance) {
    GameObject* a = pool->Spawn(item);
    GameObject* b = pool->Spawn(item);
    GameObject* c = pool->Spawn(other);
    pool->DespawnAll(item);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    pool->DespawnEverything();
    EXPECT_FALSE(c->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(c));
}

TEST_F(EventObjectPool, ANewPoolFollowsTheDestroyedOne) {
    // From here the fixture's pool pointer is dangling, so the rest of the test goes through next.
    GameObject::DestroyImmediate(&pool->gameObject());
    GameEventObjectPool* next = GameEventObjectPool::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject().name(), "@GameEventObjectPool");
    EXPECT_TRUE(next->Pools().empty());
    EXPECT_NE(next->Spawn(item), nullptr);
}

}  // namespace
