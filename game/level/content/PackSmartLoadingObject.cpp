#include "game/level/content/PackSmartLoadingObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "game/core/pool/GPoolManager.h"

namespace {
struct LoadedPacks {
    std::map<std::string, std::vector<std::shared_ptr<engine::Prefab>>> packs;
};
}  // namespace

std::map<std::string, std::vector<std::shared_ptr<engine::Prefab>>>&
PackSmartLoadingObject::AllLoadedPack() {
    // Templates are registered per engine, so a new engine must load them afresh.
    return engine::PerEngine<LoadedPacks>().packs;
}

const std::vector<std::shared_ptr<engine::Prefab>>& PackSmartLoadingObject::LoadPack(
    const std::string& folder) {
    auto& packs = AllLoadedPack();
    auto it = packs.find(folder);
    if (it != packs.end()) return it->second;
    auto list = engine::Resources::LoadAll<engine::Prefab>(folder);
    engine::Log::Info(
        engine::Text::Format("SmartLoadingObject: {0} - object {1} has been added to AllLoadedPack",
                             folder, list.size()));
    return packs.emplace(folder, std::move(list)).first->second;
}

bool PackSmartLoadingObject::HasPackExist(const std::string& folder) {
    return AllLoadedPack().count(folder) > 0;
}

std::shared_ptr<engine::Prefab> PackSmartLoadingObject::GetObject() {
    if (_loadedObject) return _loadedObject;
    const auto& pack = LoadPack(packPath);
    if (indexOfPack >= 0 && indexOfPack < static_cast<int>(pack.size()))
        _loadedObject = pack[static_cast<size_t>(indexOfPack)];
    return _loadedObject;
}

bool PackSmartLoadingObject::NeedToPreload() {
    if (_loadedObject) return false;
    if (!HasPackExist(packPath)) return true;
    GetObject();
    return false;
}
