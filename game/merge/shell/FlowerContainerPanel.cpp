#include "game/merge/shell/FlowerContainerPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/web/Network.h"
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"
#include "game/merge/shell/PanelViewParts.h"

namespace MergeGame {

namespace {

using PanelViews::Show;

// None for an empty branch too: an empty slot.
engine::ui::Sprite UiSpriteOf(const std::shared_ptr<Board::BoardObjectUpgradeGraph>& graph,
                              const std::string& branch, int level) {
    return branch.empty() ? engine::ui::Sprite{} : PanelViews::UiSpriteOf(graph, branch, level);
}

int32_t ValueOf(const std::shared_ptr<SoSystem::IntegerVariable>& v, int32_t none = -1) {
    return v ? v->Value() : none;
}

void Raise(const std::shared_ptr<SoSystem::GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace

// --- slot item ---

int32_t FlowerContainerItem::NextSlotPrice() const {
    return _flowerContainer ? _flowerContainer->GetNextSlotPrice() : 0;
}

void FlowerContainerItem::SetUp(const FlowerContainerItemData& data) {
    _index = data.index;
    _branch = data.branchName;
    if (_selectButton) _selectButton->SetInteractable(true);
    _selected = ValueOf(_selectedLeft) == _index || ValueOf(_selectedRight) == _index;
    Show(_selectedBg, _selected);
    Show(_dimBg, false);
    Show(_gemGroup, !data.active);
    if (!data.active && _gemText) _gemText->text = std::to_string(NextSlotPrice());
    if (_branch.empty()) {
        Show(_flowerIcon, false);
        if (_selectButton) _selectButton->SetInteractable(false);
        return;
    }
    if (_flowerIcon) {
        _flowerIcon->sprite = UiSpriteOf(_upgradeGraph, data.branchName, data.level);
        Show(_flowerIcon, true);
    }
}

engine::ui::Button* FlowerContainerItem::SelectButton() const { return _selectButton.get(); }

void FlowerContainerItem::SelectOrDeselect() {
    if (_selected) {
        Deselect();
        return;
    }
    if (!_selectedLeft || !_selectedRight) return;
    if (_selectedLeft->Value() != -1 && _selectedRight->Value() != -1) return;
    _selected = true;
    Show(_selectedBg, true);
    if (_selectedLeft->Value() == -1)
        _selectedLeft->SetValue(_index);
    else
        _selectedRight->SetValue(_index);
}

void FlowerContainerItem::Deselect() {
    _selected = false;
    Show(_selectedBg, false);
    // Only a selection this slot holds is freed: resetting an unchosen slot frees nothing.
    if (_selectedLeft && _selectedLeft->Value() == _index)
        _selectedLeft->SetValue(-1);
    else if (_selectedRight && _selectedRight->Value() == _index)
        _selectedRight->SetValue(-1);
}

void FlowerContainerItem::ResetState() { Deselect(); }

void FlowerContainerItem::UpdateActive(const std::string& excludeBranch1,
                                       const std::string& excludeBranch2) {
    if (_branch.empty() || _selected) return;
    const bool selectable = _branch != excludeBranch1 && _branch != excludeBranch2;
    if (_selectButton) _selectButton->SetInteractable(selectable);
    Show(_dimBg, !selectable);
}

void FlowerContainerItem::PurchaseSlot() {
    const int32_t price = NextSlotPrice();
    if (!_userGem || _userGem->Value() < price) {
        Raise(_onInsufficientGem);
        return;
    }
    Raise(_onRequestedFlowerContainerSlot);
    if (_onRequestedChangeGem)
        _onRequestedChangeGem->Raise(SoSystem::EventArgs{-price, std::string(kSlotReason)});
}

// --- panel ---

FlowerContainerItem* FlowerContainerPanel::SlotItem(int i) const {
    return dynamic_cast<FlowerContainerItem*>(Item(i));
}

void FlowerContainerPanel::SetUp() {
    ResetState();
    SetUpWithOutResetState();
}

void FlowerContainerPanel::ResetState() {
    if (_selectedMaterialLeft) _selectedMaterialLeft->SetValue(-1);
    if (_selectedMaterialRight) _selectedMaterialRight->SetValue(-1);
    BaseUIListContainer::ResetState();
}

void FlowerContainerPanel::SetUpWithOutResetState() {
    ClearCurrentData();
    Show(_leftMaterial, ValueOf(_selectedMaterialLeft) != -1);
    Show(_rightMaterial, ValueOf(_selectedMaterialRight) != -1);
    if (_container) {
        const std::vector<MaterialFlowerContainer::MatInfo> flowers = _container->Flowers();
        const int32_t capacity = _container->CurrentCapacity();
        for (int32_t i = 0; i < capacity; ++i) {
            if (static_cast<size_t>(i) < flowers.size())
                AddItem({i, flowers[static_cast<size_t>(i)].first,
                         flowers[static_cast<size_t>(i)].second, true});
            else
                AddItem({i, "", 0, true});
        }
        if (capacity < _container->MaxCapacity()) AddItem({capacity, "", 0, false});
    }
    RefreshListDisplay();
    UpdateFusionButton();
    DimInvalidMaterials();
    const int32_t cost = _flowerCollection ? _flowerCollection->GetFusionCost() : 0;
    Show(_gemCostIcon, cost != 0);
    Show(_breedText, cost != 0);
    if (_fusionCostText) _fusionCostText->text = cost != 0 ? std::to_string(cost) : kFreeBreedText;
}

void FlowerContainerPanel::Refresh() {
    if (isActiveAndEnabled()) StartRoutine(SetUpNextFrame());
}

engine::Routine FlowerContainerPanel::SetUpNextFrame() {
    co_await engine::Wait::NextFrame();
    SetUp();
}

std::string FlowerContainerPanel::BranchAt(int32_t index) const {
    if (index < 0 || !_container) return {};
    const auto info = _container->GetMatInfoAt(index);
    return info ? info->first : std::string();
}

void FlowerContainerPanel::StartFusion() {
    if (engine::Network::Reachability() == engine::NetworkReachability::NotReachable) {
        Raise(_onNoInternet);
        return;
    }
    if (!_flowerCollection || _flowerCollection->RemainSlot() < 1) {
        Raise(_onOutOfCollectionSlot);
        return;
    }
    if (_userGem && _userGem->Value() >= _flowerCollection->GetFusionCost()) {
        if (_onStartedFlowerFusion)
            _onStartedFlowerFusion->Raise(
                SoSystem::EventArgs{FlowerFusionInfo{BranchAt(ValueOf(_selectedMaterialLeft)),
                                                     BranchAt(ValueOf(_selectedMaterialRight))}});
        return;
    }
    Raise(_onInsufficientGem);
}

void FlowerContainerPanel::UpdateFusionButton() {
    if (_fusionButton)
        _fusionButton->SetInteractable(ValueOf(_selectedMaterialLeft) != -1 &&
                                       ValueOf(_selectedMaterialRight) != -1);
}

void FlowerContainerPanel::DimInvalidMaterials() {
    const std::string left = BranchAt(ValueOf(_selectedMaterialLeft));
    const std::string right = BranchAt(ValueOf(_selectedMaterialRight));
    for (int i = 0; i < ItemCount(); ++i)
        if (FlowerContainerItem* item = SlotItem(i)) item->UpdateActive(left, right);
}

engine::ui::Sprite FlowerContainerPanel::GetSelectedMaterialSprite(int32_t index) const {
    if (index < 0 || !_container) return {};
    const auto info = _container->GetMatInfoAt(index);
    return info ? UiSpriteOf(_upgradeGraph, info->first, info->second) : engine::ui::Sprite{};
}

void FlowerContainerPanel::ShowMaterial(const engine::Ref<engine::ui::Image>& image,
                                        int32_t index) const {
    if (!image) return;
    image->sprite = GetSelectedMaterialSprite(index);
    image->gameObject().SetActive(index != -1);
}

void FlowerContainerPanel::TrackLeftMaterial(int32_t index) {
    UpdateFusionButton();
    DimInvalidMaterials();
    ShowMaterial(_leftMaterial, index);
}

void FlowerContainerPanel::TrackRightMaterial(int32_t index) {
    UpdateFusionButton();
    DimInvalidMaterials();
    ShowMaterial(_rightMaterial, index);
}

void FlowerContainerPanel::HandleCapacityChanged() { SetUpWithOutResetState(); }

engine::Transform* FlowerContainerPanel::GetFlowerItemButtonTransform(
    const std::string& branch) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (FlowerContainerItem* item = SlotItem(i))
            if (item->Branch() == branch && item->SelectButton())
                return &item->SelectButton()->transform();
    return nullptr;
}

engine::Transform* FlowerContainerPanel::GetFusionButtonTransform() const {
    return _fusionButton ? &_fusionButton->transform() : nullptr;
}

void FlowerContainerPanel::OnEnable() {
    if (_listening) return;
    _listening = true;
    using Track = SoSystem::Handler<int32_t>;
    if (_selectedMaterialLeft)
        _selectedMaterialLeft->OnValueChange.Subscribe(
            Track::Bind(this, &FlowerContainerPanel::TrackLeftMaterial, "TrackLeftMaterial"));
    if (_selectedMaterialRight)
        _selectedMaterialRight->OnValueChange.Subscribe(
            Track::Bind(this, &FlowerContainerPanel::TrackRightMaterial, "TrackRightMaterial"));
    if (_container)
        _container->OnCapacityChanged.Subscribe(SoSystem::Handler<>::Bind(
            this, &FlowerContainerPanel::HandleCapacityChanged, "HandleCapacityChanged"));
}

void FlowerContainerPanel::OnDisable() {
    if (!_listening) return;
    _listening = false;
    using Track = SoSystem::Handler<int32_t>;
    if (_selectedMaterialLeft)
        _selectedMaterialLeft->OnValueChange.Unsubscribe(
            Track::Bind(this, &FlowerContainerPanel::TrackLeftMaterial));
    if (_selectedMaterialRight)
        _selectedMaterialRight->OnValueChange.Unsubscribe(
            Track::Bind(this, &FlowerContainerPanel::TrackRightMaterial));
    if (_container)
        _container->OnCapacityChanged.Unsubscribe(
            SoSystem::Handler<>::Bind(this, &FlowerContainerPanel::HandleCapacityChanged));
}

// --- open button ---

}  // namespace MergeGame
