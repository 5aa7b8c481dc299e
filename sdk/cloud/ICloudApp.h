#pragma once
// The cloud backend's app object: a dependency check that, when it succeeds, creates the default
// app every cloud service hangs on. Answers arrive later through the callback (see Deferred).
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace sdk {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

class ICloudApp {
public:
    virtual ~ICloudApp() = default;
    // Checks (and fixes what it can of) the backend's dependencies. Available creates the default
    // app before the callback runs.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Checks only (by default the same check; Available creates the default app as well).
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) {
        CheckAndFixDependencies(std::move(done));
    }
    virtual bool HasDefaultApp() const = 0;
    // The backend project the app belongs to (from the app's options); empty when unknown.
    virtual std::string ProjectId() const { return {}; }

    // The service the game talks to: the local one unless another was installed.
    static ICloudApp& Current();
    static void Install(std::shared_ptr<ICloudApp> app);
};

}  // namespace sdk
