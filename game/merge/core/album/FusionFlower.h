#pragma once
// One flower of the album: a fused flower named by its genre (the two bred branches) and its
// order within the genre (1 for the genre's first flower), with what is known of its picture.
#include <cstdint>
#include <string>

namespace MergeGame {

struct FusionFlower {
    std::string genre;
    int32_t order = 0;
    bool imageAvailable = false;  // the shared picture exists (from the cloud record)
    std::string telegramFileId;   // empty: no chat-bot copy known to the player
    std::string localFileName;    // "{genre}_{order}.jpg"; empty until known
    bool operator==(const FusionFlower&) const = default;
};

}  // namespace MergeGame
