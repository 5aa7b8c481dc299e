#include "engine/physics/PairCache.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>

namespace engine {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0,
                                                btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() != before) {
        const int i0 = IndexOf(proxy0), i1 = IndexOf(proxy1);
        if (i0 >= 0 && i1 >= 0) {
            const size_t need = static_cast<size_t>(std::max(i0, i1)) + 1;
            if (partners_.size() < need) partners_.resize(need);
            partners_[static_cast<size_t>(i0)].push_back(proxy1);
            partners_[static_cast<size_t>(i1)].push_back(proxy0);
            ++listed_;
        } else {
            untracked_ = true;
        }
    }
    return pair;
}

int PairCache::IndexOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? object->getUserIndex() : -1;
}

std::vector<btBroadphaseProxy*>* PairCache::PartnersOf(const btBroadphaseProxy* proxy) {
    const int index = IndexOf(proxy);
    if (index < 0 || static_cast<size_t>(index) >= partners_.size()) return nullptr;
    return &partners_[static_cast<size_t>(index)];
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
    std::vector<btBroadphaseProxy*>* list = PartnersOf(proxy);
    if (!list) return;
    auto at = std::find(list->begin(), list->end(), partner);
    if (at != list->end()) {
        *at = list->back();
        list->pop_back();
    }
}

bool PairCache::PlacesOf(btBroadphaseProxy* proxy) {
    places_.clear();
    if (untracked_ || listed_ != getNumOverlappingPairs()) return false;
    if (IndexOf(proxy) < 0) return false;
    const std::vector<btBroadphaseProxy*>* list = PartnersOf(proxy);
    if (!list || list->empty()) return true;  // no pair made with it yet
    const btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* partner : *list) {
        const btBroadphasePair* pair = findPair(proxy, partner);
        if (!pair) return false;
        places_.push_back(static_cast<int>(pair - first));
    }
    std::sort(places_.begin(), places_.end());
    // A pair listed twice (two proxies under one index): the lists cannot be trusted.
    return std::adjacent_find(places_.begin(), places_.end()) == places_.end();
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
