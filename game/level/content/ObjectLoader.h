#pragma once
// The tile object loader of the game scene: which tile types levels draw from (unlocked) and
// which they must show first (pending, recently unlocked), and the tile templates behind them.
// Templates load by path into a process-wide cache that forgets a template once three level
// spawns in a row did not use it; the coming level's templates are preloaded in the background.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/resources/Resources.h"
#include "game/core/base/Singleton.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"
#include "game/level/content/ObjectDataModel.h"
#include "game/level/content/PathSmartLoadingObject.h"
#include "game/level/content/SmartLoadingObject.h"
#include "game/level/content/SpecialPack.h"

class BaseExtraObject;

class ObjectLoader : public MonoSingleton<ObjectLoader> {
public:
    struct ResourceUsageCache {
        std::shared_ptr<void> resourceObject;  // none when the path held nothing
        engine::AssetKind kind = engine::AssetKind::Prefab;
        int usageCount = 0;
    };
    using ResourceCacheMap = std::map<std::string, ResourceUsageCache>;
    using Handles = std::vector<std::shared_ptr<SmartLoadingObject>>;
    // A spawned tile and its type; both empty when nothing could be spawned.
    using SpawnResult = std::pair<engine::GameObject*, DataTable::ObjectDataPtr>;

    static constexpr int _unusedLevelCountBeforeUnload = 3;
    static constexpr const char* kTutorialPack = "Pack00";

    void Awake() override;

    // Game scene start: rebuilds from the stored pack state.
    void InitTemplate();
    // Rebuilds both lists from the stored pack state, then queues the coming level's preload.
    void UpdateTemplatesAndTempTemplates();
    // A pack's first `count` types become unlocked (types already there are not added again).
    void UpdateTemplates(const std::string& packName, int count);
    // The pending types become unlocked, and the pack's first `count` types become pending.
    void UpDateTempTemplates(const std::string& packName, int count);
    // One type of a pack (by its position in ID order) becomes pending.
    void AddTempTemplates(const std::string& packName, int objectIndex);
    // Drops up to `count` pending handles from the end; the pending types stay.
    void RemoveLastTempTemplates(int count);
    // At a level start: the pending types join the unlocked ones unless the level still has to
    // show them. The argument has no effect.
    void CheckAndMergeTemplatesAndTempTemplates(bool unused = false);

    // The index-th tile kind of a level with the stored start index: pending types first, then
    // the unlocked ones in rotation.
    SpawnResult SpawnNewGame(int index, int startIndex);
    // Restored tiles come switched off: they are placed before InitStep2 switches them on.
    SpawnResult SpawnRestore(int index, int startIndex);

    static std::shared_ptr<engine::Prefab> LoadObjectTemplate(const DataTable::ObjectData& data);
    static std::vector<std::shared_ptr<engine::Prefab>> LoadObjectTemplates(
        const DataTable::ObjectDataList& list);
    // Through the usage-counted cache: every load gives the entry a fresh count of 3. A path
    // cached as another asset type yields none.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadRaw(engine::AssetKindOf<T>(), path));
    }
    // End of a board spawn: forgets, one per frame, the templates whose count ran out, and
    // counts every other entry down by one.
    static void ReleaseObjectTemplate();

    // Queues the templates of `count` unlocked types from the start index for preloading.
    void PreloadObject(int startIndex, int count);
    void PreSpawnTemplates();
    static bool NeedToPreLoadObject(const DataTable::ObjectData& data);

    void SetFramesWaitPerObject(int frames);
    void ResetFramesWaitPerObject() { _numberOfFramesToWait = 20; }
    void PausePreloadObject() { _pausePreloadObject = true; }
    void ContinuePreloadObject() { _pausePreloadObject = false; }
    int FramesWaitPerObject() const { return _numberOfFramesToWait; }

    // Weekly-challenge and butterfly templates by path.
    engine::GameObject* SpawnRestoreWCObject(const std::string& path);
    std::shared_ptr<engine::Prefab> GetLoadedGOFromPath(const std::string& path);

    // A spawned linked or hidden extra object ("BaseExtraObject/<type>"); none when its
    // template is missing or carries no BaseExtraObject. A template, so that the loader needs
    // no tile code: the extra object's class is complete where this is called.
    template <class Extra = BaseExtraObject>
    Extra* LoadExtraObject(ExtraObjectType type) {
        engine::GameObject* go = SpawnExtraObject(type);
        return go ? go->template GetComponent<Extra>() : nullptr;
    }

    // The unlocked (or pending) types whose ID is the ID of a type carrying the tag.
    DataTable::ObjectDataList GetUnPrioritizeObjectDataByTag(const DataTable::ObjectTag& tag) const;
    DataTable::ObjectDataList GetPrioritizeObjectDataByTag(const DataTable::ObjectTag& tag) const;

    const DataTable::ObjectDataList& UnPrioritizeObjects() const { return _newTemplates; }
    const DataTable::ObjectDataList& PrioritizeObjects() const { return _newTempTemplates; }
    const Handles& GetTemplates() const { return _templates; }
    const Handles& GetTempTemplates() const { return _tempTemplates; }
    const DataTable::ObjectDataList& PreloadQueue() const { return _needToPreloadList; }
    const SpecialPack& SpecialWeekPack() const { return _specialWeekPack; }
    const std::shared_ptr<engine::Prefab>& RootDragableShadowCuber() const {
        return _dragableShadowCuber;
    }
    // Set up by the scene builder.
    std::shared_ptr<engine::Prefab> _dragableShadowCuber;
    SpecialPack _specialWeekPack;

    static const ResourceCacheMap& ResourceCache() { return resourceCache(); }

private:
    SpawnResult SpawnByIndex(int index, int startIndex, bool switchedOff = false);
    engine::GameObject* SpawnExtraObject(ExtraObjectType type);
    engine::Routine IPreloadObject();
    engine::Routine IReleaseObjectTemplate();
    static std::shared_ptr<void> LoadRaw(engine::AssetKind kind, const std::string& path);
    static ResourceCacheMap& resourceCache();
    PathSmartLoadingObject& WcHandle(const std::string& path);

    DataTable::ObjectDataList _newTemplates;
    DataTable::ObjectDataList _newTempTemplates;
    Handles _templates;
    Handles _tempTemplates;
    std::map<std::string, std::unique_ptr<PathSmartLoadingObject>> _wcTemplates;
    std::map<ExtraObjectType, std::shared_ptr<engine::Prefab>> _extraObjects;
    int _numberOfFramesToWait = 20;
    bool _pausePreloadObject = false;
    DataTable::ObjectDataList _needToPreloadList;
};
