#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/data/BasketStart.h"
#include "game/level/content/ObjectData.h"

namespace {

MiniBoosterTypeExtensions::ObjectDataPtr MakeKind(const char* id) {
    auto data = std::make_shared<DataTable::ObjectData>();
    data->PackID = MiniBoosterTypeExtensions::kPackID;
    data->ID = id;
    return data;
}

}  // namespace

MiniBoosterTypeExtensions::ObjectDataPtr MiniBoosterTypeExtensions::MiniClockObjectData() {
    static const ObjectDataPtr data = MakeKind("MiniClock");
    return data;
}

MiniBoosterTypeExtensions::ObjectDataPtr MiniBoosterTypeExtensions::MiniLightingObjectData() {
    static const ObjectDataPtr data = MakeKind("MiniLighting");
    return data;
}

MiniBoosterTypeExtensions::ObjectDataPtr MiniBoosterTypeExtensions::GetObjectData(
    MiniBoosterType type) {
    switch (type) {
        case MiniBoosterType::MiniClock: return MiniClockObjectData();
        case MiniBoosterType::MiniLighting: return MiniLightingObjectData();
        default: return nullptr;
    }
}

MiniBoosterTypeExtensions::ObjectDataPtr MiniBoosterTypeExtensions::CheckMiniBoosterObjectData(
    const std::string& uniqueID) {
    if (uniqueID.find(kPackID) == std::string::npos) return nullptr;
    if (uniqueID.find("MiniClock") != std::string::npos) return MiniClockObjectData();
    if (uniqueID.find("MiniLighting") != std::string::npos) return MiniLightingObjectData();
    return nullptr;
}

std::string MiniBoosterTypeExtensions::ToStringForSave(MiniBoosterType type) {
    switch (type) {
        case MiniBoosterType::MiniClock: return "MiniClock";
        case MiniBoosterType::MiniLighting: return "MiniLighting";
        default: return {};
    }
}

MiniBoosterType MiniBoosterTypeExtensions::ConvertStringToMiniBoosterType(const std::string& text) {
    if (text == "MiniClock") return MiniBoosterType::MiniClock;
    if (text == "MiniLighting") return MiniBoosterType::MiniLighting;
    return MiniBoosterType::Nope;
}

std::string MiniBoosterTypeExtensions::ToStringForTutorial(MiniBoosterType type) {
    switch (type) {
        case MiniBoosterType::MiniClock:
            return "Collect <color=#E6D427>Mini-Clock</color> to extend <color=#E6D427>30 seconds</color>!";
        case MiniBoosterType::MiniLighting:
            return "Gather <color=#E6D427>Mini-Lighting</color> to clear <color=#E6D427>3 tiles</color>!";
        default: return {};
    }
}

std::string MiniBoosterTypeExtensions::PrefKey(MiniBoosterType type) {
    switch (type) {
        case MiniBoosterType::MiniClock: return "miniClock";
        case MiniBoosterType::MiniLighting: return "miniLighting";
        default: return "non";
    }
}

bool MiniBoosterTypeExtensions::CheckDidShowTut(MiniBoosterType type) {
    return engine::PlayerPrefs::GetInt("didShowTut" + PrefKey(type), 0) == 1;
}

void MiniBoosterTypeExtensions::DidShowTut(MiniBoosterType type) {
    engine::PlayerPrefs::SetInt("didShowTut" + PrefKey(type), 1);
}

bool MiniBoosterTypeExtensions::CheckDidShowTutPalvineBurst() {
    return engine::PlayerPrefs::GetInt("didShowTutpalvineBurst", 0) == 1;
}

void MiniBoosterTypeExtensions::DidShowTutPalvineBurst() {
    engine::PlayerPrefs::SetInt("didShowTutpalvineBurst", 1);
}

// One rule for the whole game: the won-level count asks it too.
int MiniBoosterTypeExtensions::RequiredLevelPalvineBurst() { return BasketStart::RequiredLevel(); }

int MiniBoosterTypeExtensions::RequiredLevel(MiniBoosterType type) {
    if (type == MiniBoosterType::MiniLighting) {
        const int level = RequiredLevelPalvineBurst() - 2;
        engine::Log::Info("MiniBoosterType.MiniLighting RequiredLevel: ", level);
        return level;
    }
    if (type == MiniBoosterType::MiniClock) {
        const int level = RequiredLevelPalvineBurst() - 1;
        engine::Log::Info("MiniBoosterType.MiniClock RequiredLevel: ", level);
        return level;
    }
    return 0;
}
