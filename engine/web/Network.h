#pragma once
// What the device says about its connection, and a switch that takes the network away.
// Reachability only reports; it does not promise that a request will get through.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What an outside server answers to one address in a run that plays against a fixed world.
struct CannedAnswer {
    long status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// A request as it left for the fixed outside world.
struct SentRequest {
    std::string method, url;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order set
    std::string body;
};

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

    // A fixed outside world: while set, no request leaves the machine; a request to an address
    // in the table (compared whole) gets its answer in the next poll, any other fails as if
    // offline. Reachability reports what it would without the table. Empty restores the network.
    using CannedAnswers = std::map<std::string, CannedAnswer>;
    static void SetCannedAnswers(std::optional<CannedAnswers> answers);
    // The answer for the address, or none; only while a table is set.
    static const CannedAnswer* FindCannedAnswer(const std::string& url);
    static bool HasCannedAnswers();
    // Every request sent while a table is set, in order, answered or not; setting or clearing
    // the table empties the list.
    static const std::vector<SentRequest>& CannedRequests();
    static void RecordCannedRequest(SentRequest request);

    // Certificates (PEM) that TLS peers are verified against instead of the system's, for a
    // server a test runs on loopback with a certificate of its own. Empty restores the system's.
    static void SetTrustedCertificates(std::string pem);
    static const std::string& TrustedCertificates();
};

}  // namespace engine
