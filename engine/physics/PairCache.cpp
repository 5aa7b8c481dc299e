#include "engine/physics/PairCache.h"

#include <algorithm>

namespace engine {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0,
                                                btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() != before) {
        partners_[proxy0].push_back(proxy1);
        partners_[proxy1].push_back(proxy0);
        ++listed_;
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                       btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* data = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (getNumOverlappingPairs() != before) {
        Drop(proxy0, proxy1);
        Drop(proxy1, proxy0);
        --listed_;
    }
    return data;
}

void PairCache::Drop(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    auto it = partners_.find(proxy);
    if (it == partners_.end()) return;
    std::vector<btBroadphaseProxy*>& list = it->second;
    auto at = std::find(list.begin(), list.end(), partner);
    if (at != list.end()) {
        *at = list.back();
        list.pop_back();
    }
    if (list.empty()) partners_.erase(it);  // a freed proxy's memory may serve a new one
}

bool PairCache::PlacesOf(btBroadphaseProxy* proxy) {
    places_.clear();
    if (listed_ != getNumOverlappingPairs()) return false;
    auto it = partners_.find(proxy);
    if (it == partners_.end()) return true;
    const btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* partner : it->second) {
        const btBroadphasePair* pair = findPair(proxy, partner);
        if (!pair) return false;
        places_.push_back(static_cast<int>(pair - first));
    }
    std::sort(places_.begin(), places_.end());
    return true;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // The library's walk cleans the proxy's pairs in array order and moves none.
    if (!PlacesOf(proxy)) {
        ++libraryWalks_;
        btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
        return;
    }
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (int i : places_) cleanOverlappingPair(pairs[i], dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                      btDispatcher* dispatcher) {
    if (!PlacesOf(proxy)) {
        ++libraryWalks_;
        btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
        return;
    }
    // The library's walk goes up the array and, at each of the proxy's pairs, removes it, the
    // last pair taking its place and being looked at next. So the lowest place goes first; when
    // the last pair is one of the proxy's too, it lands there and goes next.
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    size_t low = 0;
    while (low < places_.size()) {
        const int at = places_[low];
        const int last = pairs.size() - 1;
        removeOverlappingPair(pairs[at].m_pProxy0, pairs[at].m_pProxy1, dispatcher);
        if (at != last && places_.back() == last)
            places_.pop_back();  // that pair now sits at `at`
        else
            ++low;
    }
}

}  // namespace engine
