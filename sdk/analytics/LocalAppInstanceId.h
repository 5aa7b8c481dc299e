#pragma once
// Local stand-in for the app-instance id: answers in a later frame with an id made from the
// device's identifier; fails, is cancelled or never answers on demand.
#include "sdk/analytics/IAppInstanceId.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {

class LocalAppInstanceId : public IAppInstanceId {
public:
    enum class Answer { Id, Cancelled, Error, Never };

    void GetAppInstanceId(
        std::function<void(std::string id, bool cancelled, std::string error)> done) override;
    void SetAnswer(Answer answer) { answer_ = answer; }
    int Requests() const { return requests_; }

private:
    Answer answer_ = Answer::Id;
    int requests_ = 0;
};

using AppInstanceId = ServiceSlot<IAppInstanceId, LocalAppInstanceId>;

}  // namespace sdk
