#pragma once
// Local stand-in for the in-app review: answers in a later frame, fails or never answers on
// demand, and counts the flows launched.
#include "sdk/cloud/ServiceSlot.h"
#include "sdk/store/IStoreReview.h"

namespace sdk {

class LocalStoreReview : public IStoreReview {
public:
    enum class Answer { Complete, RequestFails, LaunchFails, Never };

    void RequestReviewFlow(
        std::function<void(std::optional<ReviewInfo>, std::string error)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info,
                          std::function<void(std::string error)> done) override;

    void SetAnswer(Answer answer) { answer_ = answer; }
    int Launched() const { return launched_; }

private:
    Answer answer_ = Answer::Complete;
    int launched_ = 0;
};

using StoreReview = ServiceSlot<IStoreReview, LocalStoreReview>;

}  // namespace sdk
