#pragma once
// Calls the backend's callable functions by name. An identical call (same function, same
// parameter values) is refused while an earlier one is less than a second old, and a caller's
// CachingManager can serve a successful result again for a while without a call.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"

using CloudValue = std::shared_ptr<const nlohmann::ordered_json>;

struct CloudFunctionCallback {
    CloudFunctionCallback() = default;
    CloudFunctionCallback(bool success, std::optional<std::string> exception, CloudValue result)
        : Success(success), Exception(std::move(exception)), Result(std::move(result)) {}
    bool Success = false;
    std::optional<std::string> Exception;  // the failure's message
    CloudValue Result;                     // none on failure
};

struct CachingInfo {
    int64_t Time = 0;  // Unix seconds of the save
    CloudValue Data;   // handed out as saved, never copied
};

class CachingManager {
public:
    bool IsCaching = true;
    int32_t CachingTime = 60;
    std::optional<std::map<std::string, CachingInfo>> Data;

    // The name, then "#" and the text of each present parameter value, in the map's order.
    static std::string GetCachingKey(const std::string& name,
                                     const std::optional<nlohmann::ordered_json>& parameters);
    bool InCaching(const std::string& key) const;
    void Save(const std::string& key, CloudValue data);
    // Empty prefix: everything; else the entries whose trimmed key begins with it.
    void Clear(const std::string& prefix = "");
};

struct CachingKey {
    static constexpr const char* LEADERBOARD_GET_INFO = "LEADERBOARD_GET_INFO";
    static constexpr const char* LEADERBOARD_LOAD_HISTORY = "LEADERBOARD_LOAD_HISTORY";
    static constexpr const char* LEADERBOARD_LOAD_HISTORY_RANKS = "LEADERBOARD_LOAD_HISTORY_RANKS";
    static constexpr const char* GUILD_GET_INFO = "GUILD_GET_INFO";
    static constexpr const char* GUILD_LOAD_INFO = "GUILD_LOAD_INFO";
    static constexpr const char* GUILD_LOAD_LIST = "GUILD_LOAD_LIST";
    static constexpr const char* GUILD_LOAD_MEMBERS = "GUILD_LOAD_MEMBERS";
    static constexpr const char* GUILD_LOAD_APPLICATIONS = "GUILD_LOAD_APPLICATIONS";
    static constexpr const char* GUILD_LOAD_INVITATIONS = "GUILD_LOAD_INVITATIONS";
};

struct CloudFunction {
    static constexpr const char* DELETE_ACCOUNT = "deleteAccount";
    static constexpr const char* CHECK_USER_PROVIDER = "checkUserProvider";
    static constexpr const char* PUSH_LEADERBOARD = "pushLeaderboardData";
    static constexpr const char* GET_RANK = "getRank";
    static constexpr const char* GET_AROUND_PLAYERS = "getAroundPlayers";
    static constexpr const char* GET_TOP_RANKS = "getTopRanks";
    static constexpr const char* CREATE_GUILD = "createGuild";
    static constexpr const char* SEND_GUILD_APPLICATION = "sendGuildApplication";
    static constexpr const char* REPLY_GUILD_APPLICATION = "replyGuildApplication";
    static constexpr const char* SEND_GUILD_INVITATION = "sendGuildInvitation";
    static constexpr const char* REPLY_GUILD_INVITATION = "replyGuildInvitation";
    static constexpr const char* UPDATE_GUILD_MEMBER_ROLE = "updateGuildMemberRole";
    static constexpr const char* UPDATE_GUILD_MEMBER_INFO = "updateGuildMemberInfo";
    static constexpr const char* UPDATE_GUILD_INFO = "updateGuildInfo";
    static constexpr const char* UPDATE_GUILD_SHARED_DATA = "updateGuildSharedData";
    static constexpr const char* KICK_GUILD_MEMBER = "kickGuildMember";
    static constexpr const char* LEAVE_GUILD = "leaveGuild";
};

class CloudFunctionManager : public MonoSingleton<CloudFunctionManager> {
public:
    static constexpr float LIMIT_DELAY_TIME = 1;
    using Callback = std::function<void(CloudFunctionCallback)>;

    void Awake() override;
    // A refusal or a cache hit answers inside the call; a call answers on a later frame.
    // The cache is shared with its owner: a call still under way when the owner goes saves
    // nothing.
    void Call(const std::string& funcName, const std::optional<nlohmann::ordered_json>& parameters,
              const std::shared_ptr<CachingManager>& caching, Callback callback);

private:
    // The window runs on real time: a paused game (time scale 0) must not hold keys forever.
    engine::Routine IDelay(std::string key);
    engine::Routine ICall(std::string funcName, std::optional<nlohmann::ordered_json> parameters,
                          std::weak_ptr<CachingManager> caching, Callback callback);
    std::vector<std::string> _callingFunctions;
};
