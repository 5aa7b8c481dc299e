/*
 * Plays the consent flow from preset outcomes: a successful info update makes the form due if it
 * is required, and a successful form records consent. Answers go through Deferred, never straight
 * from the call.
 */
#include "sdk/consent/LocalConsentService.h"

#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using Slot = ServiceSlot<IConsentService, LocalConsentService>;

LocalConsentService& LocalConsentService::Shared() { return Slot::Shared(); }

void LocalConsentService::SetInfoUpdate(std::string error, double delaySeconds) {
    infoError_ = std::move(error);
    infoDelay_ = delaySeconds;
}

void LocalConsentService::SetFormOutcome(std::string error, double delaySeconds) {
    formError_ = std::move(error);
    formDelay_ = delaySeconds;
}

void LocalConsentService::RequestInfoUpdate(std::function<void(std::string error)> done) {
    // Copied now, so a later SetInfoUpdate does not alter an answer already on its way.
    const std::string error = infoError_;
    Deferred::Post(infoDelay_, [this, error, done = std::move(done)] {
        if (error.empty()) updated_ = true;
        if (done) done(error);
    });
}

void LocalConsentService::LoadAndShowFormIfRequired(std::function<void(std::string error)> done) {
    const bool show = IsFormRequired();
    const std::string error = show ? formError_ : std::string();
    if (show) ++formShows_;
    Deferred::Post(show ? formDelay_ : 0, [this, show, error, done = std::move(done)] {
        // State changes before done runs, so the callback already sees the new IsFormRequired and
        // CanRequestAds.
        if (show && error.empty()) consented_ = true;
        if (done) done(error);
    });
}

}  // namespace sdk
