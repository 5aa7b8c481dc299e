#pragma once
// The local cloud app: its dependency check answers after a chosen delay with a chosen status.
// State lives for one engine.
#include "sdk/cloud/ICloudApp.h"

namespace sdk {

class LocalCloudApp : public ICloudApp {
public:
    static LocalCloudApp& Shared();

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    bool HasDefaultApp() const override { return hasApp_; }

    // What the next checks answer, and after how many real seconds.
    void SetOutcome(DependencyStatus status, double delaySeconds);
    int checkCount() const { return checks_; }

private:
    DependencyStatus status_ = DependencyStatus::Available;
    double delay_ = 0;
    bool hasApp_ = false;
    int checks_ = 0;
};

}  // namespace sdk
