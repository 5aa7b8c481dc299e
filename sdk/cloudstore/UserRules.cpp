/*
 * Guards the user documents with two functions: UserRule accepts or refuses an access, and a
 * filter edits a snapshot for the player reading it. Writes go on to CheckUserWrite, which looks
 * only at the fields sent and returns the first refusal it meets. Except for the team, a checked
 * field sent as a delete marker passes, so an owner can remove an id, the name or the expiry.
 * Linked accounts come from LocalCloudAuth and the time from CloudControl.
 */
#include "sdk/cloudstore/UserRules.h"

#include <algorithm>
#include <map>

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/TextRules.h"

namespace sdk::backend {
namespace {

using nlohmann::json;

// The user-id fields that must name the caller itself, and those that must name one of the
// caller's linked provider accounts.
const char* const kOwnIdFields[] = {"firebaseUserId", "anonymousUserId", "guestUserId"};
const std::map<std::string, std::string>& ProviderFields() {
    static const std::map<std::string, std::string> fields = {{"facebookUserId", "facebook.com"},
                                                              {"appleUserId", "apple.com"},
                                                              {"gamecenterUserId", "gc.apple.com"}};
    return fields;
}

bool IsDeleteMarker(const json& v) { return v == document::DeleteField(); }

std::optional<std::string> CheckUserWrite(const std::string& caller, const json& fields) {
    // Refused in any form, a delete marker included, unlike the fields below.
    if (fields.contains("guild")) return "the team is the server's to write";
    if (auto it = fields.find("displayName"); it != fields.end() && !IsDeleteMarker(*it))
        if (auto no = CheckTextField(fields, "displayName", kMaxDisplayNameBytes)) return no;
    for (const char* key : kOwnIdFields) {
        auto it = fields.find(key);
        if (it == fields.end() || IsDeleteMarker(*it)) continue;
        if (!it->is_string() || it->get<std::string>() != caller)
            return std::string(key) + " must be the caller's own id";
    }
    // Looked up at the first provider field that needs it and reused for the others; a caller
    // without an account has nothing linked and is refused.
    std::optional<CloudUser> account;
    for (const auto& [key, providerId] : ProviderFields()) {
        auto it = fields.find(key);
        if (it == fields.end() || IsDeleteMarker(*it)) continue;
        if (!account) account = LocalCloudAuth::Shared().User(caller);
        const bool linked =
            it->is_string() && account &&
            std::any_of(account->providers.begin(), account->providers.end(),
                        [&, &providerId = providerId](const ProviderInfo& p) {
                            return p.providerId == providerId && p.uid == it->get<std::string>();
                        });
        if (!linked) return key + " must be a provider account linked to the caller";
    }
    if (auto it = fields.find("ttl"); it != fields.end() && !IsDeleteMarker(*it)) {
        int64_t seconds = 0, now = 0;
        int32_t nanos = 0;
        if (!document::ReadTimestamp(*it, seconds, nanos)) return "ttl must be a timestamp";
        // This overwrites the nanos read from the field, so only whole seconds count. With now at
        // 1000 the latest ttl accepted is 2593300.
        CloudControl::Shared().ServerNow(now, nanos);
        if (seconds > now + kMaxTtlAheadSeconds) return "ttl lies too far ahead";
    }
    return std::nullopt;
}

std::optional<std::string> UserRule(const DocumentAccess& a) {
    // Stands before the switch, so it covers reads as well as writes.
    if (a.collection != kUserCollection) return "no access to the user documents' sub-collections";
    if (a.caller.empty()) return "sign in first";
    switch (a.kind) {
        case DocumentAccess::Kind::Read:
        case DocumentAccess::Kind::List: return std::nullopt;
        case DocumentAccess::Kind::Create: return "user documents are named by their user";
        case DocumentAccess::Kind::Delete:
            if (a.id != a.caller) return "only the owner deletes its user document";
            return std::nullopt;
        case DocumentAccess::Kind::Write:
            if (a.id != a.caller) return "only the owner writes its user document";
            // A write without fields is checked as an empty object, which passes.
            return CheckUserWrite(a.caller, a.fields ? *a.fields : json::object());
    }
    return "unknown access";
}

}  // namespace

DocumentRule UserDocumentRule() {
    return {UserRule, [](const std::string& caller, DocumentSnapshot& doc) {
                // Other players see a profile, never the progress.
                if (doc.collection == kUserCollection && doc.id != caller)
                    doc.data.erase("gameData");
            }};
}

}  // namespace sdk::backend
