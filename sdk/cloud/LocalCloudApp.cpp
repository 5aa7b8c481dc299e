/*
 * Answers dependency checks from settable state: a check picks its status when it starts and
 * delivers it later through Deferred, and an Available answer is what turns HasDefaultApp true.
 */
#include "sdk/cloud/LocalCloudApp.h"

#include <cstdlib>

#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using Slot = ServiceSlot<ICloudApp, LocalCloudApp>;

LocalCloudApp& LocalCloudApp::Shared() { return Slot::Shared(); }

std::string LocalCloudApp::ProjectId() const {
    const char* v = std::getenv("TESSERA_CLOUD_PROJECT_ID");
    // A variable that is set but empty counts as unset.
    return v && *v ? std::string(v) : std::string("tessera-local");
}

void LocalCloudApp::SetOutcome(DependencyStatus status, double delaySeconds) {
    status_ = status;
    delay_ = delaySeconds;
}

void LocalCloudApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Counted ahead of the throw, so checkCount includes checks that failed to start.
    ++checks_;
    if (throws_ > 0) {
        --throws_;
        throw std::runtime_error("the dependency check could not start");
    }
    // Fixed at the start of the check, so a SetOutcome during the delay does not alter this
    // answer. A check that throws uses up no scripted status.
    DependencyStatus status = status_;
    if (!script_.empty()) {
        status = script_.front();
        script_.pop_front();
    }
    // The app object belongs to the service state, which dies with the engine; the answer is
    // dropped with it.
    Deferred::Post(delay_, [this, status, done = std::move(done)] {
        // Set before done runs, so the callback already sees HasDefaultApp as true.
        if (status == DependencyStatus::Available) hasApp_ = true;
        if (done) done(status);
    });
}

}  // namespace sdk
