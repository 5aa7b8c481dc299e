/*
 * Hands both the lookup and the replacement of the consent service to one shared slot type,
 * keeping no state of its own here.
 */
#include "sdk/consent/IConsentService.h"

#include "sdk/cloud/ServiceSlot.h"
#include "sdk/consent/LocalConsentService.h"

namespace sdk {
namespace {
// The slot LocalConsentService::Shared reads too.
using Slot = ServiceSlot<IConsentService, LocalConsentService>;
}  // namespace

IConsentService& IConsentService::Current() { return Slot::Current(); }

void IConsentService::Install(std::shared_ptr<IConsentService> service) {
    Slot::Install(std::move(service));
}

}  // namespace sdk
