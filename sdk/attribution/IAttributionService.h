#pragma once
// The attribution service: once started it delivers the install's conversion data (campaign,
// media source ...) or a failure, later, through the callbacks (see Deferred).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sdk {

using ConversionData = std::map<std::string, std::string>;

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void Start(std::function<void(const ConversionData&)> onConversionData,
                       std::function<void(const std::string& error)> onConversionFail) = 0;
    virtual bool started() const = 0;

    static IAttributionService& Current();
    static void Install(std::shared_ptr<IAttributionService> service);
};

}  // namespace sdk
