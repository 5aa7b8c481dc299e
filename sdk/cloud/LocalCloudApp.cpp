#include "sdk/cloud/LocalCloudApp.h"

#include "engine/core/Engine.h"
#include "sdk/cloud/Deferred.h"

namespace sdk {
namespace {

struct State {
    std::shared_ptr<LocalCloudApp> local = std::make_shared<LocalCloudApp>();
    std::shared_ptr<ICloudApp> installed;
};

State& S() {
    static State s;
    static bool registered = [] {
        engine::Engine::RegisterReset([] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return s;
}

}  // namespace

ICloudApp& ICloudApp::Current() {
    if (S().installed) return *S().installed;
    return *S().local;
}

void ICloudApp::Install(std::shared_ptr<ICloudApp> app) { S().installed = std::move(app); }

LocalCloudApp& LocalCloudApp::Shared() { return *S().local; }

void LocalCloudApp::SetOutcome(DependencyStatus status, double delaySeconds) {
    status_ = status;
    delay_ = delaySeconds;
}

void LocalCloudApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++checks_;
    const DependencyStatus status = status_;
    // The app object belongs to the service state, which dies with the engine; the answer is
    // dropped with it.
    Deferred::Post(delay_, [this, status, done = std::move(done)] {
        if (status == DependencyStatus::Available) hasApp_ = true;
        if (done) done(status);
    });
}

}  // namespace sdk
