#include "game/social/services/GuildManager.h"

#include "game/social/services/CachedReads.h"
#include "game/social/services/UserManager.h"

namespace {
using nlohmann::json;
using nlohmann::ordered_json;

// An answer raised on the event (reaching only the handlers there at the time).
ReadAnswer To(GuildEvent& event) {
    return [&event](bool faulted, const std::optional<std::string>& failure,
                    const CloudValue& result) { event.Invoke(faulted, failure, result); };
}

// The user document's "guild" entry: none when absent or none.
const json* TeamEntry(const json& user) {
    auto it = user.find("guild");
    return it == user.end() || it->is_null() ? nullptr : &*it;
}

bool InTeam(const json& user) {
    const json* team = TeamEntry(user);
    return team && !(team->is_string() && team->get<std::string>().empty());
}

ordered_json WithFields(const std::optional<ordered_json>& customFields) {
    return customFields && customFields->is_object() ? *customFields : ordered_json::object();
}
}  // namespace

MemberInfo MemberInfo::FromValue(const json& value) {
    MemberInfo m;
    if (!value.is_object()) return m;
    m.uid = TextField(value, "uid");
    m.role = TextField(value, "role");
    if (auto t = Utils::FromDocumentValue(value.value("joinedAt", json()))) m.joinedAt = *t;
    return m;
}

GuildInfo GuildInfo::FromDocument(const sdk::DocumentSnapshot& doc) {
    GuildInfo g;
    g.id = doc.id;
    g.name = TextField(doc.data, "name");
    g.description = TextField(doc.data, "description");
    if (auto it = doc.data.find("members"); it != doc.data.end() && it->is_array())
        for (const json& m : *it) g.members.push_back(MemberInfo::FromValue(m));
    return g;
}

GuildApplication GuildApplication::FromDocument(const sdk::DocumentSnapshot& doc) {
    return {doc.id, TextField(doc.data, "guildId"), TextField(doc.data, "uid"),
            TextField(doc.data, "inviteBy")};
}

void GuildManager::Awake() {
    SetInstance(this);
    std::weak_ptr<CachingManager> weak = Caching;
    SocialListener::OnLoggedIn().AddListener(this, [weak](bool) {
        if (auto c = weak.lock()) c->Clear();
    });
    SocialListener::OnLoggedOut().AddListener(this, [weak] {
        if (auto c = weak.lock()) c->Clear();
    });
}

void GuildManager::HasGuild(std::function<void(bool)> callback) {
    if (!callback) return;
    UserManager* users = UserManager::instance();
    if (!users) return callback(false);
    if (const json* user = users->CurrentUser()) return callback(InTeam(*user));
    users->LoadUser([callback](bool loaded, bool hasUser) {
        const json* user =
            UserManager::instance() ? UserManager::instance()->CurrentUser() : nullptr;
        callback(loaded && hasUser && user && InTeam(*user));
    });
}

void GuildManager::Search(const std::string& field, const json& value, int32_t limit) {
    CachedRead read{nullptr, "", ErrorMessage::SEARCH_GUILD_FAILED};
    read.Query(Collection::USER_GUILD,
               {{FirestoreQueryMethod::GREATER_OR_EQUAL, {field, value}, std::nullopt},
                {FirestoreQueryMethod::LIMIT, limit, std::nullopt}},
               To(GuildListener::OnSearch()));
}

void GuildManager::GetInfo(const std::string& guildId) {
    CachedRead read{Caching,
                    CachingManager::GetCachingKey(CachingKey::GUILD_GET_INFO,
                                                  ordered_json{{"guildId", guildId}}),
                    ErrorMessage::LOAD_GUILD_FAILED};
    if (read.Serve(To(GuildListener::OnGetInfo()))) return;
    read.Get(Collection::USER_GUILD, guildId, To(GuildListener::OnGetInfo()));
}

void GuildManager::LoadInfo() {
    CachedRead read{Caching, CachingKey::GUILD_LOAD_INFO, ErrorMessage::LOAD_GUILD_FAILED};
    const auto answer = To(GuildListener::OnLoadInfo());
    const json* user = UserManager::instance() ? UserManager::instance()->CurrentUser() : nullptr;
    if (!user) return read.Fail(answer, ErrorMessage::USER_NOT_FOUND);
    if (!InTeam(*user) || !TeamEntry(*user)->is_string())
        return read.Fail(answer, ErrorMessage::USER_NO_GUILD);
    if (read.Serve(answer)) return;
    read.Get(Collection::USER_GUILD, TeamEntry(*user)->get<std::string>(), answer);
}

void GuildManager::LoadGuildList(int32_t limit,
                                 const std::vector<FirestoreQueryParameter>& queryParameters,
                                 const std::optional<sdk::DocumentSnapshot>& startAfter) {
    ordered_json parameters = {{"limit", limit}};
    for (const auto& p : queryParameters) parameters[p.Method] = p.Value;
    if (startAfter) parameters["startAfter"] = startAfter->id;
    CachedRead read{Caching, CachingManager::GetCachingKey(CachingKey::GUILD_LOAD_LIST, parameters),
                    ErrorMessage::LOAD_GUILD_LIST_FAILED};
    if (read.Serve(To(GuildListener::OnLoadList()))) return;
    std::vector<FirestoreQueryParameter> steps = queryParameters;
    if (startAfter) steps.push_back({FirestoreQueryMethod::START_AFTER, nullptr, startAfter});
    steps.push_back({FirestoreQueryMethod::LIMIT, limit, std::nullopt});
    read.Query(Collection::USER_GUILD, steps, To(GuildListener::OnLoadList()));
}

