#pragma once
// The app store's in-app review: a request that yields review information or an error, and a
// launch of the review flow with that information that completes with or without an error.
#include <functional>
#include <optional>
#include <string>

namespace sdk {

struct ReviewInfo {
    std::string token;
};

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    // done gets the information, or none and the error.
    virtual void RequestReviewFlow(
        std::function<void(std::optional<ReviewInfo>, std::string error)> done) = 0;
    // done gets an empty error when the flow completed.
    virtual void LaunchReviewFlow(const ReviewInfo& info,
                                  std::function<void(std::string error)> done) = 0;
};

}  // namespace sdk
