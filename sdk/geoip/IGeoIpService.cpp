#include "sdk/geoip/IGeoIpService.h"

#include "engine/core/PerEngine.h"
#include "sdk/geoip/LocalGeoIpService.h"

namespace sdk {
namespace {

// The service callers reach; empty until first asked for or replaced, and again with every
// engine.
struct State {
    std::shared_ptr<IGeoIpService> current;
};

State& S() { return engine::PerEngine<State>(); }

}  // namespace

IGeoIpService& IGeoIpService::Current() {
    if (!S().current) S().current = LocalGeoIpService::Shared();
    return *S().current;
}

void IGeoIpService::SetCurrent(std::shared_ptr<IGeoIpService> service) {
    S().current = std::move(service);
}

}  // namespace sdk
