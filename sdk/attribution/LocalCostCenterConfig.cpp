/*
 * Answers lookups from an in-memory map and marks each value found as remote, as if the vendor had
 * sent it.
 */
#include "sdk/attribution/LocalCostCenterConfig.h"

#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using Slot = ServiceSlot<ICostCenterConfig, LocalCostCenterConfig>;

LocalCostCenterConfig& LocalCostCenterConfig::Shared() { return Slot::Shared(); }

std::optional<ConfigValue> LocalCostCenterConfig::GetValue(const std::string& key) const {
    // Values set earlier stay in the map and can be read once it is available.
    if (!available_) return std::nullopt;
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return ConfigValue(it->second, ValueSource::Remote);
}

}  // namespace sdk
