#pragma once
// The IP-geolocation web service: one GET of its JSON lookup address answers the caller's public
// address ("query") and country ("countryCode"). The address carries the API key, so neither the
// service nor its callers log it.
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace sdk {

enum class GeoIpResult { InProgress, Success, ConnectionError, ProtocolError };

// One lookup; read its fields once IsDone() is true. Awaitable by routines.
class GeoIpRequest : public engine::AsyncOperation {
public:
    bool IsDone() const override { return result != GeoIpResult::InProgress; }
    GeoIpResult result = GeoIpResult::InProgress;
    long status = 0;   // HTTP status of an answer, 0 without one
    std::string body;  // the answer's text (JSON when the service answered)
};

class IGeoIpService {
public:
    virtual ~IGeoIpService() = default;
    // Sends a GET to url; the request completes on a later frame.
    virtual std::shared_ptr<GeoIpRequest> Get(const std::string& url) = 0;

    // The service of this process (the local one unless replaced); reset with every engine.
    static IGeoIpService& Current();
    static void SetCurrent(std::shared_ptr<IGeoIpService> service);
};

}  // namespace sdk
