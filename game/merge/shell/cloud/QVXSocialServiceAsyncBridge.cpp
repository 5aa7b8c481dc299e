#include "game/merge/shell/cloud/QVXSocialServiceAsyncBridge.h"

#include "game/merge/shell/MergeGameLogger.h"
#include "game/social/services/FirestoreManager.h"

namespace MergeGame::Cloud {

CloudTaskPtr<std::optional<sdk::DocumentSnapshot>>
QVXSocialServiceAsyncBridge::ReadDocumentSnapshot(const std::string& collection,
                                                  const std::string& document) {
    auto out = NewTask<std::optional<sdk::DocumentSnapshot>>();
    FirestoreManager* manager = FirestoreManager::instance();
    if (!manager) {
        MergeGameLogger::LogError("QVXSocialServiceAsyncBridge: no FirestoreManager to read " +
                                  collection + "/" + document);
        out->Complete(std::nullopt);
        return out;
    }
    manager->GetData(collection, document,
                     [out](FirestoreQueryResult r) { out->Complete(std::move(r.DocSnapshot)); });
    return out;
}

CloudTaskPtr<std::optional<nlohmann::json>> QVXSocialServiceAsyncBridge::ReadDocument(
    const std::string& collection, const std::string& document) {
    auto out = NewTask<std::optional<nlohmann::json>>();
    ReadDocumentSnapshot(collection, document)
        ->Then([out](const CloudTask<std::optional<sdk::DocumentSnapshot>>& r) {
            if (!r.Result()) return out->Complete(std::nullopt);
            out->Complete(r.Result()->data);
        });
    return out;
}

CloudTaskPtr<bool> QVXSocialServiceAsyncBridge::AddOrUpdateDocument(const std::string& collection,
                                                                    const nlohmann::json& record,
                                                                    const std::string& document) {
    auto out = NewTask<bool>();
    FirestoreManager* manager = FirestoreManager::instance();
    if (!manager) {
        MergeGameLogger::LogError("QVXSocialServiceAsyncBridge: no FirestoreManager to write " +
                                  collection + "/" + document);
        out->Complete(false);
        return out;
    }
    manager->UpdateData(collection, document, record,
                        [out](FirestoreQueryResult r) { out->Complete(r.Success); });
    return out;
}

}  // namespace MergeGame::Cloud
