#include "game/level/content/ObjectLoader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/PackSmartLoadingObject.h"

using DataTable::ObjectDataList;
using DataTable::ObjectDataPtr;

namespace {

DataTable::ObjectDataModel& Model() {
    return DataTable::LocalModelManager::Instance().ObjectDataModel();
}

bool SameRecord(const ObjectDataList& list, const ObjectDataPtr& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

ObjectLoader::ResourceCacheMap& ObjectLoader::resourceCache() {
    // Cached templates belong to one engine's resources.
    struct Cache {
        ResourceCacheMap map;
    };
    return engine::PerEngine<Cache>().map;
}

void ObjectLoader::Awake() { SetInstance(this); }

void ObjectLoader::InitTemplate() { UpdateTemplatesAndTempTemplates(); }

void ObjectLoader::UpdateTemplatesAndTempTemplates() {
    _templates.clear();
    _newTemplates.clear();
    _tempTemplates.clear();
    _newTempTemplates.clear();

    const std::string tutorialFolder = std::string("Packs/") + kTutorialPack;
    UpdateTemplates(kTutorialPack,
                    static_cast<int>(PackSmartLoadingObject::LoadPack(tutorialFolder).size()));

    const auto& packs = NewPackController::PackDetails();
    const int rows = static_cast<int>(packs.size());
    int a = NewPackController::GetTotalPackUnlocked();
    for (int i = 0; i < a - 1 && i < rows; ++i)
        UpdateTemplates(packs[static_cast<size_t>(i)].first, packs[static_cast<size_t>(i)].second);

    a = NewPackController::GetTotalPackUnlocked();
    const int b = NewPackController::GetTotalObjectUnlocked();
    if (a > rows) {
        engine::Log::Error("ObjectLoader OutOfNewPackController");
    } else if (a == rows && b > 0) {
        engine::Log::Error("ObjectLoader OutOfNewPackController2");
    } else if (a >= 1 && b == 0) {
        const auto& row = packs[static_cast<size_t>(a - 1)];
        UpDateTempTemplates(row.first, row.second);
    } else if (b > 0) {
        // After a relaunch in the middle of a pack the last completed pack must stay in play,
        // as it does in a running game: pending, with only the new pack's handles.
        if (a >= 1) {
            const auto& done = packs[static_cast<size_t>(a - 1)];
            UpDateTempTemplates(done.first, done.second);
            RemoveLastTempTemplates(done.second);
        }
        for (int j = 0; j < b; ++j) AddTempTemplates(packs[static_cast<size_t>(a)].first, j);
    }
    PreSpawnTemplates();
}

void ObjectLoader::UpdateTemplates(const std::string& packName, int count) {
    const std::string folder = "Packs/" + packName;
    for (int i = 0; i < count; ++i) {
        _templates.push_back(std::make_shared<PackSmartLoadingObject>(folder, i));
        engine::Log::Info("ObjectLoader UpdateTemplates add ", folder,
                          " _templates: ", _templates.size());
    }
    for (const auto& o : Model().GetObjectsByPackedName(packName, count)) {
        if (SameRecord(_newTemplates, o)) continue;
        _newTemplates.push_back(o);
        engine::Log::Info("ObjectLoader UpdateTemplates add ", packName,
                          " _newTemplates: ", _newTemplates.size());
    }
}

void ObjectLoader::UpDateTempTemplates(const std::string& packName, int count) {
    engine::Log::Info("ObjectLoader UpDateTempTemplates before _templates: ", _templates.size());
    _templates.insert(_templates.end(), _tempTemplates.begin(), _tempTemplates.end());
    _tempTemplates.clear();
    _newTemplates.insert(_newTemplates.end(), _newTempTemplates.begin(), _newTempTemplates.end());
    _newTempTemplates.clear();
    engine::Log::Info("ObjectLoader UpDateTempTemplates after _templates: ", _templates.size());

    const std::string folder = "Packs/" + packName;
    for (int i = 0; i < count; ++i) {
        _tempTemplates.push_back(std::make_shared<PackSmartLoadingObject>(folder, i));
        engine::Log::Info("ObjectLoader UpDateTempTemplates add ", folder,
                          " _tempTemplates: ", _tempTemplates.size());
    }
    for (const auto& o : Model().GetObjectsByPackedName(packName, count)) {
        _newTempTemplates.push_back(o);
        engine::Log::Info("ObjectLoader UpDateTempTemplates add ", packName,
                          " _newTempTemplates: ", _newTempTemplates.size());
    }
}

void ObjectLoader::AddTempTemplates(const std::string& packName, int objectIndex) {
    const std::string folder = "Packs/" + packName;
    _tempTemplates.push_back(std::make_shared<PackSmartLoadingObject>(folder, objectIndex));
    engine::Log::Info("ObjectLoader AddTempTemplates add ", folder,
                      " _tempTemplates: ", _tempTemplates.size());
    auto types = Model().GetObjectsByPackedName(packName, objectIndex + 1);
    if (objectIndex >= 0 && objectIndex < static_cast<int>(types.size())) {
        _newTempTemplates.push_back(types[static_cast<size_t>(objectIndex)]);
        engine::Log::Info("ObjectLoader AddTempTemplates add ", packName,
                          " _newTempTemplates: ", _newTempTemplates.size());
    }
}

void ObjectLoader::RemoveLastTempTemplates(int count) {
    for (int i = 0; i < count && !_tempTemplates.empty(); ++i) _tempTemplates.pop_back();
}

void ObjectLoader::CheckAndMergeTemplatesAndTempTemplates(bool) {
    if (_tempTemplates.empty()) return;
    // The level being played is the number of finished levels (zero-based).
    if (NewPackController::NeedPackObjectInLevel(GameData::GetCurrentLevel())) return;
    _templates.insert(_templates.end(), _tempTemplates.begin(), _tempTemplates.end());
    engine::Log::Info("CLEAR");
    _newTemplates.insert(_newTemplates.end(), _newTempTemplates.begin(), _newTempTemplates.end());
    _tempTemplates.clear();
    _newTempTemplates.clear();
}

ObjectLoader::SpawnResult ObjectLoader::SpawnNewGame(int index, int startIndex) {
    return SpawnByIndex(index, startIndex);
}

ObjectLoader::SpawnResult ObjectLoader::SpawnRestore(int index, int startIndex) {
    return SpawnByIndex(index, startIndex, true);
}

ObjectLoader::SpawnResult ObjectLoader::SpawnByIndex(int index, int startIndex, bool switchedOff) {
    const int p = static_cast<int>(_newTempTemplates.size());
    const int u = static_cast<int>(_newTemplates.size());
    engine::Log::Info("ObjectLoader Spawn _newTempTemplates: ", p, ", index: ", index,
                      ", startIndex: ", startIndex);
    const int s = startIndex + index;
    ObjectDataPtr type;
    if (p > 0 && index >= 0 && index < p) {
        type = _newTempTemplates[static_cast<size_t>(index)];
        engine::Log::Info("ObjectLoader Spawn pending ", type->UniqueID());
    } else if (u == 0) {
        engine::Log::Error("ObjectLoader Spawn: no unlocked tile type to spawn index ", index);
        return {nullptr, nullptr};
    } else {
        const int k = ((p == 0 ? s : s - p) % u + u) % u;
        type = _newTemplates[static_cast<size_t>(k)];
    }
    auto tmpl = LoadObjectTemplate(*type);
    GPoolManager* pool = GPoolManager::instance();
    engine::GameObject* go = !tmpl         ? nullptr
                             : switchedOff ? pool->SpawnSwitchedOff(GPoolManager::Template(tmpl))
                                           : pool->Spawn(GPoolManager::Template(tmpl));
    return {go, type};
}

std::shared_ptr<void> ObjectLoader::LoadRaw(engine::AssetKind kind, const std::string& path) {
    auto& cache = resourceCache();
    auto it = cache.find(path);
    if (it != cache.end()) {
        it->second.usageCount = _unusedLevelCountBeforeUnload;
        if (it->second.kind != kind) {
            engine::Log::Warning("ObjectLoader Load: ", path, " is cached as another asset type");
            return nullptr;
        }
        return it->second.resourceObject;
    }
    std::shared_ptr<void> res;
    switch (kind) {
        case engine::AssetKind::Text: res = engine::Resources::Load<engine::TextAsset>(path); break;
        case engine::AssetKind::Sprite: res = engine::Resources::Load<engine::Sprite>(path); break;
        case engine::AssetKind::AudioClip:
            res = engine::Resources::Load<engine::AudioClip>(path);
            break;
        case engine::AssetKind::Prefab: res = engine::Resources::Load<engine::Prefab>(path); break;
    }
    cache[path] = ResourceUsageCache{res, kind, _unusedLevelCountBeforeUnload};
    return res;
}

std::shared_ptr<engine::Prefab> ObjectLoader::LoadObjectTemplate(
    const DataTable::ObjectData& data) {
    return Load<engine::Prefab>(data.PathID());
}

std::vector<std::shared_ptr<engine::Prefab>> ObjectLoader::LoadObjectTemplates(
    const ObjectDataList& list) {
    std::vector<std::shared_ptr<engine::Prefab>> out;
    for (const auto& o : list) out.push_back(o ? LoadObjectTemplate(*o) : nullptr);
    return out;
}

void ObjectLoader::ReleaseObjectTemplate() {
    ObjectLoader* loader = instance();
    if (!loader) {
        engine::Log::Warning("ObjectLoader ReleaseObjectTemplate: no loader in the scene");
        return;
    }
    loader->StartRoutine(loader->IReleaseObjectTemplate());
}

engine::Routine ObjectLoader::IReleaseObjectTemplate() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : resourceCache())
        if (entry.usageCount <= 0) paths.push_back(path);
    bool removed = false;
    for (const auto& path : paths) {
        co_await engine::Wait::NextFrame();
        auto& cache = resourceCache();
        auto it = cache.find(path);
        // A template loaded again while this pass waited is in use: its pool must live.
        if (it == cache.end() || it->second.usageCount > 0) continue;
        if (it->second.kind == engine::AssetKind::Prefab && it->second.resourceObject) {
            GPoolManager::instance()->DestroyPool(GPoolManager::Template(
                std::static_pointer_cast<engine::Prefab>(it->second.resourceObject)));
        }
        cache.erase(it);
        removed = true;
        engine::Log::Info("Remove following id path: ", path);
    }
    for (auto& [path, entry] : resourceCache()) {
        (void)path;
        --entry.usageCount;
    }
    if (removed) engine::Resources::UnloadUnusedAssets();
}

