#pragma once
// The client of the backend's leaderboards: board documents and past seasons are read from the
// document database, scores pushed and ranks read through callable functions. Every read is
// cached for a while; each answer goes first to a LeaderboardListener event, then to the
// caller's callback, both with the parameter map the operation built so that a handler can tell
// which board, filter or season it belongs to.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/LeaderboardRecords.h"

// (isFaulted, failure, parameters, result)
using LeaderboardEvent =
    engine::ui::UiEvent<bool, std::optional<std::string>, nlohmann::ordered_json, CloudValue>;
using LeaderboardCallback =
    std::function<void(bool, std::optional<std::string>, nlohmann::ordered_json, CloudValue)>;

struct LeaderboardListener {
    static LeaderboardEvent& OnGetInfo();
    static LeaderboardEvent& OnGetTopRanks();
    static LeaderboardEvent& OnGetCurrentRank();
    static LeaderboardEvent& OnGetAroundRanks();
    struct Seasonal {
        static LeaderboardEvent& OnLoadHistory();
        static LeaderboardEvent& OnLoadHistoryRanks();
    };
};

class LeaderboardManager : public MonoSingleton<LeaderboardManager> {
public:
    // Board documents, season lists and entries, ranks, neighbours and top lists. Emptied at
    // every sign-in and sign-out: one account never reads another's answers.
    std::shared_ptr<CachingManager> Caching = std::make_shared<CachingManager>();

    void Awake() override;

    // The board's document snapshot, or "Leaderboard load failed." (a missing board too).
    void GetInfo(const std::string& leaderboardId, LeaderboardCallback callback = nullptr);
    // Never cached; callback gets whether the push was taken.
    void PushToLeaderboard(const std::string& leaderboardId, int32_t value,
                           const std::optional<nlohmann::ordered_json>& customFields,
                           const std::optional<std::string>& filterValue,
                           std::function<void(bool)> callback = nullptr);
    // uid empty or none: the signed-in user.
    void GetRank(const std::string& leaderboardId, const std::optional<std::string>& uid,
                 bool filtered, LeaderboardCallback callback = nullptr);
    void GetAroundRanks(const std::string& leaderboardId, int32_t count,
                        const std::optional<std::string>& uid, bool filtered,
                        LeaderboardCallback callback = nullptr);
    // The result is {"leaderboardId", "filterBy", "topRanks"}.
    void GetTopRanks(const std::string& leaderboardId, const std::optional<std::string>& filter,
                     LeaderboardCallback callback = nullptr);
    // A board's ended seasons (an array of snapshot values); limit 0: all of them.
    void LoadHistory(const std::string& leaderboardId, int32_t limit,
                     const std::vector<FirestoreQueryParameter>& queryParameters,
                     const std::optional<sdk::DocumentSnapshot>& startAfter,
                     LeaderboardCallback callback = nullptr);
    // One ended season's entries.
    void LoadHistoryRanks(const std::string& leaderboardHistoryId, int32_t limit,
                          const std::vector<FirestoreQueryParameter>& queryParameters,
                          const std::optional<sdk::DocumentSnapshot>& startAfter,
                          LeaderboardCallback callback = nullptr);

private:
    void CallRanks(const char* function, LeaderboardEvent& (*event)(),
                   nlohmann::ordered_json parameters, LeaderboardCallback callback);
    void LoadSeasons(const char* keyHead, const std::string& collection,
                     nlohmann::ordered_json parameters, std::vector<FirestoreQueryParameter> steps,
                     const std::vector<FirestoreQueryParameter>& queryParameters,
                     const std::optional<sdk::DocumentSnapshot>& startAfter, int32_t limit,
                     const char* failure, LeaderboardEvent& (*event)(),
                     LeaderboardCallback callback);
};

// The friends' list is not offered by the backend: every operation does nothing.
class FriendManager : public MonoSingleton<FriendManager> {
public:
    void Awake() override;
    void GetList() {}
    void SendInvitation(const std::string& /*uid*/) {}
    void ReplyInvitation(const std::string& /*invitationId*/) {}
    void RemoveFriend(const std::string& /*uid*/) {}
};

class IFriend {
public:
    virtual ~IFriend() = default;
    virtual void OnGetFriendList() = 0;
    virtual void OnSendFriendInvitation() = 0;
    virtual void OnReplyFriendInvitation() = 0;
    virtual void OnRemoveFriend() = 0;
};
