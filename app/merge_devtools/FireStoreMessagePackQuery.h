#pragma once
// A developer's look into a cloud document field that holds a merge save (MessagePack, LZ4
// blocks as the serializer's defaults write them): read it as JSON, write edited JSON back as a
// bytes value only when it changed, and turn JSON into the save's Base64 text. Run by hand; the
// game never calls it. The database is the client's default instance; sign in first.
// A bytes value is a JSON binary value; a field path is map keys joined with "/".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace MergeGame::DevTools {

class FireStoreMessagePackQuery {
public:
    using Done = std::function<void(bool ok, const nlohmann::json& document)>;

    std::string collectionName;
    std::string documentName;
    std::string fieldName;
    std::string readJson;
    std::string writeJson;
    std::string writeByteString;

    // The parent map of the target and the target, or none ("Field 'x' does not exist." logged)
    // when a segment is missing or its value is no map.
    struct Target {
        nlohmann::json* parent = nullptr;
        nlohmann::json* value = nullptr;
    };
    static std::optional<Target> FindTargetField(const std::vector<std::string>& segments,
                                                 nlohmann::json& document);

    // The MessagePack bytes (either stored form) as JSON text, or none when they do not decode.
    static std::optional<std::string> BytesToJson(const std::vector<uint8_t>& bytes);
    // JSON text as the serializer's stored bytes, or none with the reason.
    static std::optional<std::vector<uint8_t>> JsonToBytes(const std::string& json,
                                                           std::string* error);

    void ReadBlob(Done done);
    void ReadByteString(Done done);
    // Converts writeJson (the developer's edit) and writes it when it differs from the store.
    void WriteBlob(std::function<void(bool ok)> done);
    void ConvertWriteJsonToByteString();
    void SignIn();

private:
    void Read(bool base64, Done done);
};

}  // namespace MergeGame::DevTools
