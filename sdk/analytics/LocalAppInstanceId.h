#pragma once
// Local stand-in for the app-instance id: answers in a later frame with the installation's id,
// 32 lower-case hex characters made once from the device and the time and kept in the settings
// store under "LocalAnalytics.AppInstanceId" (a new one after the stored settings are cleared);
// fails, is cancelled or never answers on demand.
#include <string>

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
    // The installation's id, made and stored (and the store flushed) on first need.
    static std::string InstallId();

private:
    Answer answer_ = Answer::Id;
    int requests_ = 0;
};

using AppInstanceId = ServiceSlot<IAppInstanceId, LocalAppInstanceId>;

}  // namespace sdk
