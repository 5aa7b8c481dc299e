/*
 * Holds the stored flower records in arrival order next to a slot count, and answers questions
 * about both from that one list. TryAdd and Init keep null records out, which is why the lookups
 * and removals read through a record without a check. Init, FirstTimeInit and OpenNewSlot change
 * the slot count, but only OpenNewSlot tells the listeners. Fullness and the next slot's price are
 * worked out from the current count when asked.
 */
#include "game/merge/shell/MaterialFlowerContainer.h"

#include <algorithm>
#include <limits>

namespace MergeGame {

namespace {
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

std::vector<MaterialFlowerContainer::MatInfo> MaterialFlowerContainer::Flowers() const {
    std::vector<MatInfo> out;
    out.reserve(_container.size());
    for (const auto& f : _container) out.emplace_back(f->branchName, f->level);
    return out;
}

bool MaterialFlowerContainer::IsFull() const {
    // The list can be longer than the capacity, since neither TryAdd nor Init compares the two, so
    // the test is >= and not ==.
    return static_cast<int64_t>(_container.size()) >= _capacity;
}

int32_t MaterialFlowerContainer::GetNextSlotPrice() const {
    // The price rises by the extra cost for each slot beyond the base: with base cost 50, extra
    // cost 25, base capacity 4 and 6 slots it is 50 + 25 * 2 = 100. The sum is made in 64 bits and
    // then clamped, so large settings cannot wrap.
    return Clamp32(static_cast<int64_t>(_baseSlotCost) +
                   static_cast<int64_t>(_baseExtraSlotCost) *
                       (static_cast<int64_t>(_capacity) - _baseCapacity));
}

bool MaterialFlowerContainer::TryAdd(const Record& flower) {
    if (!flower || flower->level < kLowestStoredLevel) return false;
    // Records are compared by pointer: two separate flowers of one branch and level both fit, the
    // same record twice does not.
    if (std::find(_container.begin(), _container.end(), flower) != _container.end()) return false;
    _container.push_back(flower);
    return true;
}

bool MaterialFlowerContainer::Exist(const std::string& branch) const {
    return std::any_of(_container.begin(), _container.end(),
                       [&](const Record& f) { return f->branchName == branch; });
}

std::pair<std::optional<std::string>, std::optional<std::string>>
MaterialFlowerContainer::Find2DifferentFlowers() const {
    for (size_t i = 0; i < _container.size(); ++i)
        for (size_t j = i + 1; j < _container.size(); ++j)
            if (_container[i]->branchName != _container[j]->branchName)
                return {_container[i]->branchName, _container[j]->branchName};
    return {std::nullopt, std::nullopt};
}

std::optional<MaterialFlowerContainer::MatInfo> MaterialFlowerContainer::GetMatInfoAt(
    int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _container.size()) return std::nullopt;
    return MatInfo{_container[index]->branchName, _container[index]->level};
}

void MaterialFlowerContainer::Remove(const std::string& branch) {
    auto it = std::find_if(_container.begin(), _container.end(),
                           [&](const Record& f) { return f->branchName == branch; });
    if (it != _container.end()) _container.erase(it);
}

void MaterialFlowerContainer::Remove(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _container.size()) return;
    _container.erase(_container.begin() + index);
}

void MaterialFlowerContainer::OpenNewSlot() {
    _capacity = Clamp32(static_cast<int64_t>(_capacity) + 1);
    OnCapacityChanged.Invoke();
}

void MaterialFlowerContainer::Init(std::vector<Record> flowers, int32_t capacity) {
    std::erase(flowers, nullptr);
    _container = std::move(flowers);
    _capacity = std::max(capacity, _baseCapacity);
}

void MaterialFlowerContainer::FirstTimeInit() {
    _container.clear();
    _isDirty = false;
    _capacity = _baseCapacity;
}

void MaterialFlowerContainer::SetCostValues(int32_t baseCost, int32_t extraCost) {
    _baseSlotCost = baseCost;
    _baseExtraSlotCost = extraCost;
}

}  // namespace MergeGame
