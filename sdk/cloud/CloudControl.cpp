/*
 * Holds the per-engine settings that steer the local cloud services. Begin counts a call and picks
 * the error it must fail with, while Delay and ServerNow supply its wait and the shifted server
 * time.
 */
#include "sdk/cloud/CloudControl.h"

#include "engine/core/DateTime.h"
#include "engine/core/PerEngine.h"

namespace sdk {

CloudControl& CloudControl::Shared() { return engine::PerEngine<CloudControl>(); }

void CloudControl::FaultNext(CloudCall kind, int n, CloudFault fault, std::string message) {
    // Replaces an earlier fault of the same kind, including whatever was left of its count.
    faults_[kind] = {n, fault, std::move(message)};
}

double CloudControl::Delay(CloudCall kind) const {
    auto it = delays_.find(kind);
    return it == delays_.end() ? 0 : it->second;
}

void CloudControl::SetServerClock(int64_t unixSeconds) {
    // With the device at 400 s, asking for 1000 stores 600; when the device reaches 410, ServerNow
    // gives 1010.
    clockOffset_ = unixSeconds - engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000;
}

void CloudControl::ServerNow(int64_t& seconds, int32_t& nanos) const {
    const int64_t ms = engine::DateTime::UtcNow().ToUnixMilliseconds();
    seconds = ms / 1000 + clockOffset_;
    nanos = static_cast<int32_t>((ms % 1000) * 1000000);
}

std::optional<CloudError> CloudControl::Begin(CloudCall kind, const std::string& name) {
    ++counts_[kind];
    ++named_[{kind, name}];
    // Offline is checked before the fault count is touched, so planned faults still wait for the
    // return online, though the call is already counted.
    if (offline_) return CloudError{"unavailable", "The service is currently unavailable."};
    auto it = faults_.find(kind);
    if (it == faults_.end() || it->second.left <= 0) return std::nullopt;
    --it->second.left;
    if (it->second.fault == CloudFault::Cancel) return CloudError{"cancelled", "cancelled"};
    return CloudError{"internal", it->second.message};
}

int CloudControl::Count(CloudCall kind) const {
    auto it = counts_.find(kind);
    return it == counts_.end() ? 0 : it->second;
}

int CloudControl::Count(CloudCall kind, const std::string& name) const {
    auto it = named_.find({kind, name});
    return it == named_.end() ? 0 : it->second;
}

}  // namespace sdk
