#include "app/merge_devtools/FireStoreMessagePackQuery.h"

#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/merge/core/save/MessagePackReader.h"
#include "game/merge/shell/Lz4BlockCodec.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "sdk/cloud/ICloudAuth.h"
#include "sdk/cloudstore/IDocumentStore.h"

namespace MergeGame::DevTools {

using nlohmann::json;

std::optional<FireStoreMessagePackQuery::Target> FireStoreMessagePackQuery::FindTargetField(
    const std::vector<std::string>& segments, json& document) {
    Target target{nullptr, &document};
    for (const auto& segment : segments) {
        if (!target.value->is_object() || !target.value->contains(segment)) {
            engine::Log::Info("Field '", segment, "' does not exist.");
            return std::nullopt;
        }
        target.parent = target.value;
        target.value = &(*target.value)[segment];
    }
    return target;
}

std::optional<std::string> FireStoreMessagePackQuery::BytesToJson(
    const std::vector<uint8_t>& bytes) {
    const auto plain = Lz4BlockCodec::Expand(bytes);
    if (!plain) return std::nullopt;
    // One whole value within the reader's depth cap, before the recursive converter sees it.
    Save::MessagePackReader reader(plain->data(), plain->size());
    if (!reader.Skip() || reader.Remaining() != 0) return std::nullopt;
    const json value = json::from_msgpack(*plain, true, false);
    if (value.is_discarded()) return std::nullopt;
    return value.dump();
}

std::optional<std::vector<uint8_t>> FireStoreMessagePackQuery::JsonToBytes(const std::string& text,
                                                                           std::string* error) {
    const json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        if (error) *error = "not JSON";
        return std::nullopt;
    }
    return Lz4BlockCodec::Compress(json::to_msgpack(value));
}

void FireStoreMessagePackQuery::Read(bool base64, Done done) {
    sdk::IDocumentStore::Current().Get(
        collectionName, documentName,
        [this, base64, done = std::move(done)](sdk::DocumentResult result) {
            json document = result.document.value_or(json());
            if (!result.ok || !result.document) {
                engine::Log::Error("Document ", collectionName, "/", documentName,
                                   " could not be read: ", result.ok ? "missing" : result.error);
                return done(false, document);
            }
            const auto target = FindTargetField(engine::Text::Split(fieldName, '/'), document);
            std::optional<std::vector<uint8_t>> bytes;
            if (target && base64 && target->value->is_string())
                bytes = engine::Base64::Decode(target->value->get<std::string>());
            else if (target && !base64 && target->value->is_binary())
                bytes = target->value->get_binary();
            const auto text = bytes ? BytesToJson(*bytes) : std::nullopt;
            if (!text) return done(false, document);
            readJson = *text;
            done(true, document);
        });
}

void FireStoreMessagePackQuery::ReadBlob(Done done) { Read(false, std::move(done)); }

void FireStoreMessagePackQuery::ReadByteString(Done done) { Read(true, std::move(done)); }

void FireStoreMessagePackQuery::WriteBlob(std::function<void(bool ok)> done) {
    ReadBlob([this, done = std::move(done)](bool ok, json document) {
        if (!ok) return done(false);
        std::string error;
        const auto bytes = JsonToBytes(writeJson, &error);
        if (!bytes) {
            engine::Log::Error("Failed to convert json to byte string, check the json format: ",
                               error);
            return done(false);
        }
        const auto segments = engine::Text::Split(fieldName, '/');
        const auto target = FindTargetField(segments, document);
        if (!target || !target->parent) return done(false);
        const json blob = json::binary(*bytes);
        if (*target->value == blob) {
            engine::Log::Info("There no change, no write query excuted");
            return done(true);
        }
        (*target->parent)[segments.back()] = blob;
        sdk::IDocumentStore::Current().Merge(
            collectionName, documentName, document,
            [this, last = segments.back(), done](bool written, const std::string& why) {
                if (written)
                    engine::Log::Info("Successfully written to field ", last, " of document ",
                                      documentName, ".");
                else
                    engine::Log::Error("Write of ", documentName, " failed: ", why);
                done(written);
            });
    });
}

void FireStoreMessagePackQuery::ConvertWriteJsonToByteString() {
    std::string error;
    auto bytes = JsonToBytes(writeJson, &error);
    if (bytes && !MergeGameDataSerializer::Decode(*bytes, &error)) bytes.reset();
    if (!bytes) {
        engine::Log::Error("Failed to convert json to byte string, check the json format: ", error);
        return;
    }
    writeByteString = engine::Base64::Encode(*bytes);
    const auto back = engine::Base64::Decode(writeByteString);
    engine::Log::Info(back ? BytesToJson(*back).value_or("") : std::string());
}

void FireStoreMessagePackQuery::SignIn() {
    sdk::ICloudAuth::Current().SignInAnonymously([](sdk::AuthResult result) {
        if (result.ok)
            engine::Log::Info("Signed in anonymously");
        else
            engine::Log::Error("Anonymous sign-in failed: ", result.message);
    });
}

}  // namespace MergeGame::DevTools
