#include "game/merge/core/album/FusionFlowerUtils.h"

#include <algorithm>

namespace MergeGame {
namespace {
std::optional<std::string> Stem(const std::string& genre, int32_t order) {
    if (!FusionFlowerUtils::IsValidGenre(genre)) return std::nullopt;
    return genre + "_" + std::to_string(order);
}
}  // namespace

bool FusionFlowerUtils::IsValidGenre(const std::string& genre) {
    return !genre.empty() && std::all_of(genre.begin(), genre.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::optional<std::string> FusionFlowerUtils::FromInfoToFileName(const std::string& genre,
                                                                 int32_t order) {
    auto stem = Stem(genre, order);
    if (!stem) return std::nullopt;
    return *stem + ".jpg";
}

std::optional<std::string> FusionFlowerUtils::FromInfoToIconFileName(const std::string& genre,
                                                                     int32_t order) {
    auto stem = Stem(genre, order);
    if (!stem) return std::nullopt;
    return *stem + "_icon.jpg";
}

std::optional<std::string> FusionFlowerUtils::FromInfoToStoragePathForDownload(
    const std::string& genre, int32_t order) {
    auto stem = Stem(genre, order);
    if (!stem) return std::nullopt;
    return "/MergedFlowers/" + *stem + ".jpg";
}

std::optional<std::string> FusionFlowerUtils::FromInfoToStoragePathForImageRequest(
    const std::string& genre, int32_t order) {
    auto stem = Stem(genre, order);
    if (!stem) return std::nullopt;
    return "MergedFlowers/" + *stem;
}

std::optional<std::string> FusionFlowerUtils::FromGenreToCollectionPath(const std::string& genre) {
    if (!IsValidGenre(genre)) return std::nullopt;
    return "TotalFlower/" + genre + "/Flowers";
}

}  // namespace MergeGame
