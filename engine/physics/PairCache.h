#pragma once
// The broadphase's pair cache, with the library's two walks over one proxy's pairs (when its
// body leaves the world) written out: the same pairs are cleaned and removed in the same order,
// a removal moving the last pair into the gap, which is looked at next, but without a callback
// called through a pointer for every pair in the cache. A pile in motion holds thousands.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class PairCache : public btHashedOverlappingPairCache {
public:
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;
};

}  // namespace engine
