/*
 * Keeps the process-wide settings that requests consult when they are sent: the offline switch,
 * the reachability source, the canned answers with their log, and the trusted certificates.
 * Nothing here takes a lock, so use it from one thread.
 */
#include "engine/web/Network.h"

#include <utility>

namespace engine {

namespace {

// Built on first call, so a setter run during another file's static initialisation still finds a
// live object.
Network::ReachabilitySource& Source() {
    static Network::ReachabilitySource source;
    return source;
}

bool offline = false;

std::optional<Network::CannedAnswers>& Canned() {
    static std::optional<Network::CannedAnswers> answers;
    return answers;
}

std::vector<SentRequest>& Sent() {
    static std::vector<SentRequest> sent;
    return sent;
}

std::string& Trusted() {
    static std::string pem;
    return pem;
}

}  // namespace

NetworkReachability Network::Reachability() {
    // Checked first, so the switch outranks any source that was set.
    if (offline) return NetworkReachability::NotReachable;
    const auto& source = Source();
    return source ? source() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Network::SetReachabilitySource(ReachabilitySource source) { Source() = std::move(source); }

void Network::SetOffline(bool value) { offline = value; }

bool Network::IsOffline() { return offline; }

void Network::SetCannedAnswers(std::optional<CannedAnswers> answers) {
    Canned() = std::move(answers);
    Sent().clear();
}

const std::vector<SentRequest>& Network::CannedRequests() { return Sent(); }

void Network::RecordCannedRequest(SentRequest request) {
    if (Canned()) Sent().push_back(std::move(request));
}

// The pointer leads into the table itself: it dies with the next SetCannedAnswers, so copy what
// must last.
const CannedAnswer* Network::FindCannedAnswer(const std::string& url) {
    const auto& answers = Canned();
    if (!answers) return nullptr;
    auto it = answers->find(url);
    return it == answers->end() ? nullptr : &it->second;
}

bool Network::HasCannedAnswers() { return Canned().has_value(); }

void Network::SetTrustedCertificates(std::string pem) { Trusted() = std::move(pem); }

const std::string& Network::TrustedCertificates() { return Trusted(); }

}  // namespace engine
