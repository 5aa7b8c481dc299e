#include "sdk/cloud/MergeFlowersFunction.h"

#include <functional>

#include "engine/core/Base64.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Utf8.h"
#include "engine/resources/ImageCodec.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/TotalFlowerBreedingRules.h"

namespace sdk::backend {

namespace {

struct State {
    int withoutSuccess = 0;
};

// A 16 x 16 picture in two colours the prompt picks.
std::optional<std::vector<uint8_t>> Draw(const std::string& prompt) {
    const size_t h = std::hash<std::string>{}(prompt);
    auto image = engine::Image::Create(16, 16);
    if (!image) return std::nullopt;
    const engine::Color32 petal{uint8_t(h), uint8_t(h >> 8), uint8_t(h >> 16), 255};
    const engine::Color32 heart{uint8_t(h >> 24), uint8_t(h >> 32), 40, 255};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image->SetPixel32(x, y, (x - 8) * (x - 8) + (y - 8) * (y - 8) < 12 ? heart : petal);
    return engine::ImageCodec::EncodeJpeg(*image);
}

FunctionResult MergeFlowers(const std::string& caller, const nlohmann::ordered_json& data) {
    if (caller.empty()) return LocalCloudFunctions::Error("unauthenticated", "sign in first");
    if (!data.is_object() || !data.contains("prompt") || !data.contains("filePath") ||
        !data["prompt"].is_string() || !data["filePath"].is_string())
        return LocalCloudFunctions::Error("invalid-argument", "prompt and filePath are texts");
    const std::string& prompt = data["prompt"].get_ref<const std::string&>();
    const std::string& path = data["filePath"].get_ref<const std::string&>();
    if (prompt.size() > kMaxPromptBytes || !engine::Utf8::Valid(prompt))
        return LocalCloudFunctions::Error("invalid-argument",
                                          "the prompt is too long or not UTF-8");
    const std::string folder = std::string(kMergedFlowersFolder) + "/";
    const auto cut = path.rfind('_');
    if (path.rfind(folder, 0) != 0 || cut == std::string::npos || cut < folder.size())
        return LocalCloudFunctions::Error("invalid-argument",
                                          "filePath is MergedFlowers/{genre}_{order}");
    const std::string genre = path.substr(folder.size(), cut - folder.size());
    const auto order = OrderOfId(path.substr(cut + 1));
    if (!ValidGenre(genre) || !order)
        return LocalCloudFunctions::Error("invalid-argument",
                                          "filePath is MergedFlowers/{genre}_{order}");
    const auto flower = LocalDocumentStore::Shared().Read(
        std::string(kTotalFlowerCollection) + "/" + genre + "/" + kFlowersSubCollection,
        std::to_string(*order));
    if (!flower) return LocalCloudFunctions::Error("failed-precondition", "no such flower order");
    if (flower->value("ImageAvailable", false) == true)
        return LocalCloudFunctions::Error("failed-precondition", "the flower has its image");
    const auto jpeg = Draw(prompt);
    auto& files = LocalCloudFileStore::Shared();
    if (!jpeg || !files.PutFile({files.DefaultBucket(), "/" + path + ".jpg"},
                                std::string(jpeg->begin(), jpeg->end())))
        return LocalCloudFunctions::Error("internal", "the image could not be stored");
    auto& state = engine::PerEngine<State>();
    const bool success = state.withoutSuccess <= 0;
    if (!success) --state.withoutSuccess;
    return LocalCloudFunctions::Value(
        {{"success", success}, {"base64Data", engine::Base64::Encode(*jpeg)}});
}

}  // namespace

std::pair<std::string, FunctionHandler> MergeFlowersFunction() {
    return {kMergeFlowersFunction, MergeFlowers};
}

void SetAnswerWithoutSuccess(int n) { engine::PerEngine<State>().withoutSuccess = n; }

}  // namespace sdk::backend
