#include "game/social/services/LeaderboardManager.h"

#include "engine/core/PerEngine.h"
#include "game/social/services/CachedReads.h"
#include "game/social/services/SocialCommon.h"

namespace {
using nlohmann::ordered_json;

struct Events {
    LeaderboardEvent getInfo, topRanks, currentRank, aroundRanks, history, historyRanks;
};
Events& E() { return engine::PerEngine<Events>(); }

void Raise(LeaderboardEvent& event, const LeaderboardCallback& callback, bool faulted,
           const std::optional<std::string>& failure, const ordered_json& parameters,
           const CloudValue& result) {
    event.Invoke(faulted, failure, parameters, result);
    if (callback) callback(faulted, failure, parameters, result);
}

void ClearOnAccountChange(LeaderboardManager* owner, std::shared_ptr<CachingManager> cache) {
    std::weak_ptr<CachingManager> weak = cache;
    SocialListener::OnLoggedIn().AddListener(owner, [weak](bool) {
        if (auto c = weak.lock()) c->Clear();
    });
    SocialListener::OnLoggedOut().AddListener(owner, [weak] {
        if (auto c = weak.lock()) c->Clear();
    });
}
}  // namespace

LeaderboardEvent& LeaderboardListener::OnGetInfo() { return E().getInfo; }
LeaderboardEvent& LeaderboardListener::OnGetTopRanks() { return E().topRanks; }
LeaderboardEvent& LeaderboardListener::OnGetCurrentRank() { return E().currentRank; }
LeaderboardEvent& LeaderboardListener::OnGetAroundRanks() { return E().aroundRanks; }
LeaderboardEvent& LeaderboardListener::Seasonal::OnLoadHistory() { return E().history; }
LeaderboardEvent& LeaderboardListener::Seasonal::OnLoadHistoryRanks() { return E().historyRanks; }

void LeaderboardManager::Awake() {
    SetInstance(this);
    ClearOnAccountChange(this, Caching);
}

void LeaderboardManager::GetInfo(const std::string& leaderboardId, LeaderboardCallback callback) {
    const ordered_json parameters = {{"leaderboardId", leaderboardId}};
    CachedRead read{Caching,
                    CachingManager::GetCachingKey(CachingKey::LEADERBOARD_GET_INFO, parameters),
                    ErrorMessage::LEADERBOARD_LOAD_FAILED};
    auto answer = [parameters, callback](bool faulted, const std::optional<std::string>& failure,
                                         const CloudValue& result) {
        Raise(LeaderboardListener::OnGetInfo(), callback, faulted, failure, parameters, result);
    };
    if (read.Serve(answer)) return;
    read.Get(Collection::LEADERBOARD, leaderboardId, answer);
}

