/*
 * Logs spent credits through the common channel, which the first call starts by itself. After a
 * failed start no further start is tried, and Deliver drops the events.
 */
#include "sdk/analytics/LocalSocialAnalytics.h"

#include "engine/core/Engine.h"

namespace sdk {

std::shared_ptr<LocalSocialAnalytics> LocalSocialAnalytics::Shared() {
    static std::shared_ptr<LocalSocialAnalytics> instance;
    static bool registered = [] {
        engine::Engine::RegisterReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<LocalSocialAnalytics>();
    return instance;
}

void LocalSocialAnalytics::LogSpentCredits(double value, const std::string& reason) {
    // The social SDK sets itself up on first use.
    if (!IsStarted() && !HasFailed()) StartChannel(nullptr);
    // The start answers in a later frame, so the first event waits in the channel's queue.
    Deliver("spent_credits", {{"value", value}, {"reason", reason}});
}

}  // namespace sdk
