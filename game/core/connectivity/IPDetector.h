#pragma once
// The device's public address and country, from an IP-geolocation web service. The last good
// address is kept in the settings store ("current_ip") and used while offline or when the
// service answers without a valid address. The lookup address carries the API key: it is
// never logged, and only an https endpoint is asked.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"

class IPDetector : public AFramework::Singleton<IPDetector> {
public:
    // The endpoint (path ending in "/json") comes from this environment setting.
    static constexpr const char* kEndpointSetting = "TESSERA_IP_API_URL";
    static constexpr const char* kDefaultEndpoint = "https://geoip.tessera.example.com/json";

    static IPDetector& Instance() { return instance(); }

    std::string ipAddress;
    std::string countryCode;

    // Starts the lookup on the given component (it stops if that object goes away).
    void RequestIP(engine::Behaviour& component);
    // ipAddress when it reads as an IP address, else empty.
    std::string GetIPAddress() const;
    std::string GetCountryCode() const { return countryCode; }
    bool IsIPAddress() const;
    static bool IsIPAddress(const std::string& text);
    void SetIPAddressToPlayerData(const std::string& ip);
    std::string GetIPAddressFromPlayerData() const;
    // The endpoint with "key" = the remote value IP_API_Key.
    static std::string CheckIPApiURL();

private:
    engine::Routine Lookup();
};
