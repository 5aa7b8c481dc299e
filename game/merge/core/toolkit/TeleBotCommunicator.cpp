#include "game/merge/core/toolkit/TeleBotCommunicator.h"

namespace MergeGame {

void TeleBotCommunicator::UploadFile(std::span<const uint8_t> /*fileContent*/,
                                     const std::string& /*filePath*/, const UploadDone& done) {
    if (done) done(std::string());
}

void TeleBotCommunicator::DownloadFile(const std::string& /*fileId*/, const DownloadDone& done) {
    if (done) done(std::nullopt);
}

}  // namespace MergeGame
