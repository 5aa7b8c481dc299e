#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/pool/ParticleDespawner.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Prefab;
using engine::Ref;

namespace {

class GPoolManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tile = std::make_shared<Prefab>("Tile", [](GameObject&) {});
        pool = GPoolManager::instance();
    }
    int Count(const std::string& fragment) const {
        return static_cast<int>(std::count_if(LogLines().begin(), LogLines().end(), [&](auto& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }

    std::shared_ptr<Prefab> tile;
    GPoolManager* pool = nullptr;
};

TEST_F(GPoolManagerTest, SpawnMakesNewInstancesUntilOneIsReturnedThenReusesLastInFirstOut) {
    GameObject* a = pool->Spawn(tile);
    GameObject* b = pool->Spawn(tile);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    pool->Despawn(a);
    pool->Despawn(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pool->transform());
    EXPECT_EQ(pool->Spawn(tile), b);
    EXPECT_EQ(pool->Spawn(tile), a);
    ASSERT_EQ(pool->Pools().size(), 1u);
    EXPECT_EQ(pool->Pools()[0]->SpawnedCount(), 2u);
    EXPECT_EQ(pool->Pools()[0]->FreeCount(), 0u);
}

TEST_F(GPoolManagerTest, SpawnActivatesAndParentsKeepingWorldPositionWithoutResettingPose) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetPosition({10, 0, 0});
    GameObject* a = pool->Spawn(tile);
    a->transform().SetPosition({1, 2, 3});
    a->transform().SetLocalScale({2, 2, 2});
    pool->Despawn(a);
    GameObject* again = pool->Spawn(tile, &holder->transform());
    ASSERT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), &holder->transform());
    EXPECT_FLOAT_EQ(again->transform().position().x, 1);
    EXPECT_FLOAT_EQ(again->transform().localPosition().x, -9);
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 2);
}

TEST_F(GPoolManagerTest, DespawnTwiceIsRefusedTheSecondTime) {
    GameObject* a = pool->Spawn(tile);
    pool->Despawn(a);
    EXPECT_FALSE(Logged("Unknown Despawn Object"));
    pool->Despawn(a);
    EXPECT_EQ(Count("Unknown Despawn Object"), 1);
    EXPECT_EQ(pool->Pools()[0]->FreeCount(), 1u);
    EXPECT_EQ(pool->Spawn(tile), a);
    EXPECT_NE(pool->Spawn(tile), a);
}

TEST_F(GPoolManagerTest, DespawnOfAForeignObjectLeavesItWhereItIs) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* stranger = GameObject::Create("Stranger", &holder->transform());
    pool->Spawn(tile);
    pool->Despawn(stranger);
    EXPECT_TRUE(Logged("Unknown Despawn Object"));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform().parent(), &holder->transform());
}

TEST_F(GPoolManagerTest, NullArgumentsAreLoggedAndIgnored) {
    EXPECT_EQ(pool->Spawn(nullptr), nullptr);
    EXPECT_EQ(pool->Spawn(std::make_shared<Prefab>()), nullptr);  // no builder: no template
    pool->Despawn(nullptr);
    pool->DespawnAll(nullptr);
    pool->DestroyPool(nullptr);
    EXPECT_EQ(Count("Error Unable Spawn null Object"), 2);
    EXPECT_EQ(Count("Error Unable Despawn null Object"), 2);
    EXPECT_EQ(Count("Error Unable Destroy pool of null Object"), 1);
    EXPECT_TRUE(pool->Pools().empty());
}

TEST_F(GPoolManagerTest, DestroyPoolDestroysFreeAndHandedOutInstancesAndForgetsThePool) {
    Ref<GameObject> onScreen = pool->Spawn(tile);
    Ref<GameObject> free = pool->Spawn(tile);
    pool->Despawn(free.get());
    pool->DestroyPool(tile);
    EXPECT_TRUE(pool->Pools().empty());
    Step();
    EXPECT_FALSE(onScreen);
    EXPECT_FALSE(free);

    GameObject* fresh = pool->Spawn(tile);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool->Pools().size(), 1u);
    EXPECT_EQ(pool->Pools()[0]->SpawnedCount(), 1u);
}

