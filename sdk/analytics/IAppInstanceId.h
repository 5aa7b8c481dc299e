#pragma once
// The analytics service's app-instance id, asked for asynchronously: done gets the id, or a
// cancelled flag, or an error text.
#include <functional>
#include <string>

namespace sdk {

class IAppInstanceId {
public:
    virtual ~IAppInstanceId() = default;
    virtual void GetAppInstanceId(
        std::function<void(std::string id, bool cancelled, std::string error)> done) = 0;
};

}  // namespace sdk
