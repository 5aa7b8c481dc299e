#include "game/social/services/CachedReads.h"

#include "game/social/services/SocialCommon.h"

using nlohmann::ordered_json;

ordered_json SnapshotToValue(const sdk::DocumentSnapshot& snapshot) {
    return {{"id", snapshot.id}, {"path", snapshot.collection}, {"data", snapshot.data}};
}

std::optional<sdk::DocumentSnapshot> SnapshotFromValue(const ordered_json& value) {
    if (!value.is_object() || !value["id"].is_string() || !value["path"].is_string() ||
        !value["data"].is_object())
        return std::nullopt;
    return sdk::DocumentSnapshot{value["path"].get<std::string>(), value["id"].get<std::string>(),
                                 nlohmann::json(value["data"])};
}

std::string TextField(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool CachedRead::Serve(const ReadAnswer& answer) const {
    if (!cache || !cache->InCaching(key)) return false;
    if (answer) answer(false, std::nullopt, cache->Data->at(key).Data);
    return true;
}

namespace {
void Failed(const ReadAnswer& answer, const std::string& text) {
    Logger::LogError(text);
    if (answer) answer(true, text, nullptr);
}

// The answer of a read that worked: raised first, saved after, so a handler that empties the
// cache does not lose this result's entry to its own clearing.
void Succeed(const std::weak_ptr<CachingManager>& cache, const std::string& key,
             const ReadAnswer& answer, CloudValue value) {
    if (answer) answer(false, std::nullopt, value);
    if (auto c = cache.lock()) c->Save(key, std::move(value));
}
}  // namespace

void CachedRead::Fail(const ReadAnswer& answer, const std::string& text) const {
    Failed(answer, text);
}

void CachedRead::Get(const std::string& collection, const std::string& id,
                     ReadAnswer answer) const {
    FirestoreManager* store = FirestoreManager::instance();
    if (!store) return Fail(answer, failure);
    std::weak_ptr<CachingManager> weak = cache;
    store->GetData(
        collection, id, [weak, key = key, failure = failure, answer](FirestoreQueryResult r) {
            if (!r.Success || !r.DocSnapshot) {
                Logger::LogError(failure);
                if (answer) answer(true, failure, nullptr);
                return;
            }
            Succeed(weak, key, answer,
                    std::make_shared<const ordered_json>(SnapshotToValue(*r.DocSnapshot)));
        });
}

void CachedRead::Query(const std::string& collection,
                       const std::vector<FirestoreQueryParameter>& steps, ReadAnswer answer) const {
    FirestoreManager* store = FirestoreManager::instance();
    if (!store) return Fail(answer, failure);
    std::weak_ptr<CachingManager> weak = cache;
    store->QueryData(
        collection, steps, [weak, key = key, failure = failure, answer](FirestoreQueryResult r) {
            if (!r.Success || !r.Query) {
                Logger::LogError(failure);
                if (answer) answer(true, failure, nullptr);
                return;
            }
            ordered_json docs = ordered_json::array();
            for (const auto& d : *r.Query) docs.push_back(SnapshotToValue(d));
            Succeed(weak, key, answer, std::make_shared<const ordered_json>(std::move(docs)));
        });
}
