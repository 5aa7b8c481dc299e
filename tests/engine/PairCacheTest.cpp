// The pair cache's own walks over a leaving body's pairs against the library's: worlds that
// differ only in the cache must keep the same pairs and contact manifolds in the same order
// through every removal, since those orders decide the order of the solver's rows.
#include "engine/physics/PairCache.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A collision world over a grid of boxes that overlap their neighbours, so each box has pairs
// (and, after a detection pass, manifolds) with several others spread over the cache.
struct World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    std::unique_ptr<btOverlappingPairCache> cache;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btCollisionWorld> world;
    btBoxShape box{btVector3(0.6f, 0.6f, 0.6f)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit World(bool own) {
        if (own)
            cache = std::make_unique<engine::PairCache>();
        else
            cache = std::make_unique<btHashedOverlappingPairCache>();
        broadphase = std::make_unique<btDbvtBroadphase>(cache.get());
        world = std::make_unique<btCollisionWorld>(&dispatcher, broadphase.get(), &config);
        for (int i = 0; i < 48; ++i) Add(i);
    }
    ~World() {
        for (auto& o : objects)
            if (o->getBroadphaseHandle()) world->removeCollisionObject(o.get());
    }
    void Add(int i) {
        if (objects.size() <= static_cast<size_t>(i)) objects.resize(static_cast<size_t>(i) + 1);
        auto& o = objects[static_cast<size_t>(i)];
        o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&box);
        o->setUserIndex(i);
        const btVector3 at(static_cast<float>(i % 4), static_cast<float>(i / 16),
                           static_cast<float>((i / 4) % 4));
        o->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.1f * i), at));
        world->addCollisionObject(o.get());
    }
    void Remove(int i) { world->removeCollisionObject(objects[static_cast<size_t>(i)].get()); }

    // The pairs and the manifolds as they stand, each by its two objects, in the cache's order.
    std::vector<std::pair<int, int>> Pairs() const {
        std::vector<std::pair<int, int>> out;
        const btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
            out.emplace_back(
                static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject)->getUserIndex(),
                static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject)
                    ->getUserIndex());
        return out;
    }
    std::vector<std::pair<int, int>> Manifolds() {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            out.emplace_back(m->getBody0()->getUserIndex(), m->getBody1()->getUserIndex());
        }
        return out;
    }
};

TEST(PhysicsPairCache, ALeavingBodyTakesItsPairsAndManifoldsAsTheLibrarysCacheDoes) {
    World library(false), own(true);
    library.world->performDiscreteCollisionDetection();
    own.world->performDiscreteCollisionDetection();
    ASSERT_GT(library.Pairs().size(), 150u);  // every box has several partners
    ASSERT_GT(library.dispatcher.getNumManifolds(), 100);
    ASSERT_EQ(own.Pairs(), library.Pairs());
    ASSERT_EQ(own.Manifolds(), library.Manifolds());
    // Bodies leave in a scattered order, some come back and the detection runs again between,
    // so pairs made before and after a removal sit mixed in the cache.
    for (int step = 0; step < 40; ++step) {
        const int i = (step * 29) % 48;
        SCOPED_TRACE(testing::Message() << "step " << step << ", box " << i);
        library.Remove(i);
        own.Remove(i);
        EXPECT_EQ(own.Pairs(), library.Pairs());
        EXPECT_EQ(own.Manifolds(), library.Manifolds());
        if (step % 3 == 0) {
            library.Add(i);
            own.Add(i);
        }
        library.world->performDiscreteCollisionDetection();
        own.world->performDiscreteCollisionDetection();
        EXPECT_EQ(own.Pairs(), library.Pairs());
        EXPECT_EQ(own.Manifolds(), library.Manifolds());
    }
    // Every walk was the cache's own, not the library's fallback.
    EXPECT_EQ(static_cast<engine::PairCache&>(*own.cache).LibraryWalks(), 0);
}

}  // namespace
