#pragma once
// A general analytics back end: takes every tracked event with its parameters.
#include <functional>
#include <string>

#include "sdk/analytics/AnalyticsTypes.h"

namespace sdk {

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual std::string Name() const = 0;
    // Starts the service; `done` runs later on the main thread with whether it started.
    // Events logged before that are held and sent once it has started.
    virtual void Initialize(std::function<void(bool started)> done) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace sdk
