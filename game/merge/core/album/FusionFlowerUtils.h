#pragma once
// The file names and storage paths of a fused flower's picture, from its genre and order. A genre
// is a name of the bred branches, [A-Za-z0-9_]+: any other text (a slash, "..", a space, empty)
// would name a file or path outside the album's places, so it builds nothing (none) and every
// request made with it fails.
#include <cstdint>
#include <optional>
#include <string>

namespace MergeGame {

class FusionFlowerUtils {
public:
    static bool IsValidGenre(const std::string& genre);
    // "{0}_{1}.jpg"
    static std::optional<std::string> FromInfoToFileName(const std::string& genre, int32_t order);
    // "{0}_{1}_icon.jpg"
    static std::optional<std::string> FromInfoToIconFileName(const std::string& genre,
                                                             int32_t order);
    // "/MergedFlowers/{0}_{1}.jpg"
    static std::optional<std::string> FromInfoToStoragePathForDownload(const std::string& genre,
                                                                       int32_t order);
    // "MergedFlowers/{0}_{1}"
    static std::optional<std::string> FromInfoToStoragePathForImageRequest(const std::string& genre,
                                                                           int32_t order);
    // "TotalFlower/{0}/Flowers": the shared records of one genre.
    static std::optional<std::string> FromGenreToCollectionPath(const std::string& genre);
};

}  // namespace MergeGame
