#pragma once
// The cloud record of "TotalFlower/{genre}/Flowers/{order}": one bred flower shared by all
// players. Inside the game it also carries one album flower.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace MergeGame::Cloud {

struct FireStoreFusionFlower {
    std::string Genre;
    int Order = 0;
    std::string TelegramFileId;
    bool ImageAvailable = false;

    // "Genre", "Order", "TelegramFileId", "ImageAvailable".
    static FireStoreFusionFlower FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

}  // namespace MergeGame::Cloud
