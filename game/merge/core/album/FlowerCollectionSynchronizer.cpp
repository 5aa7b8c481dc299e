/*
 * Carries flowers between the album and the player's cloud document. A fetch reads the document,
 * turns it into a record, rebuilds the album from it and raises the fetched event. A finished
 * breeding arrives as a game event, goes into the album at once and, outside dependent mode, joins
 * a queue whose updates each read the document, change one genre entry and write it back. The
 * document keeps one entry per genre with its latest order, while the album keeps one flower per
 * order.
 */
#include "game/merge/core/album/FlowerCollectionSynchronizer.h"

#include <algorithm>
#include <any>
#include <cstdint>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "game/core/so/Handler.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"

namespace MergeGame {
namespace {
// OnEnable and OnDisable both build their action here, so Unsubcribe is given the same target,
// method and name as Subcribe although it is a new object.
SoSystem::GameEvent::Action FusionHandler(FlowerCollectionSynchronizer* self) {
    return SoSystem::GameEvent::Action::Bind(
        self, &FlowerCollectionSynchronizer::SyncRecentlyFusionFlower, "SyncRecentlyFusionFlower");
}

// Gives the number only when it is an integer that fits 32 bits; 3000000000 or 2.5 gives none
// rather than a wrapped or rounded value.
std::optional<int32_t> Int32(const engine::JsonValue& v) {
    if (!v.is_number_integer()) return std::nullopt;
    // Large unsigned values need their own test: 18446744073709551615 read as int64_t would turn
    // into -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(u);
    }
    const auto i = v.get<int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(i);
}
}  // namespace

void FlowerCollectionSynchronizer::OnEnable() {
    if (_onFinishFlowerFusion) _onFinishFlowerFusion->Subcribe(FusionHandler(this));
}

void FlowerCollectionSynchronizer::OnDisable() {
    if (_onFinishFlowerFusion) _onFinishFlowerFusion->Unsubcribe(FusionHandler(this));
}

void FlowerCollectionSynchronizer::OnApplicationPause(bool paused) {
    // Writes on entering the pause only, not on resuming.
    if (paused && !Dependent()) SyncCapacity();
}

engine::JsonValue FlowerCollectionSynchronizer::ToDocument(const Cloud::FireStoreUserFlower& r) {
    engine::JsonValue flowers = engine::JsonValue::array();
    for (const auto& f : r.Flowers) flowers.push_back({{"Genre", f.Genre}, {"Order", f.Order}});
    engine::JsonValue doc = {{"UserId", r.UserId}, {"Capacity", r.Capacity}};
    // A missing code is written as null, which FromDocument reads back as missing because it is
    // not a string.
    doc["FlowerCode"] = r.FlowerCode ? engine::JsonValue(*r.FlowerCode) : engine::JsonValue();
    doc["Flowers"] = std::move(flowers);
    return doc;
}

Cloud::FireStoreUserFlower FlowerCollectionSynchronizer::FromDocument(const engine::JsonValue& d) {
    Cloud::FireStoreUserFlower r;
    if (!d.is_object()) return r;
    if (auto it = d.find("UserId"); it != d.end() && it->is_string()) r.UserId = *it;
    // A missing, mistyped or out-of-range capacity becomes 0, which FlowerCollection::SetCapacity
    // later raises to the initial capacity.
    if (auto it = d.find("Capacity"); it != d.end()) r.Capacity = Int32(*it).value_or(0);
    if (auto it = d.find("FlowerCode"); it != d.end() && it->is_string())
        r.FlowerCode = it->get<std::string>();
    if (auto it = d.find("Flowers"); it != d.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            auto genre = e.find("Genre");
            auto order = e.find("Order");
            if (genre == e.end() || !genre->is_string() || order == e.end()) continue;
            const auto value = Int32(*order);
            // A bad order drops this entry alone; the other genres are still read.
            if (!value) continue;
            r.Flowers.push_back({genre->get<std::string>(), *value});
        }
    }
    return r;
}

void FlowerCollectionSynchronizer::FetchUserFlowers() { Async_FetchUserFlower(); }

void FlowerCollectionSynchronizer::Async_FetchUserFlower() {
    if (Dependent()) {
        if (_onUserDataFetched) _onUserDataFetched->Raise();
        return;
    }
    Cloud::FireStoreWrapper::ReadDocument(
        kCollection, UserId(),
        engine::Bound(this, [this](bool ok, std::optional<engine::JsonValue> document,
                                   const std::string& error) {
            if (!ok) {
                engine::Log::Error("FlowerCollectionSynchronizer - the album was not read: ",
                                   error);
                return;
            }
            ApplyFetched(document);
        }));
}

