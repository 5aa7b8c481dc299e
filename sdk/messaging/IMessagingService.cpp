/*
 * Forwards the interface's static access points to a service slot whose type names the local
 * service, so callers need only the interface.
 */
#include "sdk/messaging/IMessagingService.h"

#include "sdk/cloud/ServiceSlot.h"
#include "sdk/messaging/LocalMessagingService.h"

namespace sdk {
namespace {
// The slot LocalMessagingService::Shared reads too.
using Slot = ServiceSlot<IMessagingService, LocalMessagingService>;
}  // namespace

IMessagingService& IMessagingService::Current() { return Slot::Current(); }

void IMessagingService::Install(std::shared_ptr<IMessagingService> service) {
    Slot::Install(std::move(service));
}

}  // namespace sdk
