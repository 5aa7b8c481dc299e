#pragma once
// The cloud record of "TotalFlower/{genre}/Flowers": one bred flower shared by all players.
#include <string>

namespace MergeGame::Cloud {

struct FireStoreFusionFlower {
    std::string Genre;
    int Order = 0;
    std::string TelegramFileId;
    bool ImageAvailable = false;
};

}  // namespace MergeGame::Cloud
