#include "sdk/attribution/LocalCostCenterConfig.h"

#include "engine/core/Engine.h"

namespace sdk {
namespace {

struct State {
    std::shared_ptr<LocalCostCenterConfig> local = std::make_shared<LocalCostCenterConfig>();
    std::shared_ptr<ICostCenterConfig> installed;
};

State& S() {
    static State s;
    static bool registered = [] {
        engine::Engine::RegisterReset([] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return s;
}

}  // namespace

ICostCenterConfig& ICostCenterConfig::Current() {
    if (S().installed) return *S().installed;
    return *S().local;
}

void ICostCenterConfig::Install(std::shared_ptr<ICostCenterConfig> service) {
    S().installed = std::move(service);
}

LocalCostCenterConfig& LocalCostCenterConfig::Shared() { return *S().local; }

std::optional<ConfigValue> LocalCostCenterConfig::GetValue(const std::string& key) const {
    if (!available_) return std::nullopt;
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return ConfigValue(it->second, ValueSource::Remote);
}

}  // namespace sdk