void LeaderboardManager::PushToLeaderboard(const std::string& leaderboardId, int32_t value,
                                           const std::optional<ordered_json>& customFields,
                                           const std::optional<std::string>& filterValue,
                                           std::function<void(bool)> callback) {
    ordered_json parameters = ordered_json::object();
    if (customFields && customFields->is_object())
        for (auto it = customFields->begin(); it != customFields->end(); ++it)
            parameters[it.key()] = it.value();
    parameters["leaderboardId"] = leaderboardId;
    parameters["value"] = value;
    if (filterValue && !filterValue->empty()) parameters["filterValue"] = *filterValue;
    // A display name with invalid UTF-8 bytes goes with them replaced: as it stood, no layer on
    // the way could write it out and the push failed as an internal error.
    parameters = ordered_json::parse(
        parameters.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
    CloudFunctionManager* functions = CloudFunctionManager::instance();
    if (!functions) {
        if (callback) callback(false);
        return;
    }
    functions->Call(CloudFunction::PUSH_LEADERBOARD, parameters, nullptr,
                    [callback](CloudFunctionCallback r) {
                        if (callback) callback(r.Success);
                    });
}

void LeaderboardManager::CallRanks(const char* function, LeaderboardEvent& (*event)(),
                                   ordered_json parameters, LeaderboardCallback callback) {
    CloudFunctionManager* functions = CloudFunctionManager::instance();
    if (!functions) {
        Raise(event(), callback, true, ErrorMessage::FIREBASE_ERROR, parameters, nullptr);
        return;
    }
    functions->Call(function, parameters, Caching,
                    [event, parameters, callback](CloudFunctionCallback r) {
                        Raise(event(), callback, !r.Success, r.Exception, parameters, r.Result);
                    });
}

void LeaderboardManager::GetRank(const std::string& leaderboardId,
                                 const std::optional<std::string>& uid, bool filtered,
                                 LeaderboardCallback callback) {
    ordered_json parameters = {{"leaderboardId", leaderboardId}, {"filtered", filtered}};
    if (uid && !uid->empty()) parameters["uid"] = *uid;
    CallRanks(CloudFunction::GET_RANK, &LeaderboardListener::OnGetCurrentRank,
              std::move(parameters), std::move(callback));
}

void LeaderboardManager::GetAroundRanks(const std::string& leaderboardId, int32_t count,
                                        const std::optional<std::string>& uid, bool filtered,
                                        LeaderboardCallback callback) {
    ordered_json parameters = {
        {"leaderboardId", leaderboardId}, {"count", count}, {"filtered", filtered}};
    if (uid && !uid->empty()) parameters["uid"] = *uid;
    CallRanks(CloudFunction::GET_AROUND_PLAYERS, &LeaderboardListener::OnGetAroundRanks,
              std::move(parameters), std::move(callback));
}

void LeaderboardManager::GetTopRanks(const std::string& leaderboardId,
                                     const std::optional<std::string>& filter,
                                     LeaderboardCallback callback) {
    // Without a filter the value is sent empty, so the call key is the board's alone.
    const ordered_json filterValue = filter ? ordered_json(*filter) : ordered_json();
    const ordered_json parameters = {{"leaderboardId", leaderboardId},
                                     {"filterValue", filterValue}};
    auto answer = [parameters, callback](CloudFunctionCallback r) {
        ordered_json out = {{"leaderboardId", parameters["leaderboardId"]},
                            {"filterBy", parameters["filterValue"]}};
        if (r.Result) out["topRanks"] = *r.Result;
        Raise(LeaderboardListener::OnGetTopRanks(), callback, !r.Success, r.Exception, parameters,
              std::make_shared<const ordered_json>(std::move(out)));
    };
    CloudFunctionManager* functions = CloudFunctionManager::instance();
    if (!functions) return answer({false, ErrorMessage::FIREBASE_ERROR, nullptr});
    functions->Call(CloudFunction::GET_TOP_RANKS, parameters, Caching, answer);
}

void LeaderboardManager::LoadSeasons(const char* keyHead, const std::string& collection,
                                     ordered_json parameters,
                                     std::vector<FirestoreQueryParameter> steps,
                                     const std::vector<FirestoreQueryParameter>& queryParameters,
                                     const std::optional<sdk::DocumentSnapshot>& startAfter,
                                     int32_t limit, const char* failure,
                                     LeaderboardEvent& (*event)(), LeaderboardCallback callback) {
    // A later step of one name replaces the earlier one in the key, never in the query.
    for (const auto& p : queryParameters) parameters[p.Method] = p.Value;
    if (startAfter) parameters["startAfter"] = startAfter->id;
    CachedRead read{Caching, CachingManager::GetCachingKey(keyHead, parameters), failure};
    auto answer = [event, parameters, callback](bool faulted,
                                                const std::optional<std::string>& text,
                                                const CloudValue& result) {
        Raise(event(), callback, faulted, text, parameters, result);
    };
    if (read.Serve(answer)) return;
    steps.insert(steps.end(), queryParameters.begin(), queryParameters.end());
    if (startAfter) steps.push_back({FirestoreQueryMethod::START_AFTER, nullptr, startAfter});
    if (limit > 0) steps.push_back({FirestoreQueryMethod::LIMIT, limit, std::nullopt});
    read.Query(collection, steps, answer);
}

void LeaderboardManager::LoadHistory(const std::string& leaderboardId, int32_t limit,
                                     const std::vector<FirestoreQueryParameter>& queryParameters,
                                     const std::optional<sdk::DocumentSnapshot>& startAfter,
                                     LeaderboardCallback callback) {
    LoadSeasons(CachingKey::LEADERBOARD_LOAD_HISTORY, Collection::LEADERBOARD_HISTORY,
                {{"leaderboardId", leaderboardId}, {"limit", limit}},
                {{FirestoreQueryMethod::EQUAL, {"leaderboardId", leaderboardId}, std::nullopt}},
                queryParameters, startAfter, limit, ErrorMessage::LEADERBOARD_LOAD_HISTORY_FAILED,
                &LeaderboardListener::Seasonal::OnLoadHistory, std::move(callback));
}

void LeaderboardManager::LoadHistoryRanks(
    const std::string& leaderboardHistoryId, int32_t limit,
    const std::vector<FirestoreQueryParameter>& queryParameters,
    const std::optional<sdk::DocumentSnapshot>& startAfter, LeaderboardCallback callback) {
    LoadSeasons(
        CachingKey::LEADERBOARD_LOAD_HISTORY_RANKS,
        std::string(Collection::LEADERBOARD_HISTORY) + "/" + leaderboardHistoryId + "/TopItems",
        {{"leaderboardHistoryId", leaderboardHistoryId}, {"limit", limit}}, {}, queryParameters,
        startAfter, limit, ErrorMessage::LEADERBOARD_LOAD_HISTORY_RANKS_FAILED,
        &LeaderboardListener::Seasonal::OnLoadHistoryRanks, std::move(callback));
}

void FriendManager::Awake() { SetInstance(this); }
