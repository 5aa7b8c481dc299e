/*
 * Forwards the interface's static calls to a service slot typed on the interface and its local
 * implementation; no state is kept here.
 */
#include "sdk/ads/IAdMediation.h"

#include "sdk/ads/LocalAdMediation.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {
// The slot LocalAdMediation::Shared reads too.
using Slot = ServiceSlot<IAdMediation, LocalAdMediation>;
}  // namespace

IAdMediation& IAdMediation::Current() { return Slot::Current(); }

void IAdMediation::Install(std::shared_ptr<IAdMediation> service) {
    Slot::Install(std::move(service));
}

}  // namespace sdk
