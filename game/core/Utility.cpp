#include "game/core/Utility.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"

namespace AFramework {
namespace {
const bool kRegistered = [] {
    engine::Engine::RegisterReset([] {
        Utility::sDeviceUDID.clear();
        Utility::sSavePath.clear();
    });
    return true;
}();
}  // namespace

const std::string& Utility::GetUDID() {
    if (sDeviceUDID.empty()) sDeviceUDID = engine::Device::UniqueIdentifier();
    return sDeviceUDID;
}

const std::string& Utility::GetSavePath() {
    if (sSavePath.empty()) sSavePath = engine::Files::DataFolder().string() + "/";
    return sSavePath;
}

}  // namespace AFramework
