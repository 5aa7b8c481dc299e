#pragma once
// Breeding: two stored flowers of different branches make a fused flower of their genre whose
// order (its number within the genre over all players) is chosen in a cloud transaction; a new
// order gets its image from the "mergeFlowers" cloud function, an order someone reached before
// reuses that image (waiting while its first breeder still generates it). Gems are charged only
// once the image is here; the first breeding with an empty album is free.
//
// Each start ends in exactly one of: _onInsufficientGem; _onFailedToFuseFlowers (no image, or
// any cloud step failed: nothing charged, the selection kept); _onFinishedFusion [info, flower]
// then _onRequestedChangeGem [-charge, "breed"]. A start while a breeding runs is ignored; the
// charge never takes the gems below 0. When the ten polls for another player's image end
// without it, the breeder asks "mergeFlowers" for that order itself before giving up.
// Main thread; the order's transaction body keeps to its own context.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/resources/Image.h"
#include "game/core/so/BaseAssetVariable.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/shell/ApiList.h"
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"
#include "game/merge/shell/RuntimeSprite.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"

namespace MergeGame {

class FlowerCollection;

// The reasons for spending gems in the merge mode; their names travel with the change.
enum class UseCurrencyFor { breed = 0, storage = 1, album = 2, energy = 3 };
const char* UseCurrencyForName(UseCurrencyFor reason);

// The JSON body of the HTTP image request: {"data":{"prompt":…,"storePath":…}}.
struct FusionFlowerRequestBody {
    struct Data {
        std::string prompt;
        std::string storePath = "MergedFlowers";
    } data;
    engine::JsonValue ToJson() const;
};

// The HTTP image endpoint's reply; none for a text that is not such a reply.
struct FusionFlowerResponse {
    struct Data {
        bool success = false;
        std::string b64_json;
    };
    int64_t status = 0;
    Data data;
    static std::optional<FusionFlowerResponse> Parse(const std::string& text);
};

using ImageBytes = std::optional<std::vector<uint8_t>>;
using TextureVariable = SoSystem::BaseAssetVariable<std::shared_ptr<engine::Image>>;

class FlowerFuser : public engine::Behaviour {
public:
    static constexpr int kImagePolls = 10;
    static constexpr float kImagePollSeconds = 5;
    static constexpr const char* kTotalFlower = "TotalFlower";
    static constexpr const char* kUserFlower = "UserFlower";
    static constexpr const char* kMergeFlowersFunction = "mergeFlowers";
    // The built-in wording of the image request; {0} and {1} are the two branches.
    static constexpr const char* kDefaultPromptFormat =
        "A single flower that crosses a {0} with a {1}, its petals blending both, on a plain "
        "light background, soft watercolour";

    // Set up with the scene.
    std::shared_ptr<SoSystem::BoolVariable> _dependentMode;
    std::shared_ptr<SoSystem::StringVariable> _userId;
    std::shared_ptr<SoSystem::StringVariable> _token;  // never logged
    std::shared_ptr<ApiList> _apiList;
    std::shared_ptr<FlowerCollection> _collection;
    std::shared_ptr<SoSystem::IntegerVariable> _userGem;
    std::shared_ptr<SoSystem::IntegerVariable> _leftMaterialIndex;
    std::shared_ptr<SoSystem::IntegerVariable> _rightMaterialIndex;
    std::shared_ptr<SpriteVariable> _fusedFlowerSprite;
    std::shared_ptr<TextureVariable> _fusedFlowerTexture;
    std::shared_ptr<SoSystem::GameEvent> _onStartedFlowerFusion;
    std::shared_ptr<SoSystem::GameEvent> _onFailedToFuseFlowers;
    std::shared_ptr<SoSystem::GameEvent> _onFinishedFusion;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeGem;
    std::shared_ptr<SoSystem::GameEvent> _onInsufficientGem;
    std::string _promptFormat = kDefaultPromptFormat;

    using FlowerDone =
        std::function<void(bool ok, Cloud::FireStoreFusionFlower flower, bool isNew)>;
    using BytesDone = std::function<void(ImageBytes bytes)>;

    void OnEnable() override;
    void OnDisable() override;

    bool IsFusing() const { return _fusing; }

    void StartFuseFlower(const std::optional<SoSystem::EventArgs>& args);
    // The same for either order of the pair: the lower name first (ASCII letters compared
    // without case, then byte by byte), joined by "_".
    static std::string BranchsToGenre(const std::string& branch1, const std::string& branch2);
    std::string Prompt(const std::string& branch1, const std::string& branch2) const;
    // The genre's flowers' collection path, "TotalFlower/{genre}/Flowers".
    static std::string FlowersPath(const std::string& genre);

    void RequestNewFusionFlowerImageByFunc(const std::string& branch1, const std::string& branch2,
                                           int32_t flowerOrder, BytesDone done);
    void RequestNewFusionFlowerImageByHttp(const std::string& branch1, const std::string& branch2,
                                           BytesDone done);

    void GetFlowerForUserTransaction(const std::string& branch1, const std::string& branch2,
                                     FlowerDone done);
    void GetFlowerForUserTransactionLocalRecord(const std::string& branch1,
                                                const std::string& branch2, FlowerDone done);
    // The image of an order someone else made; none when it cannot be had.
    void GetExistingFlowerImageData(const Cloud::FireStoreFusionFlower& flower,
                                    const FlowerFusionInfo& pair, BytesDone done);
    void WaitForImageGenreratedFromOtherUser(const Cloud::FireStoreFusionFlower& flower,
                                             FlowerDone done);
    // Marks the order's image available for every player; not awaited.
    void UpdateTotalFlowerInfo(Cloud::FireStoreFusionFlower flower);
    // For images of the HTTP request (no storage path): the picture as JPEG to
    // "/MergedFlowers/{genre}_{order}.jpg", the chat-bot store's id into TelegramFileId, then
    // ImageAvailable set on the flower's document. False when the bytes are no picture or a
    // step fails.
    void UploadImageThenUpdateDatabase(const std::vector<uint8_t>& imageData,
                                       Cloud::FireStoreFusionFlower flower,
                                       std::function<void(bool ok)> done);

    static engine::JsonValue ToRecord(const Cloud::FireStoreFusionFlower& flower);
    static std::optional<Cloud::FireStoreFusionFlower> FromRecord(const engine::JsonValue& record);

private:
    void Allocate(const std::string& genre, int32_t holding, bool readFirstOrder, FlowerDone done);
    void RunOrderTransaction(const std::string& genre, int32_t holding, FlowerDone done);
    void Poll(Cloud::FireStoreFusionFlower flower, int pollsLeft, FlowerDone done);
    void ImageFromStores(Cloud::FireStoreFusionFlower flower, const FlowerFusionInfo& pair,
                         BytesDone done);
    void Finish(const FlowerFusionInfo& pair, int32_t cost,
                const Cloud::FireStoreFusionFlower& flower, const ImageBytes& bytes);
    void Fail(const std::string& why);

    bool _fusing = false;
    SoSystem::GameEvent::Action startHandler_;
};

}  // namespace MergeGame
