/*
 * Routes the static access points of the cost-centre configuration to a service slot, so that
 * callers need only the interface and not the local class behind it.
 */
#include "sdk/attribution/ICostCenterConfig.h"

#include "sdk/attribution/LocalCostCenterConfig.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {
// The slot LocalCostCenterConfig::Shared reads too.
using Slot = ServiceSlot<ICostCenterConfig, LocalCostCenterConfig>;
}  // namespace

ICostCenterConfig& ICostCenterConfig::Current() { return Slot::Current(); }

void ICostCenterConfig::Install(std::shared_ptr<ICostCenterConfig> service) {
    Slot::Install(std::move(service));
}

}  // namespace sdk
