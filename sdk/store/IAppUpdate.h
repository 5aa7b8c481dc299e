#pragma once
// The app store's in-app update service: whether the store holds a newer version of this app.
#include <functional>

namespace sdk {

// The store's update availability values.
enum class UpdateAvailability {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    InProgress = 3
};

class IAppUpdate {
public:
    virtual ~IAppUpdate() = default;
    // done gets whether the request succeeded and the availability it reported.
    virtual void GetAppUpdateInfo(
        std::function<void(bool ok, UpdateAvailability availability)> done) = 0;
};

}  // namespace sdk
