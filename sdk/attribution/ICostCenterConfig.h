#pragma once
// The attribution vendor's cost-centre configuration: a second source of a few remote values.
// A key it does not hold reads as none.
#include <memory>
#include <optional>
#include <string>

#include "sdk/remoteconfig/ConfigValue.h"

namespace sdk {

class ICostCenterConfig {
public:
    virtual ~ICostCenterConfig() = default;
    // The configuration object exists (the vendor answered at least once).
    virtual bool Exists() const = 0;
    virtual std::optional<ConfigValue> GetValue(const std::string& key) const = 0;

    static ICostCenterConfig& Current();
    static void Install(std::shared_ptr<ICostCenterConfig> service);
};

}  // namespace sdk
