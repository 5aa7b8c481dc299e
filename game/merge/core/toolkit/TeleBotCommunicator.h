#pragma once
// The client of the chat-bot file store, which this system does not use: an upload answers the
// empty id and a download answers no bytes, both at once, so callers fall back to the shared
// cloud storage. No bot token or chat group is kept here; a store that is ever used is reached
// through a server function, never with a token shipped in the game.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/base/Singleton.h"

namespace MergeGame {

class TeleBotCommunicator : public Utils::MonoSingleton<TeleBotCommunicator> {
public:
    using UploadDone = std::function<void(const std::string& fileId)>;
    using DownloadDone = std::function<void(std::optional<std::vector<uint8_t>> bytes)>;

    // `done` gets the id the store keeps the bytes under: always "" here.
    void UploadFile(std::span<const uint8_t> fileContent, const std::string& filePath,
                    const UploadDone& done);
    // `done` gets the bytes kept under `fileId`: always none here.
    void DownloadFile(const std::string& fileId, const DownloadDone& done);
};

}  // namespace MergeGame
