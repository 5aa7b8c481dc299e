#pragma once
// Keeps the album (FlowerCollection) in step with the player's document "UserFlower"/{user id}
// when the merge mode runs on its own: rebuilds the album from the document when the player's
// data is fetched, adds every newly bred flower to the album and to the document, and writes the
// album capacity on pause. Inside the tile game (dependent mode) the album travels in the merge
// save instead: bred flowers only go into the album and a fetch reports done at once.
//
// A fetch replaces the album only when the read succeeds: a failed read leaves it as it was and
// raises no fetched event. A document that would rebuild more than kMaxRebuiltFlowers flowers is
// refused the same way (it cannot be a real album). Document updates of bred flowers read,
// change and write the whole document, one after another. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"
#include "game/merge/shell/cloud/FireStoreUserFlower.h"

namespace MergeGame {

class FlowerCollectionSynchronizer : public engine::Behaviour {
public:
    static constexpr const char* kCollection = "UserFlower";
    static constexpr int64_t kMaxRebuiltFlowers = 10000;

    // Set up with the scene.
    std::shared_ptr<SoSystem::BoolVariable> _dependentMode;
    std::shared_ptr<SoSystem::StringVariable> _userId;
    std::shared_ptr<FlowerCollection> _flowerCollection;
    std::shared_ptr<SoSystem::GameEvent>
        _onFinishFlowerFusion;  // [branches, FireStoreFusionFlower]
    std::shared_ptr<SoSystem::GameEvent> _onUserDataFetched;

    void FetchUserFlowers();
    void Async_FetchUserFlower();
    void SyncRecentlyFusionFlower(const std::optional<SoSystem::EventArgs>& args);
    void Async_SyncRecentlyFusionFlower(Cloud::FireStoreFusionFlower fusionFlower);
    void SyncCapacity();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // The record and its document form ("UserId", "Capacity", "FlowerCode", "Flowers").
    static engine::JsonValue ToDocument(const Cloud::FireStoreUserFlower& record);
    // Fields of the wrong type read as missing; entries that are not {Genre text, Order
    // integer} are left out.
    static Cloud::FireStoreUserFlower FromDocument(const engine::JsonValue& document);

private:
    bool Dependent() const { return _dependentMode && _dependentMode->Value(); }
    std::string UserId() const { return _userId ? _userId->Value() : std::string(); }
    void ApplyFetched(const std::optional<engine::JsonValue>& document);
    void StartNextUpdate();
    void WriteUpdate(Cloud::FireStoreFusionFlower flower,
                     const std::optional<engine::JsonValue>& document);

    std::deque<Cloud::FireStoreFusionFlower> _pendingUpdates;
    bool _updating = false;
};

}  // namespace MergeGame
