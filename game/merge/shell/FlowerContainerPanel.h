#pragma once
// The flower inventory panel: one slot item per inventory slot (stored flowers first, then empty
// slots) and, below the largest capacity, one locked slot offered for gems. The player picks two
// flowers of different branches (left, then right; the selections are integer variables shared
// with the breeding and the process panel, -1 for none) and starts a breeding with the breed
// button, which tests the connection, a free album slot and the gems in that order. Slots whose
// branch matches a chosen one are dimmed and refuse. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/ui/BaseUIListContainer.h"
#include "game/merge/core/ui/BaseUIListItem.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/PolledOpenButton.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace MergeGame {

// One inventory slot as shown; not active only for the locked slot that is for sale.
struct FlowerContainerItemData {
    int32_t index = 0;
    std::string branchName;
    int32_t level = 0;
    bool active = true;
    FlowerContainerItemData() = default;
    FlowerContainerItemData(int32_t i, std::string branch, int32_t lvl, bool isActive)
        : index(i), branchName(std::move(branch)), level(lvl), active(isActive) {}
    bool operator==(const FlowerContainerItemData&) const = default;
};

class FlowerContainerItem : public BaseUIListItem<FlowerContainerItemData> {
public:
    static constexpr const char* kSlotReason = "storage";

    // Set up with the scene.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    engine::Ref<MaterialFlowerContainer> _flowerContainer;
    std::shared_ptr<SoSystem::IntegerVariable> _userGem, _selectedLeft, _selectedRight;
    std::shared_ptr<SoSystem::GameEvent> _onInsufficientGem, _onRequestedFlowerContainerSlot,
        _onRequestedChangeGem;  // [-price, "storage"]
    engine::Ref<engine::ui::Button> _selectButton;
    engine::Ref<engine::ui::Image> _selectedBg, _normalBg, _dimBg, _flowerIcon;
    engine::Ref<engine::GameObject> _gemGroup;
    engine::Ref<engine::ui::Text> _gemText;

    void SetUp(const FlowerContainerItemData& data) override;
    void SelectOrDeselect();
    void Deselect();
    void ResetState() override;
    // Selectable only when holding a flower of neither branch; a chosen slot stays as it is.
    void UpdateActive(const std::string& excludeBranch1, const std::string& excludeBranch2);
    void PurchaseSlot();

    engine::ui::Button* SelectButton() const;
    int32_t Index() const { return _index; }
    const std::string& Branch() const { return _branch; }
    bool Selected() const { return _selected; }

private:
    int32_t NextSlotPrice() const;

    int32_t _index = -1;
    bool _selected = false;
    std::string _branch;
};

class FlowerContainerPanel : public BaseUIListContainer<FlowerContainerItemData> {
public:
    static constexpr const char* kFreeBreedText = "Free breed";

    // Set up with the scene.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    engine::Ref<MaterialFlowerContainer> _container;
    std::shared_ptr<FlowerCollection> _flowerCollection;
    std::shared_ptr<SoSystem::IntegerVariable> _userGem, _selectedMaterialLeft,
        _selectedMaterialRight;
    std::shared_ptr<SoSystem::GameEvent> _onStartedFlowerFusion,  // [FlowerFusionInfo]
        _onOutOfCollectionSlot, _onInsufficientGem, _onNoInternet;
    engine::Ref<engine::GameObject> _gemCostIcon;
    engine::Ref<engine::ui::Image> _leftMaterial, _rightMaterial;
    engine::Ref<engine::ui::Button> _fusionButton;
    engine::Ref<engine::ui::Text> _fusionCostText;
    engine::Ref<engine::GameObject> _breedText;

    void SetUp();
    void SetUpWithOutResetState();
    // SetUp on the next frame.
    void Refresh();
    void StartFusion();
    // Both selections back to -1, every slot deselected.
    void ResetState() override;
    void UpdateFusionButton();
    void DimInvalidMaterials();
    void TrackLeftMaterial(int32_t index);
    void TrackRightMaterial(int32_t index);
    // The sprite of the (branch, level) node of the slot's flower; none for -1 or an empty slot.
    engine::ui::Sprite GetSelectedMaterialSprite(int32_t index) const;
    // The select button of the first slot holding that branch, or none.
    engine::Transform* GetFlowerItemButtonTransform(const std::string& branch) const;
    engine::Transform* GetFusionButtonTransform() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    FlowerContainerItem* SlotItem(int i) const;
    std::string BranchAt(int32_t index) const;
    void ShowMaterial(const engine::Ref<engine::ui::Image>& image, int32_t index) const;
    void HandleCapacityChanged();
    engine::Routine SetUpNextFrame();

    bool _listening = false;
};

// The merge screen's button that opens the inventory: shown once the inventory has been reached.
class OpenFlowerContainerButton : public PolledOpenButton {
public:
    // Set up with the scene.
    engine::Ref<MaterialFlowerContainer> _flowerContainer;

protected:
    bool Shown() const override { return _flowerContainer && _flowerContainer->IsDirty(); }
};

}  // namespace MergeGame
