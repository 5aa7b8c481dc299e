#pragma once
// The remote-configuration service: defaults, a fetch from the server, activation of the
// fetched values, and typed reads of the active values. Every operation answers later through its
// callback (see Deferred), never inside the call.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/remoteconfig/ConfigValue.h"

namespace sdk {

enum class FetchStatus { Success, Failure, Cancelled };

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // Values for keys the server does not send (texts: booleans as "true"/"false").
    virtual void SetDefaults(std::map<std::string, std::string> defaults,
                             std::function<void()> done) = 0;
    // Fetches unless the last good fetch is younger than cacheAgeSeconds (0: always).
    virtual void Fetch(double cacheAgeSeconds, std::function<void(FetchStatus)> done) = 0;
    // Makes the last fetched values the active ones; changed tells whether anything was new.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The active value, else the default, else an empty static value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    static IRemoteConfig& Current();
    static void Install(std::shared_ptr<IRemoteConfig> service);
};

}  // namespace sdk
