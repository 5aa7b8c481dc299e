#pragma once
// Local stand-in for the general analytics service: events go to the journal under "general".
#include <memory>

#include "sdk/analytics/IAnalyticsBackend.h"
#include "sdk/analytics/LocalAnalyticsChannel.h"

namespace sdk {

class LocalAnalyticsBackend : public IAnalyticsBackend, public LocalAnalyticsChannel {
public:
    LocalAnalyticsBackend() : LocalAnalyticsChannel("general") {}
    // The one instance of this process; a new one with every engine.
    static std::shared_ptr<LocalAnalyticsBackend> Shared();

    std::string Name() const override { return "general"; }
    void Initialize(std::function<void(bool)> done) override { StartChannel(std::move(done)); }
    void LogEvent(const std::string& name, const AnalyticsParams& params) override {
        Deliver(name, params);
    }
};

}  // namespace sdk
