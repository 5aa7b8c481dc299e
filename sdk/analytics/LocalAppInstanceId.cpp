#include "sdk/analytics/LocalAppInstanceId.h"

#include "engine/platform/Device.h"
#include "sdk/analytics/NextFrame.h"

namespace sdk {

void LocalAppInstanceId::GetAppInstanceId(
    std::function<void(std::string id, bool cancelled, std::string error)> done) {
    ++requests_;
    if (answer_ == Answer::Never) return;
    const Answer answer = answer_;
    NextFrame::Post([done, answer] {
        if (answer == Answer::Cancelled)
            done("", true, "");
        else if (answer == Answer::Error)
            done("", false, "instance id unavailable");
        else
            done(engine::Device::UniqueIdentifier().substr(0, 16), false, "");
    });
}

}  // namespace sdk
