#pragma once
// Keeps the flower inventory in step with the board's events: a flower dragged in [record], a
// finished breeding [FlowerFusionInfo], a bought slot (no arguments needed), two objects merged
// [record, record] (a merge above level 6 unlocks the inventory). Events with too few or
// mistyped arguments change nothing. Mirrors the inventory in "LocalSave/FlowerContainer.json":
// written whenever the app loses focus, read on enable (before subscribing) only when
// _useLocalData is set.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/shell/MaterialFlowerContainer.h"

namespace MergeGame {

// The parents of a finished breeding.
struct FlowerFusionInfo {
    std::string branch1;
    std::string branch2;
};

class MaterialFlowerContainerSynchronizer : public engine::Behaviour {
public:
    static constexpr const char* kFlowerContainerFile = "LocalSave/FlowerContainer.json";
    // Above this level a merge unlocks the inventory.
    static constexpr int32_t kUnlockMergeLevel = 6;

    // Set up with the scene.
    engine::Ref<MaterialFlowerContainer> _container;
    std::shared_ptr<SoSystem::BoolVariable> _useLocalData;
    std::shared_ptr<SoSystem::GameEvent> _onDraggedFlowerToContainer;
    std::shared_ptr<SoSystem::GameEvent> _onFinishedFlowerFusion;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedFlowerContainerSlot;
    std::shared_ptr<SoSystem::GameEvent> _onTwoObjectsMerged;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    void SyncFlowerIn(const std::optional<SoSystem::EventArgs>& args);
    void SyncFinishedFlowFusion(const std::optional<SoSystem::EventArgs>& args);
    void HandleRequestNewSlot(const std::optional<SoSystem::EventArgs>& args);
    void SetDirtyForContainer(const std::optional<SoSystem::EventArgs>& args);

    // {"slotCount", "branches", "levels"}: entry i of both arrays is the i-th flower. A missing
    // file changes nothing; a damaged one (not JSON, too large, "levels" shorter than
    // "branches", an entry of the wrong type) is logged and changes nothing.
    void LocalSaveContainerData();
    void LocalLoadContainerData();

private:
    void Subscribe(bool on);
};

}  // namespace MergeGame
