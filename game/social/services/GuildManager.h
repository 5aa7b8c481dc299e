#pragma once
// The client of teams ("guilds"): team documents, lists, members, applications and invitations
// are read from the document database and cached for a while; every change is asked of a
// callable function, which holds the team rules. Nothing is returned to the caller: each
// outcome goes to a GuildListener event as (isFaulted, failure, result).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/base/Singleton.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/GuildListener.h"
#include "game/social/services/SocialCommon.h"

class IGuildInfo {
public:
    virtual ~IGuildInfo() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
};

class IGuildMemberInfo {
public:
    virtual ~IGuildMemberInfo() = default;
    virtual const std::string& Uid() const = 0;
    virtual const std::string& Role() const = 0;
    virtual const FirestoreTimestamp& JoinedAt() const = 0;
};

struct MemberInfo : IGuildMemberInfo {
    std::string uid, role;
    FirestoreTimestamp joinedAt;
    const std::string& Uid() const override { return uid; }
    const std::string& Role() const override { return role; }
    const FirestoreTimestamp& JoinedAt() const override { return joinedAt; }
    static MemberInfo FromValue(const nlohmann::json& value);
};

struct GuildInfo : IGuildInfo {
    std::string id, name, description;
    std::vector<MemberInfo> members;
    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& Description() const override { return description; }
    static GuildInfo FromDocument(const sdk::DocumentSnapshot& doc);
};

struct GuildApplication {
    std::string id, guildId, uid, inviteBy;
    static GuildApplication FromDocument(const sdk::DocumentSnapshot& doc);
};

class GuildManager : public MonoSingleton<GuildManager> {
public:
    // The reads' answers. Emptied at every sign-in and sign-out: one account never sees
    // another's team, applications or invitations.
    std::shared_ptr<CachingManager> Caching = std::make_shared<CachingManager>();

    void Awake() override;

    // Whether the signed-in user is in a team (loading the user document when needed).
    void HasGuild(std::function<void(bool)> callback);
    // Never cached.
    void Search(const std::string& field, const nlohmann::json& value, int32_t limit);
    void GetInfo(const std::string& guildId);
    // The signed-in user's own team.
    void LoadInfo();
    void LoadGuildList(int32_t limit, const std::vector<FirestoreQueryParameter>& queryParameters,
                       const std::optional<sdk::DocumentSnapshot>& startAfter);
    // limit below 0: all members.
    void LoadMembers(const std::string& guildId, int32_t limit);
    void LoadApplications();
    void LoadInvitations();

    void Create(const nlohmann::ordered_json& info);
    void SendApplication(const std::string& guildId,
                         const std::optional<nlohmann::ordered_json>& customFields);
    void ReplyApplication(const std::string& memberId, bool isAccept);
    void SendInvitation(const std::string& uid,
                        const std::optional<nlohmann::ordered_json>& customFields);
    void ReplyInvitation(const std::string& guildId, bool isAccept,
                         const std::optional<nlohmann::ordered_json>& customFields);
    void UpdateMemberRole(const std::string& memberId, const std::string& role);
    void UpdateMemberInfo(const nlohmann::ordered_json& info);
    void UpdateInfo(const nlohmann::ordered_json& info);
    void UpdateSharedData(const nlohmann::ordered_json& data);
    void KickMember(const std::string& memberId, bool addToBlackList);
    void Leave();

private:
    void Change(const char* function, nlohmann::ordered_json parameters, GuildEvent& event);
};
