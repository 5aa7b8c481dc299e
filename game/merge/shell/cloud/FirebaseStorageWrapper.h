#pragma once
// The merge mode's door to the cloud file storage. A download first waits until the cloud
// backend is ready, then answers on a later frame, on the main loop; a file larger than
// kMaxDownloadBytes fails.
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
    // The file at a path of the default bucket ("/MergedFlowers/A_B_1.jpg").
    static void DownloadAFileByPath(const std::string& path, DownloadDone done);
};

}  // namespace MergeGame::Cloud
