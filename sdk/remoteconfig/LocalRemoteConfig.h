#pragma once
// The local remote-configuration service. Its "server" holds texts set by tests or read from a
// JSON file (`--remote-config FILE` on the command line); fetches answer after a chosen delay
// with a chosen status; activation takes the fetched values at once (or after a chosen delay) and
// reports later. State lives for one engine.
#include <optional>
#include <string>
#include <vector>

#include "sdk/remoteconfig/IRemoteConfig.h"

namespace sdk {

class LocalRemoteConfig : public IRemoteConfig {
public:
    static LocalRemoteConfig& Shared();

    void SetDefaults(std::map<std::string, std::string> defaults,
                     std::function<void()> done) override;
    void Fetch(double cacheAgeSeconds, std::function<void(FetchStatus)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    ConfigValue GetValue(const std::string& key) const override;

    // The server side.
    void SetServerValue(const std::string& key, std::string text);
    void ClearServer() { server_.clear(); }
    // A JSON object: strings as they are, other members as their JSON text. False (and the
    // server unchanged) when the text does not parse or is not an object.
    bool LoadServerJson(const std::string& text);
    bool LoadServerFile(const std::string& path);
    // Looks for "--remote-config FILE" and loads that file; false when absent or unreadable.
    bool ConfigureFromArgs(const std::vector<std::string>& args);

    // Behaviour of the next operations.
    void SetFetchOutcome(FetchStatus status, double delaySeconds);
    void SetActivateDelay(double seconds) { activateDelay_ = seconds; }
    void SetDefaultsDelay(double seconds) { defaultsDelay_ = seconds; }

    int fetchCount() const { return fetches_; }
    double lastCacheAge() const { return lastCacheAge_; }
    const std::map<std::string, std::string>& defaults() const { return defaults_; }

private:
    std::map<std::string, std::string> server_, fetched_, active_, defaults_;
    bool hasFetched_ = false;
    std::optional<double> lastGoodFetch_;  // real seconds
    FetchStatus status_ = FetchStatus::Success;
    double fetchDelay_ = 0, activateDelay_ = 0, defaultsDelay_ = 0;
    int fetches_ = 0;
    double lastCacheAge_ = -1;
};

}  // namespace sdk
