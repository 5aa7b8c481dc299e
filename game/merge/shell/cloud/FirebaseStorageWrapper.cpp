#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"

#include "game/core/MainThreadDispatcher.h"
#include "game/core/NotBuilt.h"

namespace MergeGame::Cloud {

void FirebaseStorageWrapper::DownloadAFileByPath(const std::string&, DownloadDone done) {
    NotBuilt("FirebaseStorageWrapper - merge cloud files (every download fails)");
    MainThreadDispatcher::Enqueue([done = std::move(done)] {
        if (done) done(false, {}, "the merge cloud layer is not built");
    });
}

}  // namespace MergeGame::Cloud
