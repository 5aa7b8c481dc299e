#pragma once
// Local stand-in for the social network's event tracking: spent credits go to the journal under
// "social" as "spent_credits" {"value", "reason"}. Starts when first used.
#include <memory>

#include "sdk/analytics/ISocialAnalyticsBackend.h"
#include "sdk/analytics/LocalAnalyticsChannel.h"

namespace sdk {

class LocalSocialAnalytics : public ISocialAnalyticsBackend, public LocalAnalyticsChannel {
public:
    LocalSocialAnalytics() : LocalAnalyticsChannel("social") {}
    static std::shared_ptr<LocalSocialAnalytics> Shared();

    std::string Name() const override { return "social"; }
    void LogSpentCredits(double value, const std::string& reason) override;
};

}  // namespace sdk
