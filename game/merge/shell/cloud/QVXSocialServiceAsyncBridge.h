#pragma once
// The social services' document manager (FirestoreManager) as awaitable operations, for the
// document wrapper's bridge mode. No readiness wait: the manager checks its own backend and
// answers at once while it is not started. Reads never fail: a missing or unreadable document,
// or no manager in the scene, yields none.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/merge/shell/cloud/CloudTask.h"
#include "sdk/cloudstore/DocumentValue.h"

namespace MergeGame::Cloud {

class QVXSocialServiceAsyncBridge {
public:
    static CloudTaskPtr<std::optional<sdk::DocumentSnapshot>> ReadDocumentSnapshot(
        const std::string& collection, const std::string& document);
    template <class T>
    static CloudTaskPtr<std::optional<T>> ReadDocument(const std::string& collection,
                                                       const std::string& document);
    // The snapshot's fields by name.
    static CloudTaskPtr<std::optional<nlohmann::json>> ReadDocument(const std::string& collection,
                                                                    const std::string& document);
    // A merge-write through the manager; completes when it answers, with its success flag.
    static CloudTaskPtr<bool> AddOrUpdateDocument(const std::string& collection,
                                                  const nlohmann::json& record,
                                                  const std::string& document);
};

template <class T>
CloudTaskPtr<std::optional<T>> QVXSocialServiceAsyncBridge::ReadDocument(
    const std::string& collection, const std::string& document) {
    auto out = NewTask<std::optional<T>>();
    ReadDocumentSnapshot(collection, document)
        ->Then([out](const CloudTask<std::optional<sdk::DocumentSnapshot>>& r) {
            if (!r.Result()) return out->Complete(std::nullopt);
            out->Complete(T::FromDocument(r.Result()->data));
        });
    return out;
}

}  // namespace MergeGame::Cloud