TEST_F(GPoolManagerTest, DestroyPoolOfUnknownTemplateNamesIt) {
    pool->DestroyPool(tile);
    EXPECT_TRUE(Logged("Unknown destroy Object pool: Tile"));
}

TEST_F(GPoolManagerTest, InstanceDestroyedOnTheFreeStackIsNeverHandedOutAgain) {
    GameObject* a = pool->Spawn(tile);
    GameObject* b = pool->Spawn(tile);
    pool->Despawn(b);  // stays free below a
    pool->Despawn(a);
    Ref<GameObject> dead = a;
    GameObject::Destroy(a);
    Step();
    ASSERT_FALSE(dead);

    GameObject* c = pool->Spawn(tile);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, b);
    // A second pool of the same template serves that call; the first keeps serving the next.
    ASSERT_EQ(pool->Pools().size(), 2u);
    EXPECT_EQ(pool->Pools()[1]->SpawnedCount(), 1u);
    EXPECT_EQ(pool->Pools()[0]->SpawnedCount(), 0u);
    EXPECT_EQ(pool->Spawn(tile), b);

    // Both pools answer for the template.
    pool->DespawnAll(tile);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    pool->DestroyPool(tile);
    EXPECT_TRUE(pool->Pools().empty());
}

TEST_F(GPoolManagerTest, DespawnAllReturnsHandedOutInstancesOfOneTemplateOnly) {
    auto coin = std::make_shared<Prefab>("Coin", [](GameObject&) {});
    GameObject* t1 = pool->Spawn(tile);
    GameObject* t2 = pool->Spawn(tile);
    GameObject* c1 = pool->Spawn(coin);
    pool->DespawnAll(tile);
    EXPECT_FALSE(t1->activeSelf());
    EXPECT_FALSE(t2->activeSelf());
    EXPECT_TRUE(c1->activeSelf());
    // Hand-out order in, so the first handed out is the last to come back out.
    EXPECT_EQ(pool->Spawn(tile), t2);

    pool->DespawnEverything();
    EXPECT_FALSE(c1->activeSelf());
    EXPECT_FALSE(t2->activeSelf());
}

TEST_F(GPoolManagerTest, DespawnAllOfUnknownTemplateLogsAndOfAnIdlePoolDoesNothing) {
    pool->DespawnAll(tile);
    EXPECT_EQ(Count("Unknown Despawn Object"), 1);
    pool->Despawn(pool->Spawn(tile));
    ClearLog();
    pool->DespawnAll(tile);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(pool->Pools()[0]->FreeCount(), 1u);
}

TEST_F(GPoolManagerTest, InstancesDestroyedByTheirHoldersAreDroppedByTheBulkOperations) {
    GameObject* kept = pool->Spawn(tile);
    GameObject* gone = pool->Spawn(tile);
    GameObject::Destroy(gone);
    Step();
    pool->DespawnEverything();
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_EQ(pool->Pools()[0]->SpawnedCount(), 0u);
    EXPECT_EQ(pool->Pools()[0]->FreeCount(), 1u);
    pool->DestroyPool(tile);  // the dead entry is gone; nothing left to trip over
    EXPECT_TRUE(pool->Pools().empty());
}

TEST_F(GPoolManagerTest, TemplatesLoadedByPathShareOnePool) {
    engine::Resources::RegisterPrefab("Packs/Fruit/Apple", Prefab("Apple", [](GameObject&) {}));
    auto first = engine::Resources::Load<Prefab>("Packs/Fruit/Apple");
    ASSERT_TRUE(first);
    GameObject* a = pool->Spawn(first);
    pool->Despawn(a);
    EXPECT_EQ(pool->Spawn(engine::Resources::Load<Prefab>("Packs/Fruit/Apple")), a);
    EXPECT_EQ(pool->Pools().size(), 1u);
}

