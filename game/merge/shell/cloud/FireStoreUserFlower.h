#pragma once
// The cloud record of the collection "UserFlower": the album of one player, one entry per genre
// with the highest order bred.
#include <optional>
#include <string>
#include <vector>

namespace MergeGame::Cloud {

struct FireStoreUserFlowerData {
    std::string Genre;
    int Order = 0;
};

struct FireStoreUserFlower {
    std::string UserId;
    int Capacity = 0;
    std::optional<std::string> FlowerCode;  // null unless a document carried one
    std::vector<FireStoreUserFlowerData> Flowers;
};

}  // namespace MergeGame::Cloud
