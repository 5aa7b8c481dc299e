#pragma once
// The local cloud app: its dependency check answers after a chosen delay with a chosen status,
// or with the next of a scripted list of statuses; on demand, starting the check throws.
// State lives for one engine.
#include <deque>
#include <stdexcept>

#include "sdk/cloud/ICloudApp.h"

namespace sdk {

class LocalCloudApp : public ICloudApp {
public:
    static LocalCloudApp& Shared();

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    bool HasDefaultApp() const override { return hasApp_; }
    // A deployment setting: TESSERA_CLOUD_PROJECT_ID, else "tessera-local".
    std::string ProjectId() const override;

    // What the next checks answer, and after how many real seconds.
    void SetOutcome(DependencyStatus status, double delaySeconds);
    // The next checks answer these in turn, then the outcome above.
    void Script(std::deque<DependencyStatus> statuses) { script_ = std::move(statuses); }
    // The next n checks throw when started.
    void ThrowNext(int n) { throws_ = n; }
    int checkCount() const { return checks_; }

private:
    DependencyStatus status_ = DependencyStatus::Available;
    double delay_ = 0;
    bool hasApp_ = false;
    int checks_ = 0;
    int throws_ = 0;
    std::deque<DependencyStatus> script_;
};

}  // namespace sdk
