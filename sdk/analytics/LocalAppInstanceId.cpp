#include "sdk/analytics/LocalAppInstanceId.h"

#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "sdk/analytics/NextFrame.h"

namespace sdk {

namespace {
constexpr const char* kKey = "LocalAnalytics.AppInstanceId";
}

std::string LocalAppInstanceId::InstallId() {
    std::string id = engine::PlayerPrefs::GetString(kKey, "");
    if (!id.empty()) return id;
    // A generator of its own, so that fetching the id moves no game draw: seeded from the device
    // and the moment of the first fetch, which a scripted run fixes.
    uint64_t seed = static_cast<uint64_t>(engine::DateTime::UtcNow().Ticks());
    for (char c : engine::Device::UniqueIdentifier())
        seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    engine::Random random(seed);
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx",
                  static_cast<unsigned long long>(random.NextU64()),
                  static_cast<unsigned long long>(random.NextU64()));
    id = buf;
    engine::PlayerPrefs::SetString(kKey, id);
    engine::PlayerPrefs::Save();
    return id;
}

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
            done(InstallId(), false, "");
    });
}

}  // namespace sdk
