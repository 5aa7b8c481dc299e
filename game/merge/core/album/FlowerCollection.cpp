/*
 * Holds the list of fused flowers and works out from it the free slots, the price of the next slot
 * and the cost of a breeding. LoadBuiltIn creates the shared instance and fills its numbers
 * through ReadFields; the setters can replace them later, and prices are computed afresh from the
 * current numbers on each call. Capacity is kept apart from the list, so SetCapacity and
 * FirstTimeInit depend on the initial capacity having been set beforehand.
 */
#include "game/merge/core/album/FlowerCollection.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/core/so/AssetFieldReader.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/core/album/FusionFlowerUtils.h"

namespace MergeGame {
namespace {
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

std::shared_ptr<FlowerCollection> FlowerCollection::LoadBuiltIn() {
    // An album already in the library is returned as it stands, so costs set on it at run time are
    // not replaced by a second read of the file.
    if (SoSystem::AssetLibrary::Has(kResourcePath))
        return SoSystem::AssetLibrary::Load<FlowerCollection>(kResourcePath);
    auto text = engine::Resources::Load<engine::TextAsset>(kResourcePath);
    if (!text) return nullptr;
    const auto fields = engine::JsonNode::Parse(text->text());
    // Tested before Create, so a malformed file creates no album at all.
    if (!fields.IsObject()) {
        engine::Log::Error("FlowerCollection - ", kResourcePath, " is not a JSON object");
        return nullptr;
    }
    auto album = SoSystem::AssetLibrary::Create<FlowerCollection>(kResourcePath);
    if (album) album->ReadFields(fields);
    return album;
}

void FlowerCollection::ReadFields(const engine::JsonNode& fields) {
    using SoSystem::AssetFieldReader;
    AssetFieldReader::ReadMember(fields, "_baseFusionCost", _baseFusionCost);
    AssetFieldReader::ReadMember(fields, "_baseExtraFusionCost", _baseExtraFusionCost);
    AssetFieldReader::ReadMember(fields, "_maxFusionCost", _maxFusionCost);
    AssetFieldReader::ReadMember(fields, "_initCapacity", _initCapacity);
    AssetFieldReader::ReadMember(fields, "_capacity", _capacity);
    AssetFieldReader::ReadMember(fields, "_collectionSlotBaseCost", _collectionSlotBaseCost);
    AssetFieldReader::ReadMember(fields, "_collectionSlotExtraCostMultiplier",
                                 _collectionSlotExtraCostMultiplier);
}

// Goes negative when the album holds more flowers than slots, which AddFlower permits: capacity 5
// with 7 flowers gives -2. Test for > 0, not for != 0.
int32_t FlowerCollection::RemainSlot() const {
    return Clamp32(static_cast<int64_t>(_capacity) - static_cast<int64_t>(_flowers.size()));
}

// With base 100, multiplier 50, initial capacity 6 and capacity 8, two slots were bought and the
// next one costs 100 + 50 x 2 = 200.
int32_t FlowerCollection::CollectionSlotCost() const {
    return Clamp32(static_cast<int64_t>(_collectionSlotBaseCost) +
                   static_cast<int64_t>(_collectionSlotExtraCostMultiplier) *
                       (static_cast<int64_t>(_capacity) - _initCapacity));
}

// Takes the initial capacity as it is at this moment, so SetInitialSlot has to come first.
// OnCapacityChanged is not raised.
void FlowerCollection::FirstTimeInit() {
    _flowers.clear();
    _isDirty = false;
    _capacity = _initCapacity;
}

int32_t FlowerCollection::GetFusionCost() const {
    if (_flowers.empty()) return 0;
    // With base 10, extra 5 and maximum 40, three flowers cost 10 + 3 x 5 = 25, while ten flowers
    // would reach 60 and are held at 40.
    const int64_t grown = static_cast<int64_t>(_baseFusionCost) +
                          static_cast<int64_t>(_flowers.size()) * _baseExtraFusionCost;
    return Clamp32(std::min<int64_t>(_maxFusionCost, grown));
}

int32_t FlowerCollection::GetFlowerCount(const std::string& genre) const {
    return static_cast<int32_t>(std::count_if(
        _flowers.begin(), _flowers.end(), [&](const FusionFlower& f) { return f.genre == genre; }));
}

void FlowerCollection::OpenNewSlot() {
    _capacity = Clamp32(static_cast<int64_t>(_capacity) + 1);
    OnCapacityChanged.Invoke();
}

void FlowerCollection::SetFusionCost(int32_t baseCost, int32_t extraCost, int32_t maxCost) {
    _baseFusionCost = baseCost;
    _baseExtraFusionCost = extraCost;
    _maxFusionCost = maxCost;
}

// The floor matters for cloud records whose capacity is missing or 0: they still give the player
// the initial slots.
void FlowerCollection::SetCapacity(int32_t capacity) {
    _capacity = std::max(capacity, _initCapacity);
}

void FlowerCollection::AddFlower(const Cloud::FireStoreFusionFlower& flowerData) {
    FusionFlower flower;
    flower.genre = flowerData.Genre;
    flower.order = flowerData.Order;
    flower.imageAvailable = flowerData.ImageAvailable;
    flower.telegramFileId = flowerData.TelegramFileId;
    // An empty name is allowed here; FusionFlowerTextureContainer tries to work it out again when
    // it looks for the picture.
    flower.localFileName =
        FusionFlowerUtils::FromInfoToFileName(flowerData.Genre, flowerData.Order).value_or("");
    _flowers.push_back(std::move(flower));
    // Stays set until FirstTimeInit or SetCollectionDirty(false) clears it.
    _isDirty = true;
}

std::optional<FusionFlower> FlowerCollection::GetFlowerInfo(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _flowers.size()) return std::nullopt;
    return _flowers[static_cast<size_t>(index)];
}

std::optional<FusionFlower> FlowerCollection::GetFlowerInfo(const std::string& genre,
                                                            int32_t order) const {
    for (const auto& f : _flowers)
        if (f.genre == genre && f.order == order) return f;
    return std::nullopt;
}

}  // namespace MergeGame
