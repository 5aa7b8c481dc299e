#pragma once
// What the device says about its connection, and a switch that takes the network away.
// Reachability only reports; it does not promise that a request will get through.
#include <functional>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Network {
public:
    using ReachabilitySource = std::function<NetworkReachability()>;

    // NotReachable while offline; otherwise what the source reports.
    static NetworkReachability Reachability();
    // An empty source restores the default, which reports a local area network.
    static void SetReachabilitySource(ReachabilitySource source);

    // While offline every request sent fails at once with a ConnectionError, without a socket,
    // and Reachability() reports NotReachable. Requests already in flight are left alone.
    static void SetOffline(bool offline);
    static bool IsOffline();
};

}  // namespace engine
