#pragma once
// Local stand-in for the in-app update service: reports the availability it is given, in a
// later frame; fails or never answers on demand. Without a store it reports no update.
#include "sdk/cloud/ServiceSlot.h"
#include "sdk/store/IAppUpdate.h"

namespace sdk {

class LocalAppUpdate : public IAppUpdate {
public:
    enum class Answer { Report, Fail, Never };

    void GetAppUpdateInfo(
        std::function<void(bool ok, UpdateAvailability availability)> done) override;

    void SetAvailability(UpdateAvailability availability) { availability_ = availability; }
    void SetAnswer(Answer answer) { answer_ = answer; }

private:
    UpdateAvailability availability_ = UpdateAvailability::UpdateNotAvailable;
    Answer answer_ = Answer::Report;
};

using AppUpdate = ServiceSlot<IAppUpdate, LocalAppUpdate>;

}  // namespace sdk
