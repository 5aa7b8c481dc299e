#include "game/merge/shell/FlowerFuser.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/Bound.h"
#include "engine/resources/ImageCodec.h"
#include "engine/tween/Tweens.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/album/FusionFlowerUtils.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/core/toolkit/TeleBotCommunicator.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"
#include "game/merge/shell/cloud/RequestSenderAsync.h"
#include "game/social/services/CloudFunctionManager.h"
#include "sdk/cloudstore/DocumentTransaction.h"

namespace MergeGame {

using Cloud::FireStoreFusionFlower;

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Culture-free: ASCII letters without case first, then the bytes as they stand.
int CompareBranches(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = AsciiLower(a[i]), y = AsciiLower(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

std::string Format(std::string format, const std::string& first, const std::string& second) {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", first},
                                      std::pair<std::string, std::string>{"{1}", second}}) {
        for (size_t at = format.find(mark); at != std::string::npos;
             at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    }
    return format;
}

// The body's own data: it may run more than once, maybe on another thread.
struct AllocationContext {
    std::string genre;
    std::string path;
    int32_t holding = 0;
    FireStoreFusionFlower chosen;
    bool isNew = false;
};

}  // namespace

const char* UseCurrencyForName(UseCurrencyFor reason) {
    switch (reason) {
        case UseCurrencyFor::breed: return "breed";
        case UseCurrencyFor::storage: return "storage";
        case UseCurrencyFor::album: return "album";
        case UseCurrencyFor::energy: return "energy";
    }
    return "breed";
}

engine::JsonValue FusionFlowerRequestBody::ToJson() const {
    return {{"data", {{"prompt", data.prompt}, {"storePath", data.storePath}}}};
}

std::optional<FusionFlowerResponse> FusionFlowerResponse::Parse(const std::string& text) {
    const auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    FusionFlowerResponse r;
    if (const auto s = json->find("status"); s != json->end() && s->is_number_integer())
        r.status = s->get<int64_t>();
    const auto data = json->find("data");
    if (data == json->end() || !data->is_object()) return std::nullopt;
    if (const auto ok = data->find("success"); ok != data->end() && ok->is_boolean())
        r.data.success = ok->get<bool>();
    const auto image = data->find("b64_json");
    if (image == data->end() || !image->is_string()) return std::nullopt;
    r.data.b64_json = image->get<std::string>();
    return r;
}

engine::JsonValue FlowerFuser::ToRecord(const FireStoreFusionFlower& flower) {
    engine::JsonValue record = {{"Genre", flower.Genre}, {"Order", flower.Order}};
    if (!flower.TelegramFileId.empty()) record["TelegramFileId"] = flower.TelegramFileId;
    record["ImageAvailable"] = flower.ImageAvailable;
    return record;
}

std::optional<FireStoreFusionFlower> FlowerFuser::FromRecord(const engine::JsonValue& record) {
    if (!record.is_object()) return std::nullopt;
    FireStoreFusionFlower f;
    const auto genre = record.find("Genre");
    const auto order = record.find("Order");
    if (genre == record.end() || !genre->is_string() || order == record.end() ||
        !order->is_number_integer())
        return std::nullopt;
    const auto n = order->get<int64_t>();
    if (n < 1 || n > INT32_MAX) return std::nullopt;
    f.Genre = genre->get<std::string>();
    f.Order = static_cast<int>(n);
    if (const auto id = record.find("TelegramFileId"); id != record.end() && id->is_string())
        f.TelegramFileId = id->get<std::string>();
    if (const auto a = record.find("ImageAvailable"); a != record.end() && a->is_boolean())
        f.ImageAvailable = a->get<bool>();
    return f;
}

void FlowerFuser::OnEnable() {
    startHandler_ =
        SoSystem::GameEvent::Action::Bind(this, &FlowerFuser::StartFuseFlower, "StartFuseFlower");
    if (_onStartedFlowerFusion) _onStartedFlowerFusion->Subcribe(startHandler_);
}

void FlowerFuser::OnDisable() {
    if (_onStartedFlowerFusion) _onStartedFlowerFusion->Unsubcribe(startHandler_);
}

std::string FlowerFuser::BranchsToGenre(const std::string& branch1, const std::string& branch2) {
    return CompareBranches(branch1, branch2) < 0 ? branch1 + "_" + branch2
                                                 : branch2 + "_" + branch1;
}

std::string FlowerFuser::Prompt(const std::string& branch1, const std::string& branch2) const {
    return Format(_promptFormat, branch1, branch2);
}

std::string FlowerFuser::FlowersPath(const std::string& genre) {
    return std::string(kTotalFlower) + "/" + genre + "/Flowers";
}

void FlowerFuser::StartFuseFlower(const std::optional<SoSystem::EventArgs>& args) {
    if (!args || args->empty()) return;
    const auto* info = std::any_cast<FlowerFusionInfo>(&(*args)[0]);
    if (!info) return;
    if (_fusing) {
        MergeGameLogger::LogError("FlowerFuser - a breeding is under way; start ignored", this);
        return;
    }
    const int32_t cost = _collection ? _collection->GetFusionCost() : 0;
    const int32_t gems = _userGem ? _userGem->Value() : 0;
    if (gems < cost) {
        if (_onInsufficientGem) _onInsufficientGem->Raise();
        return;
    }
    _fusing = true;
    const FlowerFusionInfo pair = *info;
    auto allocated =
        engine::Bound(this, [this, pair, cost](bool ok, FireStoreFusionFlower flower, bool isNew) {
            if (!ok) return Fail("Failed to generate new fusion image");
            auto imaged = engine::Bound(this, [this, pair, cost, flower, isNew](ImageBytes bytes) {
                if (isNew && bytes) UpdateTotalFlowerInfo(flower);
                Finish(pair, cost, flower, bytes);
            });
            if (isNew)
                RequestNewFusionFlowerImageByFunc(pair.branch1, pair.branch2, flower.Order, imaged);
            else
                GetExistingFlowerImageData(flower, pair, imaged);
        });
    if (_dependentMode && _dependentMode->Value())
        GetFlowerForUserTransactionLocalRecord(pair.branch1, pair.branch2, allocated);
    else
        GetFlowerForUserTransaction(pair.branch1, pair.branch2, allocated);
}

void FlowerFuser::Fail(const std::string& why) {
    MergeGameLogger::LogError(why, this);
    _fusing = false;
    if (_onFailedToFuseFlowers) _onFailedToFuseFlowers->Raise();
}

void FlowerFuser::Finish(const FlowerFusionInfo& pair, int32_t cost,
                         const FireStoreFusionFlower& flower, const ImageBytes& bytes) {
    // Bytes that are no picture count as no image: nothing is charged for them.
    const auto texture = bytes ? engine::ImageCodec::Decode(*bytes) : nullptr;
    if (!texture) return Fail("Failed to generate image");
    _fusing = false;
    // A sprite over the whole picture, pivot at its centre.
    if (_fusedFlowerSprite)
        _fusedFlowerSprite->SetValue(RuntimeSprite::Over(texture, {0.5f, 0.5f}));
    if (_fusedFlowerTexture) _fusedFlowerTexture->SetValue(texture);
    if (_leftMaterialIndex) _leftMaterialIndex->SetValue(-1);
    if (_rightMaterialIndex) _rightMaterialIndex->SetValue(-1);
    if (_onFinishedFusion) _onFinishedFusion->Raise(SoSystem::EventArgs{pair, flower});
    const int32_t gems = _userGem ? std::max(0, _userGem->Value()) : 0;
    const int32_t charge = std::min(cost, gems);
    if (_onRequestedChangeGem)
        _onRequestedChangeGem->Raise(
            SoSystem::EventArgs{-charge, std::string(UseCurrencyForName(UseCurrencyFor::breed))});
}

void FlowerFuser::RequestNewFusionFlowerImageByFunc(const std::string& branch1,
                                                    const std::string& branch2, int32_t flowerOrder,
                                                    BytesDone done) {
    const auto path = FusionFlowerUtils::FromInfoToStoragePathForImageRequest(
        BranchsToGenre(branch1, branch2), flowerOrder);
    CloudFunctionManager* functions = CloudFunctionManager::instance();
    if (!path || !functions) {
        MergeGameLogger::LogError("Failed to request Function service", this);
        return done(std::nullopt);
    }
    const nlohmann::ordered_json parameters = {{"prompt", Prompt(branch1, branch2)},
                                               {"filePath", *path}};
    functions->Call(
        kMergeFlowersFunction, parameters, nullptr, [done](CloudFunctionCallback callback) {
            if (!callback.Success || !callback.Result || !callback.Result->is_object()) {
                MergeGameLogger::LogError("Failed to request Function service");
                return done(std::nullopt);
            }
            const auto& result = *callback.Result;
            const auto success = result.find("success");
            const auto data = result.find("base64Data");
            if (success == result.end() || *success != true || data == result.end() ||
                !data->is_string()) {
                MergeGameLogger::LogError("Failed to generate image");
                return done(std::nullopt);
            }
            done(engine::Base64::Decode(data->get<std::string>()));
        });
}

void FlowerFuser::RequestNewFusionFlowerImageByHttp(const std::string& branch1,
                                                    const std::string& branch2, BytesDone done) {
    if (!_apiList || _apiList->MergeFlower().empty()) return done(std::nullopt);
    FusionFlowerRequestBody body;
    body.data.prompt = Prompt(branch1, branch2);
    Cloud::Token token;
    if (_token && !_token->Value().empty()) token = _token->Value();
    Cloud::RequestSenderAsync::SendPostRequest(
        _apiList->MergeFlower(), Cloud::RequestHelper::SerializeData(body.ToJson()), token)
        ->Then([done](const Cloud::WebRequestResponse& response) {
            if (response.responseCode != 200 || !response.text) return done(std::nullopt);
            const auto parsed = FusionFlowerResponse::Parse(*response.text);
            done(parsed ? engine::Base64::Decode(parsed->data.b64_json) : std::nullopt);
        });
}

void FlowerFuser::GetFlowerForUserTransaction(const std::string& branch1,
                                              const std::string& branch2, FlowerDone done) {
    const std::string genre = BranchsToGenre(branch1, branch2);
    const std::string user = _userId ? _userId->Value() : std::string();
    Cloud::FireStoreWrapper::ReadDocument(
        kUserFlower, user,
        engine::Bound(this, [this, genre, done](bool ok, std::optional<engine::JsonValue> record,
                                                const std::string&) {
            if (!ok) return done(false, {}, false);
            int32_t holding = 0;
            if (record && record->contains("Flowers") && (*record)["Flowers"].is_array()) {
                for (const auto& entry : (*record)["Flowers"]) {
                    if (!entry.is_object() || entry.value("Genre", engine::JsonValue()) != genre)
                        continue;
                    const auto order = entry.value("Order", engine::JsonValue());
                    holding = order.is_number_integer() ? order.get<int32_t>() : 0;
                    break;
                }
            }
            Allocate(genre, holding, !record, done);
        }));
}

void FlowerFuser::GetFlowerForUserTransactionLocalRecord(const std::string& branch1,
                                                         const std::string& branch2,
                                                         FlowerDone done) {
    const std::string genre = BranchsToGenre(branch1, branch2);
    const int32_t holding = _collection ? _collection->GetFlowerCount(genre) : 0;
    Allocate(genre, holding, holding == 0, std::move(done));
}

void FlowerFuser::Allocate(const std::string& genre, int32_t holding, bool readFirstOrder,
                           FlowerDone done) {
    if (!FusionFlowerUtils::IsValidGenre(genre)) return done(false, {}, false);
    if (!readFirstOrder) return RunOrderTransaction(genre, holding, std::move(done));
    // A player with nothing of the genre takes order 1 when it exists, without a transaction.
    Cloud::FireStoreWrapper::ReadDocument(
        FlowersPath(genre), "1",
        engine::Bound(this,
                      [this, genre, holding, done](bool ok, std::optional<engine::JsonValue> record,
                                                   const std::string&) {
                          if (!ok) return done(false, {}, false);
                          if (record) {
                              const auto flower = FromRecord(*record);
                              return flower ? done(true, *flower, false) : done(false, {}, false);
                          }
                          RunOrderTransaction(genre, holding, done);
                      }));
}

void FlowerFuser::RunOrderTransaction(const std::string& genre, int32_t holding, FlowerDone done) {
    auto context = std::make_shared<AllocationContext>();
    context->genre = genre;
    context->path = FlowersPath(genre);
    context->holding = holding;
    sdk::DocumentTransactions::Run(
        [context](sdk::Transaction& t) -> std::optional<std::string> {
            context->isNew = false;
            const auto stats = t.Get(kTotalFlower, context->genre);
            int32_t count = 0;
            if (stats && stats->contains("Count") && (*stats)["Count"].is_number_integer())
                count = (*stats)["Count"].get<int32_t>();
            if (context->holding < count) {
                const auto doc = t.Get(context->path, std::to_string(context->holding + 1));
                const auto flower =
                    doc ? FromRecord(engine::JsonValue::parse(doc->dump(), nullptr, false))
                        : std::nullopt;
                if (!flower)
                    return "the flower of order " + std::to_string(context->holding + 1) +
                           " is missing";
                context->chosen = *flower;
                return std::nullopt;
            }
            if (count == INT32_MAX) return "the genre has no order left";
            context->chosen = {context->genre, count + 1, "", false};
            t.Set(context->path, std::to_string(count + 1),
                  nlohmann::json::parse(ToRecord(context->chosen).dump()));
            t.Set(kTotalFlower, context->genre, {{"Genre", context->genre}, {"Count", count + 1}});
            context->isNew = true;
            return std::nullopt;
        },
        engine::Bound(this, [context, done](sdk::TransactionResult result) {
            if (!result.ok) {
                MergeGameLogger::LogError("FlowerFuser - order transaction failed: " +
                                          result.error);
                return done(false, {}, false);
            }
            done(true, context->chosen, context->isNew);
        }));
}

void FlowerFuser::GetExistingFlowerImageData(const FireStoreFusionFlower& flower,
                                             const FlowerFusionInfo& pair, BytesDone done) {
    if (flower.ImageAvailable) return ImageFromStores(flower, pair, std::move(done));
    WaitForImageGenreratedFromOtherUser(
        flower,
        engine::Bound(this, [this, pair, done](bool ok, FireStoreFusionFlower latest, bool) {
            if (!ok) return done(std::nullopt);
            ImageFromStores(latest, pair, done);
        }));
}

void FlowerFuser::ImageFromStores(FireStoreFusionFlower flower, const FlowerFusionInfo& pair,
                                  BytesDone done) {
    if (const auto name = FusionFlowerUtils::FromInfoToFileName(flower.Genre, flower.Order))
        if (auto local = FileIO::ReadByte(*name)) return done(std::move(local));
    if (!flower.ImageAvailable) {
        // Its first breeder never delivered the image: ask for this order's image ourselves.
        return RequestNewFusionFlowerImageByFunc(
            pair.branch1, pair.branch2, flower.Order,
            engine::Bound(this, [this, flower, done](ImageBytes bytes) {
                if (bytes) UpdateTotalFlowerInfo(flower);
                done(std::move(bytes));
            }));
    }
    auto download = [flower, done] {
        const auto path =
            FusionFlowerUtils::FromInfoToStoragePathForDownload(flower.Genre, flower.Order);
        if (!path) return done(std::nullopt);
        Cloud::FirebaseStorageWrapper::DownloadAFileByPath(
            *path, [done](bool ok, std::vector<uint8_t> bytes, const std::string&) {
                done(ok ? ImageBytes(std::move(bytes)) : std::nullopt);
            });
    };
    TeleBotCommunicator* bot = TeleBotCommunicator::instance();
    if (!bot || flower.TelegramFileId.empty()) return download();
    bot->DownloadFile(flower.TelegramFileId,
                      [download, done](std::optional<std::vector<uint8_t>> bytes) {
                          if (bytes) return done(std::move(bytes));
                          download();
                      });
}

void FlowerFuser::WaitForImageGenreratedFromOtherUser(const FireStoreFusionFlower& flower,
                                                      FlowerDone done) {
    Poll(flower, kImagePolls, std::move(done));
}

void FlowerFuser::Poll(FireStoreFusionFlower flower, int pollsLeft, FlowerDone done) {
    if (pollsLeft <= 0) return done(true, flower, false);
    engine::Tweens::DelayedCall(this, kImagePollSeconds, [this, flower, pollsLeft, done] {
        Cloud::FireStoreWrapper::ReadDocument(
            FlowersPath(flower.Genre), std::to_string(flower.Order),
            engine::Bound(
                this, [this, pollsLeft, done](bool ok, std::optional<engine::JsonValue> record,
                                              const std::string&) {
                    const auto latest = ok && record ? FromRecord(*record) : std::nullopt;
                    if (!latest)
                        return done(false, {}, false);  // a failed read or a missing flower
                    if (latest->ImageAvailable) return done(true, *latest, false);
                    Poll(*latest, pollsLeft - 1, done);
                }));
    });
}

void FlowerFuser::UpdateTotalFlowerInfo(FireStoreFusionFlower flower) {
    flower.ImageAvailable = true;
    Cloud::FireStoreWrapper::SetDocument(
        FlowersPath(flower.Genre), ToRecord(flower), std::to_string(flower.Order), false,
        [](bool ok, const std::string& error) {
            if (!ok)
                MergeGameLogger::LogError("FlowerFuser - image not marked available: " + error);
        });
}

void FlowerFuser::UploadImageThenUpdateDatabase(const std::vector<uint8_t>& imageData,
                                                FireStoreFusionFlower flower,
                                                std::function<void(bool ok)> done) {
    const auto name = FusionFlowerUtils::FromInfoToFileName(flower.Genre, flower.Order);
    const auto texture = engine::ImageCodec::Decode(imageData);
    const auto jpeg = texture ? engine::ImageCodec::EncodeJpeg(*texture) : std::nullopt;
    if (!name || !jpeg) return done(false);
    auto markAvailable = engine::Bound(this, [this, flower, done](const std::string& fileId) {
        FireStoreFusionFlower record = flower;
        record.TelegramFileId = fileId;
        record.ImageAvailable = true;
        Cloud::FireStoreWrapper::SetDocument(FlowersPath(record.Genre), ToRecord(record),
                                             std::to_string(record.Order), false,
                                             [done](bool ok, const std::string&) { done(ok); });
    });
    Cloud::FirebaseStorageWrapper::Instance()
        .UploadAFile("/MergedFlowers/" + *name, *jpeg)
        ->Then(engine::Bound(this, [this, imageData, name = *name, markAvailable,
                                    done](const Cloud::CloudTask<std::string>& upload) {
            if (upload.Failed()) {
                MergeGameLogger::LogError("FlowerFuser - upload failed: " + upload.Error(), this);
                return done(false);
            }
            TeleBotCommunicator* bot = TeleBotCommunicator::instance();
            if (!bot) return markAvailable(std::string());
            bot->UploadFile(imageData, name, markAvailable);
        }));
}

}  // namespace MergeGame
