/*
 * Builds a lookup's whole outcome at the moment of the call and delivers it through a delayed
 * post. The settings are tried in order: offline beats a raw answer, which beats the key check,
 * which beats the success body. Changing a setting afterwards leaves requests already sent as they
 * were.
 */
#include "sdk/geoip/LocalGeoIpService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "engine/web/Network.h"
#include "sdk/cloud/Deferred.h"

namespace sdk {
namespace {

// The local stand-in, made on first use; a new one with every engine.
struct State {
    std::shared_ptr<LocalGeoIpService> local;
};

State& S() { return engine::PerEngine<State>(); }

// The value of one query parameter, undecoded; nullopt when absent.
std::optional<std::string> QueryParam(const std::string& url, const std::string& name) {
    const size_t q = url.find('?');
    if (q == std::string::npos) return std::nullopt;
    size_t at = q + 1;
    while (at <= url.size()) {
        size_t end = url.find('&', at);
        if (end == std::string::npos) end = url.size();
        const std::string pair = url.substr(at, end - at);
        const size_t eq = pair.find('=');
        // For "?a=1&key=k" the pairs are "a=1" and "key=k". The first match wins, and a name
        // without "=" yields an empty value rather than none.
        if (pair.substr(0, eq) == name) return eq == std::string::npos ? "" : pair.substr(eq + 1);
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<LocalGeoIpService> LocalGeoIpService::Shared() {
    if (!S().local) S().local = std::make_shared<LocalGeoIpService>();
    return S().local;
}

std::shared_ptr<GeoIpRequest> LocalGeoIpService::Get(const std::string& url) {
    ++requests_;
    auto request = std::make_shared<GeoIpRequest>();
    GeoIpResult result = GeoIpResult::Success;
    long status = 200;
    std::string body;
    if (offline_ || engine::Network::IsOffline()) {
        result = GeoIpResult::ConnectionError;
        status = 0;
    } else if (raw_) {
        status = raw_->first;
        body = raw_->second;
        // A raw status of 404 ends as ProtocolError with its body kept, 200 as Success.
        if (status >= 400) result = GeoIpResult::ProtocolError;
    } else if (!requiredKey_.empty() && QueryParam(url, "key").value_or("") != requiredKey_) {
        result = GeoIpResult::ProtocolError;
        status = 403;
        body = nlohmann::json{{"status", "fail"}, {"message", "invalid key"}}.dump();
    } else {
        body = nlohmann::json{{"status", "success"}, {"query", address_}, {"countryCode", country_}}
                   .dump();
    }
    // The posted call holds no ownership, so a request its caller has dropped is skipped.
    std::weak_ptr<GeoIpRequest> weak = request;
    Deferred::Post(delay_, [weak, result, status, body] {
        if (auto r = weak.lock()) {
            r->status = status;
            r->body = body;
            // Set last because IsDone turns true with it, when status and body must be ready.
            r->result = result;
        }
    });
    return request;
}

}  // namespace sdk
