/*
 * Guards documents that clients may read but not write. Applications and invitations share
 * OwnedRead, which takes the name of the field that ties a document to its reader and a function
 * that matches the caller with that field's value. Some decisions depend on stored data, which is
 * read from the shared LocalDocumentStore during the check.
 */
#include "sdk/cloudstore/SocialRules.h"

#include <algorithm>

#include "sdk/cloudstore/LocalDocumentStore.h"

namespace sdk::backend {
namespace {

using nlohmann::json;

bool IsRead(const DocumentAccess& a) {
    return a.kind == DocumentAccess::Kind::Read || a.kind == DocumentAccess::Kind::List;
}

// The text value that a list's where-equal step on field asks for, or empty.
std::string EqualValue(const DocumentAccess& a, const char* field) {
    if (!a.steps) return "";
    // The first text match wins; steps with another operator, field or value type are passed over.
    for (const QueryStep& s : *a.steps)
        if (s.kind == QueryStep::Kind::Where && s.op == WhereOp::Equal && s.field == field &&
            s.value.is_string())
            return s.value.get<std::string>();
    return "";
}

// The field's text in the stored document, or none when the document is missing.
std::optional<std::string> StoredField(const DocumentAccess& a, const char* field) {
    // Read answers at once, while the store's Get answers on a later frame, too late for a
    // decision due now.
    auto doc = LocalDocumentStore::Shared().Read(a.collection, a.id);
    if (!doc) return std::nullopt;
    auto it = doc->find(field);
    // A field that is absent or not text gives an empty string, which keeps it distinct from a
    // missing document.
    return it != doc->end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Who may see a document of a collection whose documents each belong to one reader: owner
// names the reader the document's field points to.
std::optional<std::string> OwnedRead(const DocumentAccess& a, const char* field,
                                     bool (*owner)(const std::string& caller,
                                                   const std::string& value),
                                     const char* refusal) {
    if (a.collection.find('/') != std::string::npos) return "no sub-collections";
    if (!IsRead(a)) return "written only by the server";
    if (a.caller.empty()) return "sign in first";
    if (a.kind == DocumentAccess::Kind::List) {
        // A list is judged by its query, not by the documents found: player "p1" may list
        // invitations where uid equals "p1", but is refused with "p2" or without such a step.
        const std::string value = EqualValue(a, field);
        if (value.empty() || !owner(a.caller, value)) return refusal;
        return std::nullopt;
    }
    auto value = StoredField(a, field);
    // A missing document passes, so the reader can learn that it is not there.
    if (value && !owner(a.caller, *value)) return refusal;
    return std::nullopt;
}

}  // namespace

bool LeadsTeam(const std::string& uid, const std::string& teamId) {
    // A member entry without a uid reads as an empty string below, so an empty caller must be
    // turned away first.
    if (uid.empty() || teamId.empty()) return false;
    auto team = LocalDocumentStore::Shared().Read(kTeamCollection, teamId);
    // On a missing key this lookup adds a null, but only to the local copy; null is no array, so
    // the answer is false.
    if (!team || !(*team)["members"].is_array()) return false;
    const json& members = (*team)["members"];
    return std::any_of(members.begin(), members.end(), [&](const json& m) {
        // The object test comes first because value() throws on anything else.
        return m.is_object() && m.value("uid", "") == uid && m.value("role", "") == kLeaderRole;
    });
}

DocumentRule ServerWrittenRule() {
    return {[](const DocumentAccess& a) -> std::optional<std::string> {
                // The caller is not consulted, so reading needs no sign-in here.
                if (IsRead(a)) return std::nullopt;
                return "written only by the server";
            },
            nullptr};
}

DocumentRule ApplicationRule() {
    return {[](const DocumentAccess& a) {
                return OwnedRead(
                    a, "guildId",
                    [](const std::string& caller, const std::string& team) {
                        // Leadership is looked up anew on each check, so a change of leader counts
                        // from the next access.
                        return LeadsTeam(caller, team);
                    },
                    "only the team's leader reads its applications");
            },
            nullptr};
}

DocumentRule InvitationRule() {
    return {[](const DocumentAccess& a) {
                return OwnedRead(
                    a, "uid",
                    [](const std::string& caller, const std::string& invitee) {
                        return caller == invitee;
                    },
                    "only the invited player reads an invitation");
            },
            nullptr};
}

}  // namespace sdk::backend
