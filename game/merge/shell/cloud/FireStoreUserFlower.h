#pragma once
// The cloud record of the collection "UserFlower": the album of one player, one entry per genre
// with the highest order bred.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace MergeGame::Cloud {

struct FireStoreUserFlowerData {
    std::string Genre;
    int Order = 0;

    static FireStoreUserFlowerData FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

struct FireStoreUserFlower {
    std::string UserId;
    int Capacity = 0;
    std::optional<std::string> FlowerCode;  // null unless a document carried one
    std::vector<FireStoreUserFlowerData> Flowers;

    // "UserId", "Capacity", "FlowerCode", "Flowers" (entries that are not maps are left out).
    static FireStoreUserFlower FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

}  // namespace MergeGame::Cloud
