#pragma once
// The one way the social services read and write the cloud document database: every call runs
// as a routine of this component and answers on the main loop with a FirestoreQueryResult.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"
#include "sdk/cloudstore/IDocumentStore.h"

struct DocumentReference {
    std::string collection;
    std::string id;
};

struct FirestoreQueryResult {
    bool Success = false;
    std::optional<DocumentReference> DocReference;
    std::optional<sdk::DocumentSnapshot> DocSnapshot;
    std::optional<std::vector<sdk::DocumentSnapshot>> Query;
};

// One query step: a step name of FirestoreQueryMethod and its value ("startAfter" takes its
// document from After).
struct FirestoreQueryParameter {
    std::string Method;
    nlohmann::json Value;
    std::optional<sdk::DocumentSnapshot> After;
};

struct FirestoreQueryMethod {
    static constexpr const char* EQUAL = "whereEqualTo";
    static constexpr const char* NOT_EQUAL = "WhereNotEqualTo";
    static constexpr const char* GREATER = "WhereGreaterThan";
    static constexpr const char* GREATER_OR_EQUAL = "WhereGreaterThanOrEqualTo";
    static constexpr const char* LESS = "WhereLessThan";
    static constexpr const char* LESS_OR_EQUAL = "WhereLessThanOrEqualTo";
    static constexpr const char* ORDER_ASCENDING = "orderBy";
    static constexpr const char* ORDER_DESCENDING = "orderByDescending";
    static constexpr const char* LIMIT = "limit";
    static constexpr const char* START_AFTER = "startAfter";
};

struct Collection {
    static constexpr const char* USER = "User";
    static constexpr const char* LEADERBOARD = "Leaderboard";
    static constexpr const char* USER_LEADERBOARD = "UserLeaderboard";
    static constexpr const char* LEADERBOARD_TREE = "LeaderboardTree";
    static constexpr const char* LEADERBOARD_HISTORY = "LeaderboardHistory";
    static constexpr const char* USER_GUILD = "UserGuild";
    static constexpr const char* GUILD_APPLICATION = "GuildApplication";
    static constexpr const char* GUILD_INVITATION = "GuildInvitation";
    static constexpr const char* USER_CHAT = "UserChat";
    static constexpr const char* USER_MAIL = "UserMail";
};

// A live query's registration; Stop ends the deliveries, also those already on their way to
// the main thread. Copies share one registration.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    ListenerRegistration(int id, std::shared_ptr<bool> live) : id_(id), live_(std::move(live)) {}
    void Stop();
    bool active() const { return id_ != 0 && live_ && *live_; }

private:
    int id_ = 0;
    std::shared_ptr<bool> live_;
};

class FirestoreManager : public MonoSingleton<FirestoreManager> {
public:
    using Callback = std::function<void(FirestoreQueryResult)>;
    // The database client's offline persistence (reads answered from the device while
    // offline); the scene may change it before the first frame.
    bool Persistence = true;

    void Awake() override;
    void Start() override;

    void CreateData(const std::string& collection, const nlohmann::json& data, Callback callback);
    void UpdateData(const std::string& collection, const std::string& document,
                    const nlohmann::json& data, Callback callback);
    void GetData(const std::string& collection, const std::string& document, Callback callback);
    void GetData(const std::optional<DocumentReference>& reference, Callback callback);
    void QueryData(const std::string& collection,
                   const std::vector<FirestoreQueryParameter>& parameters, Callback callback);
    // No initialisation check; failures are not reported.
    ListenerRegistration ListenData(
        const std::string& collection, const std::vector<FirestoreQueryParameter>& parameters,
        std::function<void(std::vector<sdk::DocumentSnapshot>)> callback);
    void DeleteData(const std::string& collection, const std::string& document, Callback callback);

    // Before the backend app is up: logs and answers Success false inside the call.
    bool CheckInitialized(const Callback& callback);
    // The steps in the caller's order; a step of no known name (or of the wrong value) is
    // skipped.
    static std::vector<sdk::QueryStep> CreateQuery(
        const std::vector<FirestoreQueryParameter>& parameters);

private:
    struct GetArgs {
        bool hasReference = false;
        std::optional<DocumentReference> reference;
        std::optional<std::string> collection, document;
    };
    engine::Routine OnCreateData(std::string collection, nlohmann::json data, Callback callback);
    engine::Routine OnUpdateData(std::string collection, std::string document, nlohmann::json data,
                                 Callback callback);
    engine::Routine OnGetData(GetArgs args, Callback callback);
    engine::Routine OnQueryData(std::string collection, std::vector<sdk::QueryStep> steps,
                                Callback callback);
    engine::Routine OnDeleteData(std::string collection, std::string document, Callback callback);
};
