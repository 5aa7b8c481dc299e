#pragma once
// What the three local analytics stand-ins share: a start that answers on a later frame and can
// be made to fail, an offline switch, and the events held until the service has started and is
// online, then delivered to the journal in the order they were logged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsTypes.h"

namespace sdk {

// Hold the stand-ins by shared_ptr: answers that arrive after the owner is gone are dropped.
class LocalAnalyticsChannel : public std::enable_shared_from_this<LocalAnalyticsChannel> {
public:
    explicit LocalAnalyticsChannel(std::string backend) : backend_(std::move(backend)) {}
    virtual ~LocalAnalyticsChannel() = default;

    // The next start fails (the service could not be set up); events are then dropped.
    void SetFailStart(bool fail) { failStart_ = fail; }
    // While offline, events are held; going online delivers them.
    void SetOffline(bool offline);
    bool IsOffline() const { return offline_; }
    bool IsStarted() const { return started_; }
    bool HasFailed() const { return failed_; }
    size_t PendingCount() const { return pending_.size(); }

protected:
    // Runs after a start that succeeded and whenever the service comes back online.
    virtual void OnReady() {}
    void StartChannel(std::function<void(bool)> done);
    void Deliver(const std::string& name, const AnalyticsParams& params);
    const std::string& backend() const { return backend_; }

private:
    void Flush();
    struct Held {
        std::string name;
        AnalyticsParams params;
    };
    std::string backend_;
    bool failStart_ = false;
    bool offline_ = false;
    bool starting_ = false;
    bool started_ = false;
    bool failed_ = false;
    std::vector<Held> pending_;
};

}  // namespace sdk
