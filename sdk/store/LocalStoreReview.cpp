/*
 * Fixes each outcome when the call is made and delivers it through NextFrame, so changing the
 * answer afterwards affects later calls only.
 */
#include "sdk/store/LocalStoreReview.h"

#include "sdk/analytics/NextFrame.h"

namespace sdk {

void LocalStoreReview::RequestReviewFlow(
    std::function<void(std::optional<ReviewInfo>, std::string error)> done) {
    if (answer_ == Answer::Never) return;
    const bool fails = answer_ == Answer::RequestFails;
    NextFrame::Post([done, fails] {
        if (fails)
            done(std::nullopt, "review request failed");
        else
            done(ReviewInfo{"local-review"}, "");
    });
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& /*info*/,
                                        std::function<void(std::string error)> done) {
    // Counted at the call, before the outcome is delivered, so a launch that ends in an error
    // counts too.
    ++launched_;
    const bool fails = answer_ == Answer::LaunchFails;
    NextFrame::Post([done, fails] { done(fails ? "review flow failed" : ""); });
}

}  // namespace sdk