TEST_F(GPoolManagerTest, ASceneObjectTemplateIsCopiedBesideItAndReused) {
    // A hidden picture under a panel, as the level-end screens keep their coin.
    GameObject* panel = GameObject::CreateUI("Panel");
    GameObject* original = GameObject::CreateUI("Coin", &panel->transform());
    original->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/coin";
    original->SetActive(false);
    GameObject* target = GameObject::CreateUI("Effects");

    GameObject* a = pool->Spawn(original, &target->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, original);
    EXPECT_EQ(a->name(), "Coin(Clone)");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(original->activeSelf());
    EXPECT_EQ(a->transform().parent(), &target->transform());
    ASSERT_NE(a->GetComponent<engine::ui::Image>(), nullptr);
    EXPECT_EQ(a->GetComponent<engine::ui::Image>()->sprite.path, "Sprites/UI/coin");
    GameObject* b = pool->Spawn(original, &target->transform());
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    pool->Despawn(a);
    EXPECT_EQ(pool->Spawn(original, &target->transform()), a);
    EXPECT_EQ(pool->Pools().size(), 1u);
}

// Counts its wake-ups: a taker that places an instance before switching it on must not see it
// woken (and its bodies built) at the template's pose first.
struct Waking : engine::Behaviour {
    int awakes = 0, enables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

TEST_F(GPoolManagerTest, SwitchedOffSpawnsWakeOnlyWhenSwitchedOnFreshOrReused) {
    auto waking =
        std::make_shared<Prefab>("Waking", [](GameObject& root) { root.AddComponent<Waking>(); });
    GameObject* holder = GameObject::Create("Holder");
    for (bool reused : {false, true}) {
        SCOPED_TRACE(reused ? "reused" : "fresh");
        GameObject* a = pool->SpawnSwitchedOff(waking, &holder->transform());
        ASSERT_NE(a, nullptr);
        auto* w = a->GetComponent<Waking>();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(a->activeSelf());
        EXPECT_EQ(a->transform().parent(), &holder->transform());
        const int enables = w->enables;
        EXPECT_EQ(w->awakes, reused ? 1 : 0);
        a->SetActive(true);
        EXPECT_EQ(w->awakes, 1);
        EXPECT_EQ(w->enables, enables + 1);
        pool->Despawn(a);
    }
    // The plain spawn of a fresh instance still hands it out woken, once.
    auto other =
        std::make_shared<Prefab>("Other", [](GameObject& root) { root.AddComponent<Waking>(); });
    GameObject* b = pool->Spawn(other);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->GetComponent<Waking>()->awakes, 1);
    EXPECT_EQ(b->GetComponent<Waking>()->enables, 1);
}

TEST_F(GPoolManagerTest, FreeInstancesGoWithTheManagersObject) {
    Ref<GameObject> free = pool->Spawn(tile);
    Ref<GameObject> shown = pool->Spawn(tile);
    pool->Despawn(free.get());
    GameObject::Destroy(&pool->gameObject());
    Step();
    EXPECT_FALSE(free);
    EXPECT_TRUE(shown);
}

class ParticleDespawnerTest : public GPoolManagerTest {
protected:
    static std::shared_ptr<Prefab> Effect() {
        return std::make_shared<Prefab>("Burst", [](GameObject& root) {
            auto* ps = root.AddComponent<engine::ParticleSystem>();
            ps->main.loop = false;
            ps->main.duration = 0.1f;
            ps->main.startLifetime = 0.1f;
            root.AddComponent<ParticleDespawner>()->ps = ps;
        });
    }
};

TEST_F(ParticleDespawnerTest, SpawnedEffectReturnsItselfOnceItsParticlesAreDone) {
    GameObject* fx = pool->Spawn(Effect());
    Step();
    EXPECT_TRUE(fx->activeSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pool->Pools()[0]->FreeCount(), 1u);
    EXPECT_FALSE(Logged("Unknown Despawn Object"));
}

TEST_F(ParticleDespawnerTest, EffectNotFromThePoolComplainsEveryFrameWhileDead) {
    GameObject* fx = GameObject::Instantiate(*Effect());
    StepSeconds(0.5);  // particles done
    ClearLog();
    Step(3);
    EXPECT_EQ(Count("Unknown Despawn Object"), 3);
    EXPECT_TRUE(fx->activeSelf());
}

}  // namespace
