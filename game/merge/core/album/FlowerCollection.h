#pragma once
// The album of fused flowers: its flowers in the order they were added, its slots (an initial
// capacity plus slots bought with gems, each dearer than the last) and the gem cost of a
// breeding, which grows with the album up to a ceiling. Buying a slot (OpenNewSlot) takes no
// payment: the caller pays. Adding a flower does not test the capacity: the breeding screens
// test RemainSlot first. Costs are worked out in 64 bits and held to the 32-bit range.
// Built-in defaults: assets/Merge/FlowerCollection.json (scripts/gen_merge_content.py), until
// "VeradEvezu" sets the costs. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/core/so/Multicast.h"
#include "game/merge/core/album/FusionFlower.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"

namespace MergeGame {

class FlowerCollection : public SoSystem::DataAsset {
public:
    static constexpr const char* kResourcePath = "Merge/FlowerCollection";
    // The shared album read from the built-in data (once per engine); none, logged, when the
    // data is missing or not a JSON object.
    static std::shared_ptr<FlowerCollection> LoadBuiltIn();

    SoSystem::Multicast<> OnCapacityChanged;  // a slot was bought

    int32_t Capacity() const { return _capacity; }
    bool IsDirty() const { return _isDirty; }
    std::vector<FusionFlower> AllFlowers() const { return _flowers; }
    int32_t FlowerCount() const { return static_cast<int32_t>(_flowers.size()); }
    int32_t RemainSlot() const;
    // The price of the next slot: base + multiplier x (capacity - initial capacity).
    int32_t CollectionSlotCost() const;
    int32_t InitialCapacity() const { return _initCapacity; }

    void FirstTimeInit();
    // 0 for an empty album, else min(maximum, base + flowers x extra).
    int32_t GetFusionCost() const;
    int32_t GetFlowerCount(const std::string& genre) const;
    void OpenNewSlot();
    void SetFusionCost(int32_t baseCost, int32_t extraCost, int32_t maxCost);
    void SetInitialSlot(int32_t initialSlot) { _initCapacity = initialSlot; }
    void SetSlotBaseCost(int32_t cost) { _collectionSlotBaseCost = cost; }
    void SetSlotExtraCostMultiplier(int32_t mul) { _collectionSlotExtraCostMultiplier = mul; }
    void SetCollectionDirty(bool isDirty) { _isDirty = isDirty; }
    // max(capacity, initial capacity); no event.
    void SetCapacity(int32_t capacity);
    void AddFlower(const Cloud::FireStoreFusionFlower& flowerData);
    // None when the index is outside the album.
    std::optional<FusionFlower> GetFlowerInfo(int32_t index) const;
    // The first flower of that genre and order, or none.
    std::optional<FusionFlower> GetFlowerInfo(const std::string& genre, int32_t order) const;
    // Empties the album; capacity and dirty flag stay.
    void Clear() { _flowers.clear(); }

    void ReadFields(const engine::JsonNode& fields) override;

private:
    int32_t _baseFusionCost = 0;
    int32_t _baseExtraFusionCost = 0;
    int32_t _maxFusionCost = 0;
    int32_t _initCapacity = 0;
    int32_t _capacity = 0;
    int32_t _collectionSlotBaseCost = 0;
    int32_t _collectionSlotExtraCostMultiplier = 0;
    bool _isDirty = false;
    std::vector<FusionFlower> _flowers;
};

}  // namespace MergeGame
