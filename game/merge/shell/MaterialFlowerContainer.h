#pragma once
// The merge mode's flower inventory: fully grown flowers taken off the board, in the order they
// came, and the slots the player has (more can be bought with gems). Only branch and level of a
// stored record matter here. The slot count is the board's business: it asks IsFull before a
// flower may fly in, and TryAdd itself does not check it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/so/Multicast.h"
#include "game/merge/shell/BoardObjectPresence.h"

namespace MergeGame {

class MaterialFlowerContainer : public engine::Behaviour {
public:
    using Record = std::shared_ptr<Board::BoardObjectPresence>;
    using MatInfo = std::pair<std::string, int32_t>;  // branch, level
    // The lowest level the inventory takes.
    static constexpr int32_t kLowestStoredLevel = 8;

    // Set up with the scene: the slots every player has, and the most the panels offer.
    int32_t _baseCapacity = 0;
    int32_t _maxCapacity = 0;

    // Told after the slot count grew.
    SoSystem::Multicast<> OnCapacityChanged;

    int32_t CurrentCapacity() const { return _capacity; }
    int32_t MaxCapacity() const { return _maxCapacity; }
    bool IsDirty() const { return _isDirty; }
    int32_t FlowerCount() const { return static_cast<int32_t>(_container.size()); }
    std::vector<MatInfo> Flowers() const;
    bool IsFull() const;
    int32_t GetNextSlotPrice() const;

    // Refused below kLowestStoredLevel and for a record already stored.
    bool TryAdd(const Record& flower);
    bool Exist(const std::string& branch) const;
    // The branches of the first two stored flowers of different branches (in stored order).
    std::pair<std::optional<std::string>, std::optional<std::string>> Find2DifferentFlowers() const;
    // None outside the stored range.
    std::optional<MatInfo> GetMatInfoAt(int32_t index) const;
    // The first stored flower of that branch, if any.
    void Remove(const std::string& branch);
    // Nothing outside the stored range.
    void Remove(int32_t index);
    void OpenNewSlot();

    // Replaces the content; the capacity is never below the base. The dirty flag stays.
    void Init(std::vector<Record> flowers, int32_t capacity);
    // A new or reset player: empty, not unlocked, the base capacity.
    void FirstTimeInit();
    void SetCostValues(int32_t baseCost, int32_t extraCost);
    void SetContainerDirty(bool isDirty) { _isDirty = isDirty; }

private:
    int32_t _capacity = 0;
    int32_t _baseSlotCost = 0;
    int32_t _baseExtraSlotCost = 0;
    bool _isDirty = false;
    std::vector<Record> _container;
};

}  // namespace MergeGame
