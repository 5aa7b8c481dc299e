#include "game/core/utils/Utility.h"

#include "engine/core/Files.h"
#include "engine/core/PerEngine.h"
#include "engine/platform/Device.h"

namespace AFramework {
namespace {
struct Cached {
    std::string udid;
    std::string savePath;
};
}  // namespace

std::string& Utility::sDeviceUDID = engine::PerEngine<Cached>().udid;
std::string& Utility::sSavePath = engine::PerEngine<Cached>().savePath;

const std::string& Utility::GetUDID() {
    if (sDeviceUDID.empty()) sDeviceUDID = engine::Device::UniqueIdentifier();
    return sDeviceUDID;
}

const std::string& Utility::GetSavePath() {
    if (sSavePath.empty()) sSavePath = engine::Files::DataFolder().string() + "/";
    return sSavePath;
}

}  // namespace AFramework
