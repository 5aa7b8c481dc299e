#pragma once
// The broadphase's pair cache, with the library's two walks over one proxy's pairs (when its
// body leaves the world) done from a list of each proxy's partners instead of over every pair
// in the cache (a pile in motion holds thousands): the same pairs are cleaned and removed in
// the same order, a removal moving the last pair into the gap, which the library's walk looks
// at next. A proxy's partners are kept under its object's user index (the world's body slot);
// should a proxy have none, or the partners ever disagree with the cache, the library's walks
// are used.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <vector>

namespace engine {

class PairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;

    // Walks that fell back to the library's (0 while the partners keep up).
    long long LibraryWalks() const { return libraryWalks_; }

private:
    // Places in the pair array of the proxy's pairs, ascending; false if the partners do not
    // account for the cache.
    bool PlacesOf(btBroadphaseProxy* proxy);
    static int IndexOf(const btBroadphaseProxy* proxy);  // its object's user index, or -1
    std::vector<btBroadphaseProxy*>* PartnersOf(const btBroadphaseProxy* proxy);
    void Drop(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);

    std::vector<std::vector<btBroadphaseProxy*>> partners_;  // by user index
    bool untracked_ = false;  // a pair was made with a proxy without a user index
    int listed_ = 0;          // pairs the partner lists hold
    std::vector<int> places_;
    long long libraryWalks_ = 0;
};

}  // namespace engine