void GuildManager::LoadMembers(const std::string& guildId, int32_t limit) {
    CachedRead read{
        Caching,
        CachingManager::GetCachingKey(CachingKey::GUILD_LOAD_MEMBERS,
                                      ordered_json{{"guildId", guildId}, {"limit", limit}}),
        ErrorMessage::LOAD_GUILD_MEMBERS_FAILED};
    if (read.Serve(To(GuildListener::OnLoadMembers()))) return;
    std::vector<FirestoreQueryParameter> steps = {
        {FirestoreQueryMethod::EQUAL, {"guild", guildId}, std::nullopt}};
    if (limit >= 0) steps.push_back({FirestoreQueryMethod::LIMIT, limit, std::nullopt});
    read.Query(Collection::USER, steps, To(GuildListener::OnLoadMembers()));
}

void GuildManager::LoadApplications() {
    CachedRead read{Caching, CachingKey::GUILD_LOAD_APPLICATIONS,
                    ErrorMessage::LOAD_GUILD_APPLICATION_FAILED};
    const auto answer = To(GuildListener::OnLoadApplications());
    if (read.Serve(answer)) return;
    const json* user = UserManager::instance() ? UserManager::instance()->CurrentUser() : nullptr;
    if (!user) return read.Fail(answer, ErrorMessage::USER_NOT_FOUND);
    const json* team = TeamEntry(*user);
    if (!team) return read.Fail(answer, ErrorMessage::USER_NO_GUILD);
    read.Query(Collection::GUILD_APPLICATION,
               {{FirestoreQueryMethod::EQUAL, {"guildId", *team}, std::nullopt}}, answer);
}

void GuildManager::LoadInvitations() {
    CachedRead read{Caching, CachingKey::GUILD_LOAD_INVITATIONS,
                    ErrorMessage::LOAD_GUILD_INVITATION_FAILED};
    const auto answer = To(GuildListener::OnLoadInvitations());
    if (read.Serve(answer)) return;
    const json* user = UserManager::instance() ? UserManager::instance()->CurrentUser() : nullptr;
    if (!user) return read.Fail(answer, ErrorMessage::USER_NOT_FOUND);
    read.Query(Collection::GUILD_INVITATION,
               {{FirestoreQueryMethod::EQUAL,
                 {"uid", user->value("firebaseUserId", json())},
                 std::nullopt}},
               answer);
}

void GuildManager::Change(const char* function, ordered_json parameters, GuildEvent& event) {
    CloudFunctionManager* functions = CloudFunctionManager::instance();
    if (!functions) {
        event.Invoke(true, ErrorMessage::FIREBASE_ERROR, nullptr);
        return;
    }
    functions->Call(function, parameters, nullptr, [&event](CloudFunctionCallback r) {
        event.Invoke(!r.Success, r.Exception, r.Result);
    });
}

void GuildManager::Create(const ordered_json& info) {
    Change(CloudFunction::CREATE_GUILD, info, GuildListener::OnCreate());
}

void GuildManager::SendApplication(const std::string& guildId,
                                   const std::optional<ordered_json>& customFields) {
    ordered_json parameters = WithFields(customFields);
    parameters["guildId"] = guildId;
    Change(CloudFunction::SEND_GUILD_APPLICATION, std::move(parameters),
           GuildListener::OnSendApplication());
}

void GuildManager::ReplyApplication(const std::string& memberId, bool isAccept) {
    Change(CloudFunction::REPLY_GUILD_APPLICATION, {{"memberId", memberId}, {"isAccept", isAccept}},
           isAccept ? GuildListener::OnAcceptApplication() : GuildListener::OnDenyApplication());
}

void GuildManager::SendInvitation(const std::string& uid,
                                  const std::optional<ordered_json>& customFields) {
    ordered_json parameters = WithFields(customFields);
    parameters["uid"] = uid;
    Change(CloudFunction::SEND_GUILD_INVITATION, std::move(parameters),
           GuildListener::OnSendInvitation());
}

void GuildManager::ReplyInvitation(const std::string& guildId, bool isAccept,
                                   const std::optional<ordered_json>& customFields) {
    ordered_json parameters = WithFields(customFields);
    parameters["guildId"] = guildId;
    parameters["isAccept"] = isAccept;
    Change(CloudFunction::REPLY_GUILD_INVITATION, std::move(parameters),
           isAccept ? GuildListener::OnAcceptInvitation() : GuildListener::OnDenyInvitation());
}

void GuildManager::UpdateMemberRole(const std::string& memberId, const std::string& role) {
    Change(CloudFunction::UPDATE_GUILD_MEMBER_ROLE, {{"memberId", memberId}, {"role", role}},
           GuildListener::OnUpdateMemberRole());
}

void GuildManager::UpdateMemberInfo(const ordered_json& info) {
    Change(CloudFunction::UPDATE_GUILD_MEMBER_INFO, info, GuildListener::OnUpdateMemberInfo());
}

void GuildManager::UpdateInfo(const ordered_json& info) {
    Change(CloudFunction::UPDATE_GUILD_INFO, info, GuildListener::OnUpdateInfo());
}

void GuildManager::UpdateSharedData(const ordered_json& data) {
    Change(CloudFunction::UPDATE_GUILD_SHARED_DATA, data, GuildListener::OnUpdateSharedData());
}

void GuildManager::KickMember(const std::string& memberId, bool addToBlackList) {
    Change(CloudFunction::KICK_GUILD_MEMBER,
           {{"memberId", memberId}, {"addToBlackList", addToBlackList}},
           GuildListener::OnKickMember());
}

void GuildManager::Leave() {
    Change(CloudFunction::LEAVE_GUILD, ordered_json::object(), GuildListener::OnLeave());
}
