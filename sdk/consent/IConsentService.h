#pragma once
// The user-consent platform: an update of the consent information, then the consent form when
// the user's region requires one. Answers arrive later through the callbacks (see Deferred); an
// empty error text means success.
#include <functional>
#include <memory>
#include <string>

namespace sdk {

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void RequestInfoUpdate(std::function<void(std::string error)> done) = 0;
    // Shows the form when the updated information requires it; else answers at once (later).
    virtual void LoadAndShowFormIfRequired(std::function<void(std::string error)> done) = 0;
    virtual bool IsFormRequired() const = 0;
    virtual bool CanRequestAds() const = 0;

    static IConsentService& Current();
    static void Install(std::shared_ptr<IConsentService> service);
};

}  // namespace sdk
