#include "engine/web/Network.h"

#include <utility>

namespace engine {

namespace {

Network::ReachabilitySource& Source() {
    static Network::ReachabilitySource source;
    return source;
}

bool offline = false;

}  // namespace

NetworkReachability Network::Reachability() {
    if (offline) return NetworkReachability::NotReachable;
    const auto& source = Source();
    return source ? source() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Network::SetReachabilitySource(ReachabilitySource source) { Source() = std::move(source); }

void Network::SetOffline(bool value) { offline = value; }

bool Network::IsOffline() { return offline; }

}  // namespace engine