bool ObjectLoader::NeedToPreLoadObject(const DataTable::ObjectData& data) {
    return resourceCache().count(data.PathID()) == 0;
}

void ObjectLoader::PreloadObject(int startIndex, int count) {
    const int u = static_cast<int>(_newTemplates.size());
    if (count < 1 || u == 0) return;
    ObjectDataList aside = std::move(_needToPreloadList);
    _needToPreloadList.clear();
    for (int i = 0; i < count; ++i) {
        const auto& o = _newTemplates[static_cast<size_t>((((startIndex % u) + u) % u + i) % u)];
        const bool queued = std::any_of(aside.begin(), aside.end(), [&](const ObjectDataPtr& q) {
            return q->UniqueID() == o->UniqueID();
        });
        if (queued) continue;
        if (NeedToPreLoadObject(*o)) _needToPreloadList.push_back(o);
    }
    _needToPreloadList.insert(_needToPreloadList.end(), aside.begin(), aside.end());
    if (aside.empty()) StartRoutine(IPreloadObject());
    engine::Log::Info("PreloadObject update list ", _needToPreloadList.size(),
                      ", resourceCacheCount: ", resourceCache().size());
}

engine::Routine ObjectLoader::IPreloadObject() {
    engine::Log::Info("PreloadObject start IPreloadObject");
    while (!_needToPreloadList.empty()) {
        if (_pausePreloadObject) co_await engine::Wait::NextFrame();
        if (_needToPreloadList.empty()) break;
        ObjectDataPtr item = _needToPreloadList.front();
        _needToPreloadList.erase(_needToPreloadList.begin());
        const bool need = NeedToPreLoadObject(*item);
        engine::Log::Info("PreloadObject preload ", item->UniqueID(),
                          ", NeedToPreLoadObject:", need ? "True" : "False");
        if (!need) continue;
        engine::Log::Info("PreloadObject preload ", item->UniqueID());
        auto tmpl = LoadObjectTemplate(*item);
        if (tmpl) {
            auto* pool = GPoolManager::instance();
            if (auto* go = pool->Spawn(GPoolManager::Template(tmpl))) {
                go->transform().SetPosition({0, -2, 0});
                pool->Despawn(go);
            }
        }
        for (int f = 0; f < _numberOfFramesToWait; ++f) co_await engine::Wait::NextFrame();
    }
}

