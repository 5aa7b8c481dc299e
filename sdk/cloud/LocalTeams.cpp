#include <algorithm>

#include "engine/core/Text.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloud/RecordLimits.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/SocialRules.h"
#include "sdk/cloudstore/TextRules.h"

namespace sdk::backend {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using Fn = LocalCloudFunctions;

// What a client may say about a team, about itself as a member, and with an application or
// an invitation; anything else it sends is dropped.
const char* const kTeamInfoFields[] = {"name",          "description", "badgeId",
                                       "requiredLevel", "type",        "country"};
const char* const kMemberInfoFields[] = {"displayName", "level", "badgeId", "avatar", "country"};
const char* const kRequestFields[] = {"displayName", "level",   "badgeId",
                                      "avatar",      "country", "message"};
constexpr size_t kMaxTextBytes = 512;
constexpr size_t kMaxSharedBytes = 8192;

LocalDocumentStore& Store() { return LocalDocumentStore::Shared(); }

FunctionResult Ok(ordered_json data = ordered_json::object()) {
    return Fn::Value({{"success", true}, {"data", std::move(data)}});
}
FunctionResult Refused(const std::string& message) {
    return Fn::Error("failed-precondition", message);
}
FunctionResult Denied(const std::string& message) {
    return Fn::Error("permission-denied", message);
}

// A text every member reads: valid UTF-8, and a display name within its own limit.
bool KeptText(const std::string& field, const std::string& text) {
    const size_t limit = field == "displayName" ? kMaxDisplayNameBytes : kMaxTextBytes;
    return text.size() <= limit && record::ValidUtf8(text);
}

template <size_t N>
json Pick(const ordered_json& data, const char* const (&fields)[N]) {
    json out = json::object();
    for (const char* f : fields) {
        auto it = data.find(f);
        if (it == data.end()) continue;
        if ((it->is_string() && KeptText(f, it->get<std::string>())) || it->is_number() ||
            it->is_boolean())
            out[f] = json(*it);
    }
    return out;
}

// Team names are unique through an index of the server's own: a record per name, keyed by the
// name in the letters SameTeamName compares alike, holding the team that has it. A record whose
// team is gone or named otherwise since (a save that failed, a team removed) is stale and may be
// taken. A database from before the index gets one pass over its teams, once.
constexpr const char* kNameSpace = "server";
constexpr const char* kNameGroup = "teamName";
constexpr const char* kNameIndexBuilt = "teamNameIndex";

std::string NameKey(const std::string& name) { return engine::Text::ToLower(name); }

// Whether the named team exists and is still called name.
bool StillNamed(const std::string& teamId, const std::string& name) {
    auto team = teamId.empty() ? std::nullopt : Store().Read(kTeamCollection, teamId);
    return team && (*team)["name"].is_string() &&
           SameTeamName((*team)["name"].get<std::string>(), name);
}

void IndexTeamNamesOnce() {
    auto& db = CloudDatabase::Shared();
    if (db.Get(kNameSpace, kNameIndexBuilt, "built")) return;
    for (const auto& team : Store().ReadAll(kTeamCollection)) {
        const std::string name = team.data.value("name", "");
        if (name.empty()) continue;
        db.Update(kNameSpace, kNameGroup, NameKey(name), [&](std::optional<json>& rec) {
            if (rec) return false;  // the first team of a name keeps it
            rec = json{{"team", team.id}};
            return true;
        });
    }
    db.Put(kNameSpace, kNameIndexBuilt, "built", json{{"built", true}});
}

// Gives up a name the team no longer has (renamed from it, or the team removed).
void ReleaseTeamName(const std::string& name, const std::string& teamId) {
    if (name.empty()) return;
    CloudDatabase::Shared().Update(kNameSpace, kNameGroup, NameKey(name),
                                   [&](std::optional<json>& rec) {
                                       if (!rec || rec->value("team", "") != teamId) return false;
                                       rec.reset();
                                       return true;
                                   });
}

// The team name the data asks for, trimmed, when it is a sound name no other team has, claimed
// for the team; else the refusal.
std::optional<FunctionResult> NameTeam(const ordered_json& data, const std::string& teamId,
                                       json& info) {
    auto it = data.find("name");
    auto name = it != data.end() && it->is_string() ? TeamName(it->get<std::string>())
                                                    : std::optional<std::string>();
    if (!name)
        return Fn::Error("invalid-argument", "a team needs a name: not blank, at most " +
                                                 std::to_string(kMaxTeamNameBytes) +
                                                 " bytes, no control or direction characters");
    IndexTeamNamesOnce();
    bool taken = false;
    const bool claimed = CloudDatabase::Shared().Update(
        kNameSpace, kNameGroup, NameKey(*name), [&](std::optional<json>& rec) {
            const std::string holder = rec && rec->is_object() ? rec->value("team", "") : "";
            if (holder == teamId) return false;  // already this team's
            if (StillNamed(holder, *name)) {
                taken = true;
                return false;
            }
            rec = json{{"team", teamId}};
            return true;
        });
    if (taken) return Fn::Error("already-exists", "a team of that name exists");
    if (!claimed && !CloudDatabase::Shared().Get(kNameSpace, kNameGroup, NameKey(*name)))
        return Fn::Error("internal", "the team name was not stored");
    info["name"] = *name;
    return std::nullopt;
}

std::string Text(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

json Now() {
    int64_t s = 0;
    int32_t n = 0;
    CloudControl::Shared().ServerNow(s, n);
    return document::Timestamp(s, n);
}

std::string TeamOf(const std::string& uid) {
    auto user = Store().Read("User", uid);
    if (!user || !(*user)["guild"].is_string()) return "";
    return (*user)["guild"].get<std::string>();
}

void SetTeam(const std::string& uid, const std::string& team) {
    Store().MergeFields("User", uid,
                        {{"guild", team.empty() ? document::DeleteField() : json(team)}});
}

struct Team {
    std::string id;
    json doc;
    json& members() { return doc["members"]; }
    int Find(const std::string& uid) {
        for (size_t i = 0; i < members().size(); ++i)
            if (members()[i].value("uid", "") == uid) return static_cast<int>(i);
        return -1;
    }
    bool Full() { return static_cast<int>(members().size()) >= kTeamMemberLimit; }
    bool Blacklisted(const std::string& uid) {
        const json& black = doc["blackList"];
        return black.is_array() && std::find(black.begin(), black.end(), uid) != black.end();
    }
    bool Save() {
        doc["sharedData"]["memberCount"] = static_cast<int>(members().size());
        return Store().Write(kTeamCollection, id, doc);
    }
};

std::optional<Team> LoadTeam(const std::string& id) {
    if (id.empty()) return std::nullopt;
    auto doc = Store().Read(kTeamCollection, id);
    if (!doc) return std::nullopt;
    if (!(*doc)["members"].is_array()) (*doc)["members"] = json::array();
    if (!(*doc)["sharedData"].is_object()) (*doc)["sharedData"] = json::object();
    return Team{id, std::move(*doc)};
}

// The caller's team, checked: signed in, a member, and the leader when asked.
struct Caller {
    std::optional<Team> team;
    std::optional<FunctionResult> refusal;
};
Caller Member(const std::string& caller, bool leader) {
    if (caller.empty()) return {std::nullopt, Fn::Error("unauthenticated", "sign in first")};
    auto team = LoadTeam(TeamOf(caller));
    if (!team || team->Find(caller) < 0) return {std::nullopt, Refused("User has no guild.")};
    if (leader && team->members()[team->Find(caller)].value("role", "") != kLeaderRole)
        return {std::nullopt, Denied("only the team's leader may do this")};
    return {std::move(team), std::nullopt};
}

std::optional<FunctionResult> WithoutTeam(const std::string& caller) {
    if (caller.empty()) return Fn::Error("unauthenticated", "sign in first");
    if (!TeamOf(caller).empty()) return Refused("User has already in a guild.");
    return std::nullopt;
}

// uid joins the team: refused when the team is full or has banned the player.
std::optional<FunctionResult> Join(Team& team, const std::string& uid, const json& info) {
    if (!TeamOf(uid).empty()) return Refused("User has already in a guild.");
    if (team.Blacklisted(uid)) return Denied("the player may not join this team");
    if (team.Full()) return Refused("the team is full");
    json member = info;
    member["uid"] = uid;
    member["role"] = kMemberRole;
    member["joinedAt"] = Now();
    team.members().push_back(std::move(member));
    if (!team.Save()) return Fn::Error("internal", "the team was not stored");
    SetTeam(uid, team.id);
    return std::nullopt;
}

std::vector<DocumentSnapshot> Requests(const char* collection, const char* field,
                                       const std::string& value, const std::string& team) {
    std::vector<DocumentSnapshot> out;
    for (auto& d : Store().ReadAll(collection))
        if (d.data.value(field, "") == value && d.data.value("guildId", "") == team)
            out.push_back(std::move(d));
    return out;
}

void RemoveAll(const char* collection, const std::vector<DocumentSnapshot>& docs) {
    for (const auto& d : docs) Store().Remove(collection, d.id);
}

FunctionResult CreateGuild(const std::string& caller, const ordered_json& data) {
    if (auto no = WithoutTeam(caller)) return *no;
    json info = Pick(data, kTeamInfoFields);
    const std::string id = Store().NewId();
    if (auto no = NameTeam(data, id, info)) return *no;
    Team team{id, std::move(info)};
    team.members() = json::array({{{"uid", caller}, {"role", kLeaderRole}, {"joinedAt", Now()}}});
    team.doc["sharedData"] = json::object();
    if (!team.Save()) return Fn::Error("internal", "the team was not stored");
    SetTeam(caller, team.id);
    return Ok({{"guildId", team.id}});
}

FunctionResult SendApplication(const std::string& caller, const ordered_json& data) {
    if (auto no = WithoutTeam(caller)) return *no;
    auto team = LoadTeam(Text(data, "guildId"));
    if (!team) return Fn::Error("not-found", "Load guild failed.");
    if (team->Blacklisted(caller)) return Denied("the player may not join this team");
    if (team->Full()) return Refused("the team is full");
    if (!Requests(kApplicationCollection, "uid", caller, team->id).empty())
        return Fn::Error("already-exists", "the application was sent already");
    json doc = Pick(data, kRequestFields);
    doc["guildId"] = team->id;
    doc["uid"] = caller;
    doc["createdAt"] = Now();
    const std::string id = Store().NewId();
    if (!Store().Write(kApplicationCollection, id, doc))
        return Fn::Error("internal", "the application was not stored");
    return Ok({{"applicationId", id}});
}

FunctionResult ReplyApplication(const std::string& caller, const ordered_json& data) {
    auto me = Member(caller, true);
    if (me.refusal) return *me.refusal;
    const std::string member = Text(data, "memberId");
    auto pending = Requests(kApplicationCollection, "uid", member, me.team->id);
    if (member.empty() || pending.empty()) return Fn::Error("not-found", "no such application");
    RemoveAll(kApplicationCollection, pending);
    if (data.value("isAccept", false))
        if (auto no = Join(*me.team, member, Pick(pending.front().data, kMemberInfoFields)))
            return *no;
    return Ok();
}

FunctionResult SendInvitation(const std::string& caller, const ordered_json& data) {
    auto me = Member(caller, false);
    if (me.refusal) return *me.refusal;
    const std::string invitee = Text(data, "uid");
    if (invitee.empty() || !Store().Read("User", invitee))
        return Fn::Error("not-found", "User not found.");
    if (!TeamOf(invitee).empty()) return Refused("User has already in a guild.");
    if (!Requests(kInvitationCollection, "uid", invitee, me.team->id).empty())
        return Fn::Error("already-exists", "the invitation was sent already");
    json doc = Pick(data, kRequestFields);
    doc["uid"] = invitee;
    doc["guildId"] = me.team->id;
    doc["inviteBy"] = caller;
    doc["createdAt"] = Now();
    const std::string id = Store().NewId();
    if (!Store().Write(kInvitationCollection, id, doc))
        return Fn::Error("internal", "the invitation was not stored");
    return Ok({{"invitationId", id}});
}

FunctionResult ReplyInvitation(const std::string& caller, const ordered_json& data) {
    if (caller.empty()) return Fn::Error("unauthenticated", "sign in first");
    const std::string teamId = Text(data, "guildId");
    auto pending = Requests(kInvitationCollection, "uid", caller, teamId);
    if (teamId.empty() || pending.empty()) return Fn::Error("not-found", "no such invitation");
    RemoveAll(kInvitationCollection, pending);
    if (!data.value("isAccept", false)) return Ok();
    auto team = LoadTeam(teamId);
    if (!team) return Fn::Error("not-found", "Load guild failed.");
    if (auto no = Join(*team, caller, Pick(data, kMemberInfoFields))) return *no;
    return Ok({{"guildId", teamId}});
}

FunctionResult UpdateMemberRole(const std::string& caller, const ordered_json& data) {
    auto me = Member(caller, true);
    if (me.refusal) return *me.refusal;
    const std::string member = Text(data, "memberId"), role = Text(data, "role");
    const int at = me.team->Find(member);
    if (at < 0 || member == caller) return Fn::Error("not-found", "no such member");
    if (role != kLeaderRole && role != kMemberRole)
        return Fn::Error("invalid-argument", "unknown role");
    me.team->members()[at]["role"] = role;
    // One leader: handing the role on makes the old leader a member.
    if (role == kLeaderRole) me.team->members()[me.team->Find(caller)]["role"] = kMemberRole;
    if (!me.team->Save()) return Fn::Error("internal", "the team was not stored");
    return Ok();
}

FunctionResult UpdateMemberInfo(const std::string& caller, const ordered_json& data) {
    auto me = Member(caller, false);
    if (me.refusal) return *me.refusal;
    me.team->members()[me.team->Find(caller)].update(Pick(data, kMemberInfoFields));
    if (!me.team->Save()) return Fn::Error("internal", "the team was not stored");
    return Ok();
}

FunctionResult UpdateInfo(const std::string& caller, const ordered_json& data) {
    auto me = Member(caller, true);
    if (me.refusal) return *me.refusal;
    json info = Pick(data, kTeamInfoFields);
    if (data.contains("name"))
        if (auto no = NameTeam(data, me.team->id, info)) return *no;
    const std::string before = me.team->doc.value("name", "");
    me.team->doc.update(info);
    if (!me.team->Save()) return Fn::Error("internal", "the team was not stored");
    if (NameKey(before) != NameKey(me.team->doc.value("name", "")))
        ReleaseTeamName(before, me.team->id);
    return Ok();
}

FunctionResult UpdateSharedData(const std::string& caller, const ordered_json& data) {
    auto me = Member(caller, false);
    if (me.refusal) return *me.refusal;
    if (!data.is_object()) return Fn::Error("invalid-argument", "shared data is a map");
    // The member count is the server's own figure.
    if (data.contains("memberCount")) return Denied("memberCount is the server's to write");
    json& shared = me.team->doc["sharedData"];
    json next = shared;
    for (auto it = data.begin(); it != data.end(); ++it) next[it.key()] = json(it.value());
    if (next.dump().size() > kMaxSharedBytes)
        return Fn::Error("invalid-argument", "shared data too large");
    shared = std::move(next);
    if (!me.team->Save()) return Fn::Error("internal", "the team was not stored");
    return Ok();
}

FunctionResult KickMember(const std::string& caller, const ordered_json& data) {
    auto me = Member(caller, true);
    if (me.refusal) return *me.refusal;
    const std::string member = Text(data, "memberId");
    const int at = me.team->Find(member);
    if (at < 0 || member == caller) return Fn::Error("not-found", "no such member");
    me.team->members().erase(static_cast<size_t>(at));
    if (data.value("addToBlackList", false)) me.team->doc["blackList"].push_back(member);
    if (!me.team->Save()) return Fn::Error("internal", "the team was not stored");
    SetTeam(member, "");
    return Ok();
}

FunctionResult Leave(const std::string& caller, const ordered_json& /*data*/) {
    auto me = Member(caller, false);
    if (me.refusal) return *me.refusal;
    Team& team = *me.team;
    const int at = team.Find(caller);
    const bool wasLeader = team.members()[at].value("role", "") == kLeaderRole;
    team.members().erase(static_cast<size_t>(at));
    SetTeam(caller, "");
    if (team.members().empty()) {
        Store().Remove(kTeamCollection, team.id);
        ReleaseTeamName(team.doc.value("name", ""), team.id);
        return Ok();
    }
    // The longest-serving member leads a team its leader left.
    if (wasLeader) team.members()[0]["role"] = kLeaderRole;
    if (!team.Save()) return Fn::Error("internal", "the team was not stored");
    return Ok();
}

}  // namespace

std::vector<std::pair<std::string, FunctionHandler>> TeamFunctions() {
    return {{"createGuild", CreateGuild},
            {"sendGuildApplication", SendApplication},
            {"replyGuildApplication", ReplyApplication},
            {"sendGuildInvitation", SendInvitation},
            {"replyGuildInvitation", ReplyInvitation},
            {"updateGuildMemberRole", UpdateMemberRole},
            {"updateGuildMemberInfo", UpdateMemberInfo},
            {"updateGuildInfo", UpdateInfo},
            {"updateGuildSharedData", UpdateSharedData},
            {"kickGuildMember", KickMember},
            {"leaveGuild", Leave}};
}

}  // namespace sdk::backend
