/*
 * Finds the picture or icon of a flower and keeps local copies. A picture is looked for in the
 * local files, then as a chat-bot copy, then in cloud storage through a queue that downloads one
 * at a time. What was missing on the way is recorded in cacheLevel, and Finish fills those gaps
 * before it hands the decoded texture on. Icons are small JPEG files made from the full picture. A
 * newly bred flower is stored directly from the shared fused texture, so later requests find it
 * locally.
 */
#include "game/merge/core/album/FusionFlowerTextureContainer.h"

#include <any>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/ImageCodec.h"
#include "game/merge/core/album/FusionFlowerUtils.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/core/toolkit/CommonExtensions.h"
#include "game/merge/core/toolkit/TeleBotCommunicator.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"

namespace MergeGame {
namespace {
constexpr const char* kBadGenre = "the flower's genre names no picture";

// Built anew for both Subcribe and Unsubcribe, with the same target and name each time.
SoSystem::GameEvent::Action FusionHandler(FusionFlowerTextureContainer* self) {
    return SoSystem::GameEvent::Action(self, "LocalCacheNewFlowerTexture",
                                       [self](const std::optional<SoSystem::EventArgs>& args) {
                                           self->LocalCacheNewFlowerTexture(args);
                                       });
}

// Returns true only when this call wrote the file; an existing file is kept and gives false.
bool WriteIfAbsent(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (FileIO::FileExists(name)) return false;
    return FileIO::WriteByte(name, bytes);
}
}  // namespace

void FusionFlowerTextureContainer::OnEnable() {
    // The flag keeps a repeated OnEnable from subscribing twice. Without an event it stays false,
    // so a later OnEnable can still subscribe.
    if (_subscribed || !_onFinishFusion) return;
    _onFinishFusion->Subcribe(FusionHandler(this));
    _subscribed = true;
}

void FusionFlowerTextureContainer::OnDisable() {
    if (!_subscribed || !_onFinishFusion) return;
    _onFinishFusion->Unsubcribe(FusionHandler(this));
    _subscribed = false;
}

// Fills in flower.localFileName as a side effect, even when the file turns out to be missing.
// imageData is changed only on success.
bool FusionFlowerTextureContainer::TryGetImageFromLocal(FusionFlower& flower,
                                                        std::vector<uint8_t>& imageData) {
    if (flower.localFileName.empty()) {
        auto name = FusionFlowerUtils::FromInfoToFileName(flower.genre, flower.order);
        if (!name) return false;
        flower.localFileName = *name;
    }
    auto bytes = FileIO::ReadByte(flower.localFileName);
    if (!bytes) return false;
    imageData = std::move(*bytes);
    return true;
}

// Answers through done with a texture and an empty error, or with null and a reason. A local hit
// or a bad genre is answered before this method returns; the other sources answer from their
// callbacks.
void FusionFlowerTextureContainer::GetFlowerTexture(FusionFlower flower, TextureDone done) {
    if (!FusionFlowerUtils::IsValidGenre(flower.genre)) {
        if (done) done(nullptr, kBadGenre);
        return;
    }
    int cacheLevel = 0;
    std::vector<uint8_t> bytes;
    if (TryGetImageFromLocal(flower, bytes)) {
        Finish(std::move(bytes), std::move(flower), cacheLevel, std::move(done));
        return;
    }
    cacheLevel |= kLocalMissing;
    // The callbacks hold the container weakly, so a pending download does not keep it alive; if it
    // is gone by then, done is not called. The container must be owned by a shared_ptr, or lock()
    // would give nothing.
    auto self = weak_from_this();
    const std::string fileId = flower.telegramFileId;
    // The lambda is mutable because it moves flower and done out of its captures, so it counts on
    // being called once.
    TeleBotCommunicator::instance()->DownloadFile(
        fileId, [self, flower, cacheLevel, done](std::optional<std::vector<uint8_t>> copy) mutable {
            auto keep = self.lock();
            if (!keep) return;
            if (copy) {
                keep->Finish(std::move(*copy), std::move(flower), cacheLevel, std::move(done));
                return;
            }
            // By now both the local file and the chat-bot copy are missing, so a successful
            // storage download refills both.
            cacheLevel |= kChatBotMissing;
            const int32_t waitOrder = keep->_textureWaitOrder++;
            keep->QueueAndWaitForTexture(
                waitOrder, flower,
                [self, flower, cacheLevel, done](std::optional<std::vector<uint8_t>> downloaded,
                                                 const std::string& error) mutable {
                    auto again = self.lock();
                    if (!again) return;
                    if (!downloaded) {
                        if (done) done(nullptr, error);
                        return;
                    }
                    again->Finish(std::move(*downloaded), std::move(flower), cacheLevel,
                                  std::move(done));
                });
        });
}

void FusionFlowerTextureContainer::Finish(std::vector<uint8_t> bytes, FusionFlower flower,
                                          int cacheLevel, TextureDone done) {
    // Must come before done: GetFlowerIconTexture reads the icon file inside its done, and the
    // next queued request looks for the picture file as soon as this one is answered.
    TeleAndLocalRecacheIfAny(bytes, flower, cacheLevel);
    Texture texture = engine::ImageCodec::Decode(bytes);
    if (!done) return;
    if (!texture)
        done(nullptr, "the picture of " + flower.genre + " " + std::to_string(flower.order) +
                          " does not decode");
    else
        done(std::move(texture), "");
}

void FusionFlowerTextureContainer::QueueAndWaitForTexture(int32_t waitOrder, FusionFlower flower,
                                                          BytesDone done) {
    _textureRequestQueue.push_back({waitOrder, std::move(flower), std::move(done)});
    // When a request is already being served, the new one is reached by the ServeHead call that
    // follows each answer.
    if (!_serving) ServeHead();
}

// Serves the queue's head; the next one starts only once the head's answer has been handed on
// (so a second request for the same flower finds the files the first one's answer wrote).
void FusionFlowerTextureContainer::ServeHead() {
    if (_textureRequestQueue.empty()) {
        _serving = false;
        return;
    }
    _serving = true;
    Request& head = _textureRequestQueue.front();
    std::vector<uint8_t> local;
    // Looked up again because the file may have been written while this request waited.
    if (TryGetImageFromLocal(head.flower, local)) {
        // done is moved out and the head removed before the call, since done may ask for another
        // picture. _serving is still true then, so that request only joins the queue and the
        // ServeHead below takes it up.
        BytesDone done = std::move(head.done);
        _textureRequestQueue.pop_front();
        if (done) done(std::move(local), "");
        ServeHead();
        return;
    }
    const auto path =
        FusionFlowerUtils::FromInfoToStoragePathForDownload(head.flower.genre, head.flower.order);
    // No storage path can be formed for this flower; it gets its error and the queue goes on.
    if (!path) {
        BytesDone done = std::move(head.done);
        _textureRequestQueue.pop_front();
        if (done) done(std::nullopt, kBadGenre);
        ServeHead();
        return;
    }
    auto self = weak_from_this();
    Cloud::FirebaseStorageWrapper::DownloadAFileByPath(
        *path, [self](bool ok, std::vector<uint8_t> bytes, const std::string& error) {
            auto keep = self.lock();
            if (!keep || keep->_textureRequestQueue.empty()) return;
            // The front is still the request this download was started for: new requests go to the
            // back, and nothing else removes the head while a download runs.
            BytesDone done = std::move(keep->_textureRequestQueue.front().done);
            keep->_textureRequestQueue.pop_front();
            if (done) {
                if (ok)
                    done(std::move(bytes), "");
                else
                    done(std::nullopt, error);
            }
            // Runs after success and failure alike, so one failed download does not block those
            // behind it.
            keep->ServeHead();
        });
}

// With no flag set, as after a local hit, nothing is written. A chat-bot hit sets only
// kLocalMissing and writes local files; a storage download has both flags and also uploads to the
// chat bot.
void FusionFlowerTextureContainer::TeleAndLocalRecacheIfAny(const std::vector<uint8_t>& image,
                                                            FusionFlower flowerInfo,
                                                            int cacheLevel) {
    if (cacheLevel & kLocalMissing)
        LocalRecacheFlowerTexture(flowerInfo.genre, flowerInfo.order, image);
    if (!(cacheLevel & kChatBotMissing)) return;
    const std::string genre = flowerInfo.genre;
    const int32_t order = flowerInfo.order;
    // The callback captures genre and order by value and not the container, so the id can be saved
    // even if the container is gone when the upload ends.
    TeleRecache(genre, order, image, [genre, order](const std::string& fileId) {
        // The store client is an empty shell that answers "": a blank id is never written
        // over the shared record.
        if (fileId.empty()) return;
        // The flower's document is named by its order, so order 3 updates document "3" in the
        // genre's collection, and only its TelegramFileId field.
        const auto collection = FusionFlowerUtils::FromGenreToCollectionPath(genre);
        if (!collection) return;
        Cloud::FireStoreWrapper::UpdateDocumentField(*collection, std::to_string(order),
                                                     "TelegramFileId", fileId, nullptr);
    });
}

void FusionFlowerTextureContainer::LocalRecacheFlowerTexture(const std::string& genre,
                                                             int32_t order,
                                                             const std::vector<uint8_t>& image) {
    const auto name = FusionFlowerUtils::FromInfoToFileName(genre, order);
    const auto icon = FusionFlowerUtils::FromInfoToIconFileName(genre, order);
    if (!name || !icon) return;
    // The picture file keeps the bytes as received; decoding is needed only to make the icon.
    WriteIfAbsent(*name, image);
    // Returns early to spare the decoding when the icon is already there.
    if (FileIO::FileExists(*icon)) return;
    Texture picture = engine::ImageCodec::Decode(image);
    if (!picture) {
        engine::Log::Warning("FusionFlowerTextureContainer - the picture of ", genre, " ", order,
                             " does not decode; no icon");
        return;
    }
    WriteIconIfAbsent(*icon, *picture);
    // The decoded picture was made only for the icon, so it is released here.
    picture->Destroy();
}

void FusionFlowerTextureContainer::WriteIconIfAbsent(const std::string& iconName,
                                                     const engine::Image& picture) {
    // Tested here as well because LocalCacheNewFlowerTexture calls this without checking first.
    if (FileIO::FileExists(iconName)) return;
    Texture small = CommonExtensions::ResizeTexture(picture, _localIconSize.x, _localIconSize.y);
    if (!small) return;
    if (auto jpeg = engine::ImageCodec::EncodeJpeg(*small)) FileIO::WriteByte(iconName, *jpeg);
    // Only the resized copy belongs to this method; the picture passed in stays with the caller.
    small->Destroy();
}

void FusionFlowerTextureContainer::TeleRecache(const std::string& genre, int32_t order,
                                               const std::vector<uint8_t>& image, FileIdDone done) {
    const auto name = FusionFlowerUtils::FromInfoToFileName(genre, order);
    // Without a file name nothing is uploaded and done is not called.
    if (!name) return;
    // Counts uploads started, whatever their outcome.
    ++_teleUploads;
    TeleBotCommunicator::instance()->UploadFile(std::span<const uint8_t>(image), *name,
                                                [done](const std::string& fileId) {
                                                    if (done) done(fileId);
                                                });
}

void FusionFlowerTextureContainer::GetFlowerIconTexture(const std::string& genre, int32_t order,
                                                        TextureDone done) {
    GetFlowerIconTexture(FusionFlower{genre, order, false, "", ""}, std::move(done));
}

// Tries the icon file first. On a miss it asks for the full picture, and when that comes from the
// chat bot or storage, its recaching writes the icon, which is then read from disk.
void FusionFlowerTextureContainer::GetFlowerIconTexture(FusionFlower flower, TextureDone done) {
    const auto icon = FusionFlowerUtils::FromInfoToIconFileName(flower.genre, flower.order);
    if (!icon) {
        if (done) done(nullptr, kBadGenre);
        return;
    }
    // Shared by the direct read and the read after a download, so both report a missing or broken
    // icon in the same words.
    auto fromBytes = [](const std::optional<std::vector<uint8_t>>& bytes, const TextureDone& d) {
        if (!d) return;
        if (!bytes) {
            d(nullptr, "no icon in the cache");
            return;
        }
        Texture texture = engine::ImageCodec::Decode(*bytes);
        if (texture)
            d(std::move(texture), "");
        else
            d(nullptr, "the icon does not decode");
    };
    if (auto bytes = FileIO::ReadByte(*icon)) {
        fromBytes(bytes, done);
        return;
    }
    const std::string iconName = *icon;
    GetFlowerTexture(std::move(flower),
                     [iconName, fromBytes, done](Texture texture, const std::string& error) {
                         if (!texture) {
                             if (done) done(nullptr, error);
                             return;
                         }
                         // The full picture was wanted only for the icon it leaves on disk, so it
                         // is released instead of being handed on.
                         texture->Destroy();
                         fromBytes(FileIO::ReadByte(iconName), done);
                     });
}

// Handles the finished-breeding event. The second argument names the flower, but the picture comes
// from _fusedFlowerTexture, which must therefore be set before the event is raised.
void FusionFlowerTextureContainer::LocalCacheNewFlowerTexture(
    const std::optional<SoSystem::EventArgs>& args) {
    if (!args || args->size() < 2) return;
    const auto* record = std::any_cast<Cloud::FireStoreFusionFlower>(&(*args)[1]);
    if (!record) return;
    const auto name = FusionFlowerUtils::FromInfoToFileName(record->Genre, record->Order);
    const auto icon = FusionFlowerUtils::FromInfoToIconFileName(record->Genre, record->Order);
    if (!name || !icon) return;
    const Texture fused = _fusedFlowerTexture ? _fusedFlowerTexture->Value() : nullptr;
    // An unset variable, an empty value and a texture of zero width all count as no picture, and
    // no file is written.
    if (!fused || fused->width() < 1) {
        engine::Log::Warning("FusionFlowerTextureContainer - no picture of the bred flower");
        return;
    }
    // A picture already stored under this name is kept. The fused texture is not destroyed here,
    // since it belongs to the shared variable.
    if (!FileIO::FileExists(*name))
        if (auto jpeg = engine::ImageCodec::EncodeJpeg(*fused)) FileIO::WriteByte(*name, *jpeg);
    WriteIconIfAbsent(*icon, *fused);
}

}  // namespace MergeGame
