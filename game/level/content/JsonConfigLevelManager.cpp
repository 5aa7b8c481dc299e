#include "game/level/content/JsonConfigLevelManager.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

namespace {
struct Trees {
    std::shared_ptr<CustomLevel> customLevels;
    std::shared_ptr<CustomExtraObject> customExtras;
    bool customLoaded = false;
    std::shared_ptr<CustomLevel> defaultLevels;
    std::shared_ptr<CustomExtraObject> defaultExtras;
    bool defaultLoaded = false;
};
Trees& T() { return engine::PerEngine<Trees>(); }
}  // namespace

std::shared_ptr<CustomLevel>& JsonConfigLevelManager::CustomLevelData = T().customLevels;
std::shared_ptr<CustomExtraObject>& JsonConfigLevelManager::CustomExtraObjectData =
    T().customExtras;
bool& JsonConfigLevelManager::CustomDataLoaded = T().customLoaded;
std::shared_ptr<CustomLevel>& JsonConfigLevelManager::DefaultLevelData = T().defaultLevels;
std::shared_ptr<CustomExtraObject>& JsonConfigLevelManager::DefaultExtraObjectData =
    T().defaultExtras;
bool& JsonConfigLevelManager::DefaultDataLoaded = T().defaultLoaded;

bool JsonConfigLevelManager::ParseTrees(const std::string& text, const char* source,
                                        std::shared_ptr<CustomLevel>& levels,
                                        std::shared_ptr<CustomExtraObject>& extras) {
    levels.reset();
    extras.reset();
    if (text.empty()) return false;
    auto root = engine::ParseUntrusted<nlohmann::ordered_json>(text);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("JsonConfigLevelManager - ", source, " is not a JSON object; ignored");
        return false;
    }
    if (root.contains(CustomLevel::RootCustomLevelKey))
        levels = CustomLevel::CreateCustomLevelFromJson(CustomLevel::RootCustomLevelKey,
                                                        root[CustomLevel::RootCustomLevelKey]);
    if (root.contains(CustomExtraObject::RootCustomExtraObjectKey))
        extras = CustomExtraObject::CreateCustomExtraObjectFromJson(
            CustomExtraObject::RootCustomExtraObjectKey,
            root[CustomExtraObject::RootCustomExtraObjectKey]);
    return true;
}

void JsonConfigLevelManager::LoadCustomData() {
    if (CustomDataLoaded) return;
    CustomDataLoaded = true;
    ParseTrees(FirebaseRemoteConfigMgr::customLevel, "CustomLevel", CustomLevelData,
               CustomExtraObjectData);
}

void JsonConfigLevelManager::LoadDefaultData() {
    if (DefaultDataLoaded) return;
    DefaultDataLoaded = true;
    auto asset = engine::Resources::Load<engine::TextAsset>(DefaultLevelDataFilePath);
    if (!asset) {
        engine::Log::Error("JsonConfigLevelManager - ", DefaultLevelDataFilePath, " not found");
        return;
    }
    ParseTrees(std::string(asset->text()), DefaultLevelDataFilePath, DefaultLevelData,
               DefaultExtraObjectData);
}

int JsonConfigLevelManager::GetObjectCountByLevel(int level) {
    if (level == 0) return 6;
    LoadCustomData();
    if (CustomLevelData) {
        int count = CustomLevelData->GetObjectCountByLevel(level + 1);
        if (count > 0) return count;
    }
    int count = GetObjectCountDefalutByLevel(level);
    return count > 0 ? count : 48;
}

int JsonConfigLevelManager::GetObjectCountDefalutByLevel(int level) {
    LoadDefaultData();
    return DefaultLevelData ? DefaultLevelData->GetObjectCountByLevel(level + 1) : -1;
}

float JsonConfigLevelManager::GetTimeByLevel(int level) {
    if (level == 0) return 10000.0f;
    LoadCustomData();
    if (CustomLevelData) {
        int time = CustomLevelData->GetTimeByLevel(level + 1);
        if (time > 0) return static_cast<float>(time);
    }
    return GetTimeDefaultByLevel(level);
}

float JsonConfigLevelManager::GetTimeDefaultByLevel(int level) {
    LoadDefaultData();
    if (!DefaultLevelData) return 600.0f;
    int time = DefaultLevelData->GetTimeByLevel(level + 1);
    return time >= 1 ? static_cast<float>(time) : 600.0f;
}

ExtraObjectShares JsonConfigLevelManager::GetExtraObjectTypeByLevel(int level) {
    if (level == 0) return {};
    LoadCustomData();
    // A remote tree answers even when its answer is empty: that switches extras off.
    if (CustomExtraObjectData) return CustomExtraObjectData->GetExtraObjectTypesByLevel(level + 1);
    return GetExtraObjectTypeDefaultByLevel(level);
}

ExtraObjectShares JsonConfigLevelManager::GetExtraObjectTypeDefaultByLevel(int level) {
    LoadDefaultData();
    if (!DefaultExtraObjectData) return {};
    return DefaultExtraObjectData->GetExtraObjectTypesByLevel(level + 1);
}
