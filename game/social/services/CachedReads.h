#pragma once
// The cached document reads of the leaderboard and team managers: a snapshot (or an array of
// them) travels as a CloudValue, so a cache hit hands out the very object the read produced.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirestoreManager.h"

// {"id", "path", "data"}: a document snapshot as a value.
nlohmann::ordered_json SnapshotToValue(const sdk::DocumentSnapshot& snapshot);
std::optional<sdk::DocumentSnapshot> SnapshotFromValue(const nlohmann::ordered_json& value);

// A document's text field, empty when missing or of another kind.
std::string TextField(const nlohmann::json& doc, const char* key);

// (isFaulted, failure, result)
using ReadAnswer = std::function<void(bool, const std::optional<std::string>&, const CloudValue&)>;

struct CachedRead {
    // The cache to serve from and save to (none: never cached) under key.
    std::shared_ptr<CachingManager> cache;
    std::string key;
    // The failure text of a failed read (a missing document fails a single read).
    std::string failure;

    // Answers inside the call on a cache hit and gives true; else false and nothing happens.
    bool Serve(const ReadAnswer& answer) const;
    // Reads one document: its snapshot value.
    void Get(const std::string& collection, const std::string& id, ReadAnswer answer) const;
    // Runs a query: the array of its snapshot values, in its order.
    void Query(const std::string& collection, const std::vector<FirestoreQueryParameter>& steps,
               ReadAnswer answer) const;
    // Answers the failure inside the call.
    void Fail(const ReadAnswer& answer, const std::string& text) const;
};
