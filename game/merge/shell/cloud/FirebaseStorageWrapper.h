#pragma once
// The merge mode's door to the cloud file storage. The answer comes on a later frame, through
// the main-thread queue. Until the merge cloud layer is built every download fails.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MergeGame::Cloud {

class FirebaseStorageWrapper {
public:
    // The largest file a download accepts.
    static constexpr size_t kMaxDownloadBytes = 16u << 20;

    using DownloadDone =
        std::function<void(bool ok, std::vector<uint8_t> bytes, const std::string& error)>;
    static void DownloadAFileByPath(const std::string& path, DownloadDone done);
};

}  // namespace MergeGame::Cloud
