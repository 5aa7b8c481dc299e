#include "game/merge/shell/cloud/FireStoreWrapper.h"

#include <memory>
#include <utility>

#include "sdk/cloud/ICloudApp.h"
#include "sdk/cloudstore/IDocumentStore.h"

namespace MergeGame::Cloud {
namespace {
constexpr const char* kNotReady = "the cloud backend is not available";

// Runs `then` once the backend's default app exists (checking its dependencies first when it
// does not), or `fail` when the check says it cannot be had.
void WhenReady(std::function<void()> then, std::function<void()> fail) {
    if (sdk::ICloudApp::Current().HasDefaultApp()) {
        then();
        return;
    }
    sdk::ICloudApp::Current().CheckAndFixDependencies(
        [then = std::move(then), fail = std::move(fail)](sdk::DependencyStatus status) {
            if (status == sdk::DependencyStatus::Available &&
                sdk::ICloudApp::Current().HasDefaultApp())
                then();
            else
                fail();
        });
}

// Texts that are not UTF-8 are replaced, not thrown on.
nlohmann::json ToStore(const engine::JsonValue& value) {
    return nlohmann::json::parse(
        value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), nullptr, false);
}

engine::JsonValue FromStore(const nlohmann::json& value) {
    return engine::JsonValue::parse(
        value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), nullptr, false);
}
}  // namespace

void FireStoreWrapper::ReadDocument(const std::string& collection, const std::string& document,
                                    ReadDone done) {
    auto shared = std::make_shared<ReadDone>(std::move(done));
    WhenReady(
        [collection, document, shared] {
            sdk::IDocumentStore::Current().Get(collection, document,
                                               [shared](sdk::DocumentResult r) {
                                                   if (!*shared) return;
                                                   if (!r.ok)
                                                       (*shared)(false, std::nullopt, r.error);
                                                   else if (!r.document)
                                                       (*shared)(true, std::nullopt, "");
                                                   else
                                                       (*shared)(true, FromStore(*r.document), "");
                                               });
        },
        [shared] {
            if (*shared) (*shared)(false, std::nullopt, kNotReady);
        });
}

void FireStoreWrapper::SetDocument(const std::string& collection, const engine::JsonValue& record,
                                   const std::string& id, bool overwrite, WriteDone done) {
    auto shared = std::make_shared<WriteDone>(std::move(done));
    const nlohmann::json fields = ToStore(record);
    WhenReady(
        [collection, fields, id, overwrite, shared] {
            auto answer = [shared, id](bool ok, std::string error) {
                if (*shared) (*shared)(ok, ok ? id : error);
            };
            if (overwrite)
                sdk::IDocumentStore::Current().Set(collection, id, fields, answer);
            else
                sdk::IDocumentStore::Current().Merge(collection, id, fields, answer);
        },
        [shared] {
            if (*shared) (*shared)(false, kNotReady);
        });
}

void FireStoreWrapper::UpdateDocumentField(const std::string& collection,
                                           const std::string& document, const std::string& field,
                                           const engine::JsonValue& value, WriteDone done) {
    auto shared = std::make_shared<WriteDone>(std::move(done));
    const nlohmann::json stored = ToStore(value);
    WhenReady(
        [collection, document, field, stored, shared] {
            sdk::IDocumentStore::Current().UpdateField(
                collection, document, field, stored,
                [shared, document](bool ok, std::string error) {
                    if (*shared) (*shared)(ok, ok ? document : error);
                });
        },
        [shared] {
            if (*shared) (*shared)(false, kNotReady);
        });
}

}  // namespace MergeGame::Cloud