void ObjectLoader::PreSpawnTemplates() {
    const int finished = GameData::GetCurrentLevel();
    if (finished <= 2) return;
    PreloadObject(GameData::GetCurrentStartIndex(),
                  JsonConfigLevelManager::GetObjectCountByLevel(finished + 1));
}

void ObjectLoader::SetFramesWaitPerObject(int frames) {
    _numberOfFramesToWait = frames < 2 ? 1 : std::min(frames, 20);
}

PathSmartLoadingObject& ObjectLoader::WcHandle(const std::string& path) {
    auto& slot = _wcTemplates[path];
    if (!slot) slot = std::make_unique<PathSmartLoadingObject>(path);
    return *slot;
}

engine::GameObject* ObjectLoader::SpawnRestoreWCObject(const std::string& path) {
    auto tmpl = WcHandle(path).GetObject();
    return tmpl ? GPoolManager::instance()->Spawn(GPoolManager::Template(tmpl)) : nullptr;
}

std::shared_ptr<engine::Prefab> ObjectLoader::GetLoadedGOFromPath(const std::string& path) {
    return WcHandle(path).GetObject();
}

engine::GameObject* ObjectLoader::SpawnExtraObject(ExtraObjectType type) {
    auto it = _extraObjects.find(type);
    if (it == _extraObjects.end()) {
        std::string path = "BaseExtraObject/";
        if (type == ExtraObjectType::HiddenObject)
            path += "HiddenObject";
        else if (type == ExtraObjectType::LinkedObject)
            path += "LinkedObject";
        it = _extraObjects.emplace(type, engine::Resources::Load<engine::Prefab>(path)).first;
    }
    if (!it->second) return nullptr;
    return GPoolManager::instance()->Spawn(GPoolManager::Template(it->second));
}

namespace {
ObjectDataList FilterById(const ObjectDataList& from, const ObjectDataList& candidates) {
    ObjectDataList out;
    for (const auto& o : from) {
        if (std::any_of(candidates.begin(), candidates.end(),
                        [&](const ObjectDataPtr& c) { return c->ID == o->ID; }))
            out.push_back(o);
    }
    return out;
}
}  // namespace

ObjectDataList ObjectLoader::GetUnPrioritizeObjectDataByTag(const DataTable::ObjectTag& tag) const {
    return FilterById(_newTemplates, Model().GetObjectsByEnum(tag, false));
}

ObjectDataList ObjectLoader::GetPrioritizeObjectDataByTag(const DataTable::ObjectTag& tag) const {
    return FilterById(_newTempTemplates, Model().GetObjectsByEnum(tag, false));
}