// Called after a successful read. No document means a player without a saved album: the album is
// emptied, its capacity is left alone and the fetched event is still raised.
void FlowerCollectionSynchronizer::ApplyFetched(const std::optional<engine::JsonValue>& document) {
    std::optional<Cloud::FireStoreUserFlower> record;
    if (document) {
        record = FromDocument(*document);
        int64_t total = 0;
        // Negative orders count as 0, as the rebuild loop adds nothing for them; otherwise -5000
        // would hide part of a 12000 and let it under the limit. The sum is 64-bit because several
        // large orders could overflow 32 bits.
        for (const auto& f : record->Flowers) total += std::max<int32_t>(f.Order, 0);
        if (total > kMaxRebuiltFlowers) {
            engine::Log::Error("FlowerCollectionSynchronizer - the album document lists ", total,
                               " flowers; it is not read");
            return;
        }
    }
    if (_flowerCollection) {
        // Comes after the size test, so a refused document leaves the old album untouched.
        _flowerCollection->Clear();
        if (record) {
            _flowerCollection->SetCapacity(record->Capacity);
            // An entry stands for all orders up to its own: a genre with Order 3 becomes flowers
            // 1, 2 and 3. The document holds no picture data, so these flowers start without a
            // file id and with the picture marked unavailable.
            for (const auto& entry : record->Flowers)
                for (int32_t i = 1; i <= entry.Order; ++i)
                    _flowerCollection->AddFlower({entry.Genre, i, "", false});
        }
    }
    if (_onUserDataFetched) _onUserDataFetched->Raise();
}

void FlowerCollectionSynchronizer::SyncRecentlyFusionFlower(
    const std::optional<SoSystem::EventArgs>& args) {
    if (!args || args->size() < 2) return;
    // The record is the second argument, after the branches. The pointer form of any_cast gives
    // null on a wrong type instead of throwing.
    const auto* flower = std::any_cast<Cloud::FireStoreFusionFlower>(&(*args)[1]);
    if (!flower) {
        engine::Log::Error("FlowerCollectionSynchronizer - the bred flower is not a flower record");
        return;
    }
    // The album gets the flower before the cloud is asked, so the player sees it even if the save
    // fails.
    if (_flowerCollection) _flowerCollection->AddFlower(*flower);
    if (!Dependent()) Async_SyncRecentlyFusionFlower(*flower);
}

void FlowerCollectionSynchronizer::Async_SyncRecentlyFusionFlower(
    Cloud::FireStoreFusionFlower fusionFlower) {
    _pendingUpdates.push_back(std::move(fusionFlower));
    // While an update is running the flower only waits; the end of that update calls
    // StartNextUpdate, which takes it up.
    if (!_updating) StartNextUpdate();
}

// Runs one read-and-write at a time. If two overlapped, both could read the same document and the
// second write would put back a list lacking the first one's change.
void FlowerCollectionSynchronizer::StartNextUpdate() {
    if (_pendingUpdates.empty()) {
        _updating = false;
        return;
    }
    _updating = true;
    Cloud::FireStoreFusionFlower flower = _pendingUpdates.front();
    // Removed before the read starts, so a failed read is logged and the queue moves on to the
    // next flower instead of repeating this one.
    _pendingUpdates.pop_front();
    Cloud::FireStoreWrapper::ReadDocument(
        kCollection, UserId(),
        engine::Bound(this, [this, flower](bool ok, std::optional<engine::JsonValue> document,
                                           const std::string& error) {
            if (!ok) {
                engine::Log::Error("FlowerCollectionSynchronizer - the bred flower ", flower.Genre,
                                   " ", flower.Order, " was not saved: ", error);
                StartNextUpdate();
                return;
            }
            WriteUpdate(flower, document);
        }));
}

void FlowerCollectionSynchronizer::WriteUpdate(Cloud::FireStoreFusionFlower flower,
                                               const std::optional<engine::JsonValue>& document) {
    Cloud::FireStoreUserFlower record;
    if (document) {
        record = FromDocument(*document);
    } else {
        record.UserId = UserId();
        // The real capacity is written by SyncCapacity; until then 0 reads back as the initial
        // capacity.
        record.Capacity = 0;
    }
    // One entry per genre: breeding order 3 of a genre stored with order 2 changes that entry to
    // 3, and a genre not yet listed is appended.
    auto entry = std::find_if(record.Flowers.begin(), record.Flowers.end(),
                              [&](const auto& e) { return e.Genre == flower.Genre; });
    if (entry == record.Flowers.end())
        record.Flowers.push_back({flower.Genre, flower.Order});
    else
        entry->Order = flower.Order;
    Cloud::FireStoreWrapper::SetDocument(
        kCollection, ToDocument(record), UserId(), true,
        engine::Bound(this, [this](bool ok, const std::string& error) {
            if (!ok)
                engine::Log::Error("FlowerCollectionSynchronizer - the album was not written: ",
                                   error);
            // Called after a failure too; otherwise _updating would stay true and later flowers
            // would wait forever.
            StartNextUpdate();
        }));
}

void FlowerCollectionSynchronizer::SyncCapacity() {
    if (Dependent() || !_flowerCollection) return;
    Cloud::FireStoreWrapper::UpdateDocumentField(
        kCollection, UserId(), "Capacity", _flowerCollection->Capacity(),
        [](bool ok, const std::string& error) {
            if (!ok)
                engine::Log::Error("FlowerCollectionSynchronizer - the capacity was not written: ",
                                   error);
        });
}

}  // namespace MergeGame
