#include "game/merge/shell/cloud/FireStoreWrapper.h"

#include "game/core/MainThreadDispatcher.h"
#include "game/core/NotBuilt.h"

namespace MergeGame::Cloud {

namespace {
constexpr const char* kNotBuilt = "the merge cloud layer is not built";
}

void FireStoreWrapper::ReadDocument(const std::string&, const std::string&, ReadDone done) {
    NotBuilt("FireStoreWrapper - merge cloud documents (every read fails)");
    MainThreadDispatcher::Enqueue([done = std::move(done)] {
        if (done) done(false, std::nullopt, kNotBuilt);
    });
}

void FireStoreWrapper::SetDocument(const std::string&, const engine::JsonValue&, const std::string&,
                                   bool, WriteDone done) {
    NotBuilt("FireStoreWrapper - merge cloud documents (every write fails)");
    MainThreadDispatcher::Enqueue([done = std::move(done)] {
        if (done) done(false, kNotBuilt);
    });
}

void FireStoreWrapper::UpdateDocumentField(const std::string&, const std::string&,
                                           const std::string&, const engine::JsonValue&,
                                           WriteDone done) {
    NotBuilt("FireStoreWrapper - merge cloud documents (every write fails)");
    MainThreadDispatcher::Enqueue([done = std::move(done)] {
        if (done) done(false, kNotBuilt);
    });
}

}  // namespace MergeGame::Cloud
