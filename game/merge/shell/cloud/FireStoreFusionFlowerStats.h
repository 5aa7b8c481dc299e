#pragma once
// The cloud record of "TotalFlower/{genre}": how many flowers of a genre have been bred.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace MergeGame::Cloud {

struct FireStoreFusionFlowerStats {
    std::string Genre;  // equals the document id
    int Count = 0;      // the highest order in use

    static FireStoreFusionFlowerStats FromDocument(const nlohmann::json& document);
    nlohmann::json ToDocument() const;
};

}  // namespace MergeGame::Cloud
