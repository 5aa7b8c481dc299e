#include "engine/physics/PairCache.h"

namespace engine {

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphasePair& p = pairs[i];
        if (p.m_pProxy0 == proxy || p.m_pProxy1 == proxy) cleanOverlappingPair(p, dispatcher);
    }
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                      btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    for (int i = 0; i < pairs.size();) {
        const btBroadphasePair& p = pairs[i];
        if (p.m_pProxy0 == proxy || p.m_pProxy1 == proxy)
            removeOverlappingPair(p.m_pProxy0, p.m_pProxy1,
                                  dispatcher);  // the last pair moves to i
        else
            ++i;
    }
}

}  // namespace engine
