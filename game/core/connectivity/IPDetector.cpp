#include "game/core/connectivity/IPDetector.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "sdk/geoip/IGeoIpService.h"

namespace {

std::string QueryEscape(const std::string& text) {
    std::string out;
    char buf[4];
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

std::string IPDetector::CheckIPApiURL() {
    const char* setting = std::getenv(kEndpointSetting);
    const std::string endpoint = setting && *setting ? setting : kDefaultEndpoint;
    return endpoint + "?key=" + QueryEscape(FirebaseRemoteConfigMgr::IP_API_Key);
}

void IPDetector::RequestIP(engine::Behaviour& component) { component.StartRoutine(Lookup()); }

engine::Routine IPDetector::Lookup() {
    const std::string url = CheckIPApiURL();
    if (url.rfind("https://", 0) != 0) {
        engine::Log::Error(
            "IPDetector - the lookup endpoint is not https; using the stored address");
        ipAddress = GetIPAddressFromPlayerData();
        co_return;
    }
    auto request = sdk::IGeoIpService::Current().Get(url);
    co_await request;
    if (request->result == sdk::GeoIpResult::ConnectionError) {
        engine::Log::Info("IPDetector - offline; using the stored address");
        ipAddress = GetIPAddressFromPlayerData();
        co_return;
    }
    const auto body = engine::ParseUntrusted(request->body);
    const bool isObject = !body.is_discarded() && body.is_object();
    ipAddress = isObject && body.contains("query") && body["query"].is_string()
                    ? body["query"].get<std::string>()
                    : std::string();
    if (IsIPAddress()) {
        if (ipAddress != GetIPAddressFromPlayerData()) SetIPAddressToPlayerData(ipAddress);
    } else {
        ipAddress = GetIPAddressFromPlayerData();
    }
    if (!isObject || !body.contains("countryCode") || !body["countryCode"].is_string()) {
        engine::Log::Warning("IPDetector - the answer has no country code (status ",
                             request->status, ")");
        co_return;
    }
    countryCode = body["countryCode"].get<std::string>();
}

std::string IPDetector::GetIPAddress() const { return IsIPAddress() ? ipAddress : std::string(); }

bool IPDetector::IsIPAddress() const { return IsIPAddress(ipAddress); }

bool IPDetector::IsIPAddress(const std::string& text) {
    unsigned char buf[16];
    return inet_pton(AF_INET, text.c_str(), buf) == 1 ||
           inet_pton(AF_INET6, text.c_str(), buf) == 1;
}

void IPDetector::SetIPAddressToPlayerData(const std::string& ip) {
    engine::PlayerPrefs::SetString("current_ip", ip);
}

std::string IPDetector::GetIPAddressFromPlayerData() const {
    return engine::PlayerPrefs::GetString("current_ip", "");
}
