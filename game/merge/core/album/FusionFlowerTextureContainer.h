#pragma once
// Turns a fused flower into a displayable picture or icon. A picture is looked for in the local
// cache ("{genre}_{order}.jpg" and "{genre}_{order}_icon.jpg" in the data folder), then in the
// chat-bot file store, then downloaded from the cloud storage ("/MergedFlowers/..."), one
// download at a time in request order; afterwards the places that lacked it are filled: the
// local picture and icon at once (before the request answers), the chat-bot copy and the shared
// record's "TelegramFileId" without waiting. A cache file once written is never rewritten. When
// a flower is bred, its picture and icon are written into the local cache at once.
//
// A flower whose genre is not a plain name (FusionFlowerUtils) fails every request and touches
// no file. Only a non-empty chat-bot id is written to the shared record. Answers come through
// callbacks on the main loop; a failure (storage error, missing or undecodable picture) answers
// no image and the reason. Held by a shared pointer, as every asset is: an answer that lands
// after the asset is gone is dropped. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "game/core/so/DataAsset.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/album/FusionFlower.h"
#include "game/merge/core/toolkit/Texture2DVariable.h"
#include "game/merge/core/toolkit/Vector2Int.h"

namespace MergeGame {

class FusionFlowerTextureContainer
    : public SoSystem::DataAsset,
      public std::enable_shared_from_this<FusionFlowerTextureContainer> {
public:
    using Texture = std::shared_ptr<engine::Image>;
    using TextureDone = std::function<void(Texture texture, const std::string& error)>;
    using BytesDone =
        std::function<void(std::optional<std::vector<uint8_t>> bytes, const std::string& error)>;
    using FileIdDone = std::function<void(const std::string& fileId)>;

    // Bit 0: the local copy was missing; bit 1: the chat-bot store had none either.
    static constexpr int kLocalMissing = 1;
    static constexpr int kChatBotMissing = 2;

    // Set up with the scene.
    std::shared_ptr<Texture2DVariable> _fusedFlowerTexture;  // the flower just bred
    std::shared_ptr<SoSystem::GameEvent> _onFinishFusion;    // [branches, FireStoreFusionFlower]
    Vector2Int _localIconSize{200, 200};

    ~FusionFlowerTextureContainer() override { OnDisable(); }

    void GetFlowerTexture(FusionFlower flower, TextureDone done);
    void QueueAndWaitForTexture(int32_t waitOrder, FusionFlower flower, BytesDone done);
    void GetFlowerIconTexture(FusionFlower flower, TextureDone done);
    void GetFlowerIconTexture(const std::string& genre, int32_t order, TextureDone done);
    void TeleAndLocalRecacheIfAny(const std::vector<uint8_t>& image, FusionFlower flowerInfo,
                                  int cacheLevel);
    void LocalRecacheFlowerTexture(const std::string& genre, int32_t order,
                                   const std::vector<uint8_t>& image);
    void TeleRecache(const std::string& genre, int32_t order, const std::vector<uint8_t>& image,
                     FileIdDone done);
    // Sets the flower's localFileName when empty; false when the file is not there.
    bool TryGetImageFromLocal(FusionFlower& flower, std::vector<uint8_t>& imageData);
    void LocalCacheNewFlowerTexture(const std::optional<SoSystem::EventArgs>& args);

    // Subscribe to and leave the finished-breeding event (also on the asset's load and unload).
    void OnEnable();
    void OnDisable();

    // Pictures offered to the chat-bot store so far.
    int teleUploads() const { return _teleUploads; }
    // The number the next cloud download request takes.
    int32_t nextWaitOrder() const { return _textureWaitOrder; }

protected:
    void OnLoad() override { OnEnable(); }
    void OnUnload() override { OnDisable(); }

private:
    struct Request {
        int32_t waitOrder;
        FusionFlower flower;
        BytesDone done;
    };
    void Finish(std::vector<uint8_t> bytes, FusionFlower flower, int cacheLevel, TextureDone done);
    void ServeHead();
    // Writes the icon of a picture when it is absent.
    void WriteIconIfAbsent(const std::string& iconName, const engine::Image& picture);

    std::deque<Request> _textureRequestQueue;
    bool _serving = false;
    int32_t _textureWaitOrder = 0;
    int _teleUploads = 0;
    bool _subscribed = false;
};

}  // namespace MergeGame
