/*
 * Takes the answer and availability as they stand at the request, so a setter called before the
 * posted frame does not alter that reply.
 */
#include "sdk/store/LocalAppUpdate.h"

#include "sdk/analytics/NextFrame.h"

namespace sdk {

void LocalAppUpdate::GetAppUpdateInfo(
    std::function<void(bool ok, UpdateAvailability availability)> done) {
    if (answer_ == Answer::Never) return;
    const bool ok = answer_ == Answer::Report;
    const UpdateAvailability availability = availability_;
    NextFrame::Post(
        [done, ok, availability] { done(ok, ok ? availability : UpdateAvailability::Unknown); });
}

}  // namespace sdk
