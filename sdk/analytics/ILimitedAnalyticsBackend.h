#pragma once
// The limited back end (the attribution service): takes only the few events the game marks for
// it, gives the install's attribution id, and reports the campaign data of the install.
#include <functional>
#include <map>
#include <string>

#include "sdk/analytics/AnalyticsTypes.h"

namespace sdk {

class ILimitedAnalyticsBackend {
public:
    using ConversionData = std::map<std::string, std::string>;

    virtual ~ILimitedAnalyticsBackend() = default;
    virtual std::string Name() const = 0;
    // As IAnalyticsBackend::Initialize.
    virtual void Initialize(std::function<void(bool started)> done) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
    // The install's attribution id, later on the main thread; empty when the service has none.
    virtual void GetAttributionId(std::function<void(std::string id)> done) = 0;
    // Called on the main thread when the service has the install's conversion data.
    virtual void SetConversionDataListener(std::function<void(const ConversionData&)> listener) = 0;
};

}  // namespace sdk
