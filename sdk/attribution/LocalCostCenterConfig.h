#pragma once
// The local cost-centre configuration: values set by tests; it exists once made available.
#include <map>

#include "sdk/attribution/ICostCenterConfig.h"

namespace sdk {

class LocalCostCenterConfig : public ICostCenterConfig {
public:
    static LocalCostCenterConfig& Shared();

    bool Exists() const override { return available_; }
    std::optional<ConfigValue> GetValue(const std::string& key) const override;

    void SetAvailable(bool available) { available_ = available; }
    void SetValue(const std::string& key, std::string text) { values_[key] = std::move(text); }

private:
    std::map<std::string, std::string> values_;
    bool available_ = false;
};

}  // namespace sdk
