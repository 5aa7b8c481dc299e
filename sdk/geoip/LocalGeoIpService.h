#pragma once
// Local stand-in for the IP-geolocation service. It answers a lookup on a later frame from the
// address and country it was given, as the real service's JSON answer; with a required key set,
// a wrong or missing "key" parameter gets the service's error answer (HTTP 403). Offline (its own
// switch or the engine's network switch) a lookup fails with a connection error. A raw body can
// replace the next answers, for answers the real service might give.
#include <memory>
#include <optional>
#include <string>

#include "sdk/geoip/IGeoIpService.h"

namespace sdk {

class LocalGeoIpService : public IGeoIpService {
public:
    // The instance behind IGeoIpService::Current() unless replaced; a new one with every engine.
    static std::shared_ptr<LocalGeoIpService> Shared();

    std::shared_ptr<GeoIpRequest> Get(const std::string& url) override;

    void SetPublicAddress(std::string address) { address_ = std::move(address); }
    void SetCountryCode(std::string code) { country_ = std::move(code); }
    void SetOffline(bool offline) { offline_ = offline; }
    // Empty: any key is accepted.
    void SetRequiredKey(std::string key) { requiredKey_ = std::move(key); }
    // Answers with this status and body instead of the built answer; nullopt goes back.
    void SetRawAnswer(std::optional<std::pair<long, std::string>> answer) {
        raw_ = std::move(answer);
    }
    void SetDelaySeconds(double seconds) { delay_ = seconds; }
    int RequestCount() const { return requests_; }

private:
    std::string address_ = "203.0.113.7";
    std::string country_ = "US";
    std::string requiredKey_;
    std::optional<std::pair<long, std::string>> raw_;
    bool offline_ = false;
    double delay_ = 0.05;
    int requests_ = 0;
};

}  // namespace sdk
