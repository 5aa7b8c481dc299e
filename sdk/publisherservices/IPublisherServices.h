#pragma once
// The ad publisher-services integration that takes the remote-configuration defaults as its own
// before the remote fetch (the integration itself is outside this system).
#include <map>
#include <memory>
#include <string>

namespace sdk {

class IPublisherServices {
public:
    virtual ~IPublisherServices() = default;
    // May throw when the integration refuses them.
    virtual void SetRemoteConfigDefaults(const std::map<std::string, std::string>& defaults) = 0;

    // The integration of this process (the local one unless replaced); reset with every engine.
    static IPublisherServices& Current();
    static void SetCurrent(std::shared_ptr<IPublisherServices> service);
};

}  // namespace sdk
