#include "game/level/content/PathSmartLoadingObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "game/core/pool/GPoolManager.h"

namespace {
struct LoadedObjects {
    std::map<std::string, std::shared_ptr<engine::Prefab>> objects;
};
}  // namespace

std::map<std::string, std::shared_ptr<engine::Prefab>>& PathSmartLoadingObject::AllLoadedObjects() {
    return engine::PerEngine<LoadedObjects>().objects;
}

std::shared_ptr<engine::Prefab> PathSmartLoadingObject::LoadObject(const std::string& path) {
    auto& objects = AllLoadedObjects();
    auto it = objects.find(path);
    if (it != objects.end()) return it->second;
    auto tmpl = engine::Resources::Load<engine::Prefab>(path);
    if (!tmpl) return nullptr;  // nothing kept: a template registered later is still found
    engine::Log::Info("PathSmartLoadingObject: ", path, " - object ", tmpl->name(),
                      " has been added to AllLoadedObjects");
    objects.emplace(path, tmpl);
    return tmpl;
}

bool PathSmartLoadingObject::HasPathExist(const std::string& path) {
    return AllLoadedObjects().count(path) > 0;
}

std::shared_ptr<engine::Prefab> PathSmartLoadingObject::GetObject() {
    if (!_loadedObject) _loadedObject = LoadObject(objectPath);
    return _loadedObject;
}

bool PathSmartLoadingObject::NeedToPreload() {
    if (_loadedObject) return false;
    if (!HasPathExist(objectPath)) return true;
    GetObject();
    return false;
}
