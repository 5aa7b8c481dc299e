/*
 * Decides whether an access to the chat or mail collection is refused, answering the reason as
 * text or none to allow it. ChatRule and MailRule are handed out as DocumentRules; both turn away
 * sub-collections and callers who are not signed in, then branch on the kind of access. They judge
 * by the stored documents and the server's clock and keep no state of their own. Creating a
 * document or changing a message needs the access's fields set, since the checks read them
 * directly.
 */
#include "sdk/cloudstore/ChatMailRules.h"

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/TextRules.h"

namespace sdk::backend {
namespace {

using nlohmann::json;
using Kind = DocumentAccess::Kind;

// The document as it stands before the access, none when nothing is stored under the id. For a
// change this is the old version; the new values come in a.fields.
std::optional<json> Stored(const DocumentAccess& a) {
    return LocalDocumentStore::Shared().Read(a.collection, a.id);
}

// A missing key and a value that is not text both give an empty string. The rules turn away an
// empty caller or team first, so such a field cannot match one.
std::string Text(const json& doc, const char* key) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The caller's team as its user document names it; empty without one.
std::string TeamOf(const std::string& caller) {
    auto user = LocalDocumentStore::Shared().Read("User", caller);
    return user ? Text(*user, "guild") : std::string();
}

// Whether the query keeps to documents whose field equals value.
bool QueryPins(const DocumentAccess& a, const char* field, const std::string& value) {
    // An empty value never pins, and a query without steps is not narrowed at all. One matching
    // Equal step is enough, because further steps can only narrow, order or cut the result.
    if (!a.steps || value.empty()) return false;
    for (const QueryStep& s : *a.steps)
        if (s.kind == QueryStep::Kind::Where && s.op == WhereOp::Equal && s.field == field &&
            s.value.is_string() && s.value.get<std::string>() == value)
            return true;
    return false;
}

// Timestamps count as unchanged at whole seconds: a client that kept a message on the device
// holds its times without the sub-second part.
bool SameValue(const json& a, const json& b) {
    int64_t sa = 0, sb = 0;
    int32_t na = 0, nb = 0;
    // Seconds alone decide: 100 s with 0 ns equals 100 s with 750000000 ns. Values that are not
    // both timestamps must be equal as whole JSON values.
    if (document::ReadTimestamp(a, sa, na) && document::ReadTimestamp(b, sb, nb)) return sa == sb;
    return a == b;
}

// The first refusal ends the checks. ChatRule passes a team that is not empty, so a message
// without a channel is refused here.
std::optional<std::string> CheckNewMessage(const DocumentAccess& a, const std::string& team) {
    const json& f = *a.fields;
    if (Text(f, "channel") != team) return "messages go to the caller's own team channel";
    if (Text(f, "sender") != a.caller) return "sender must be the caller";
    if (auto no = CheckDocument(f, kMaxChatDocumentBytes)) return no;
    if (auto no = CheckTextField(f, "message", kMaxChatTextBytes)) return no;
    int64_t ttl = 0, now = 0;
    int32_t nanos = 0;
    auto it = f.find("ttl");
    if (it == f.end() || !document::ReadTimestamp(*it, ttl, nanos))
        return "ttl must be a timestamp";
    CloudControl::Shared().ServerNow(now, nanos);
    // The limit is 604800 + 300 = 605100 seconds: with the server at 1000000, a ttl of 1605100
    // passes and 1605101 is refused.
    if (ttl > now + kMaxChatTtlAheadSeconds) return "ttl lies too far ahead";
    return std::nullopt;
}

std::optional<std::string> CheckMessageChange(const DocumentAccess& a, const std::string& team) {
    auto stored = Stored(a);
    if (!stored) return "no such message";
    if (Text(*stored, "sender") != a.caller) return "only the sender changes a message";
    // A sender who left the team no longer writes on its channel.
    if (Text(*stored, "channel") != team) return "the sender is no longer on the message's channel";
    if (auto no = CheckTextField(*a.fields, "message", kMaxChatTextBytes)) return no;
    // Lays the sent fields over a copy of the stored message, so the document limits are checked
    // on the outcome and not on the sent part alone.
    json changed = *stored;
    for (auto it = a.fields->begin(); it != a.fields->end(); ++it) changed[it.key()] = it.value();
    if (auto no = CheckDocument(changed, kMaxChatDocumentBytes)) return no;
    for (auto it = a.fields->begin(); it != a.fields->end(); ++it) {
        // A client may send unchanged fields along: they pass when they equal the stored value. A
        // field the stored message lacks is refused, so a change cannot add one.
        if (it.key() == "message" || it.key() == "updatedAt") continue;
        auto was = stored->find(it.key());
        if (was == stored->end() || !SameValue(*was, it.value()))
            return "only the text and the change time of a message change";
    }
    return std::nullopt;
}

std::optional<std::string> ChatRule(const DocumentAccess& a) {
    if (a.collection != kChatCollection) return "no access to the chat's sub-collections";
    if (a.caller.empty()) return "sign in first";
    // Looked up again on each access, so a caller who changed teams is judged by the present one.
    const std::string team = TeamOf(a.caller);
    if (team.empty()) return "the caller has no team";
    switch (a.kind) {
        case Kind::List:
            if (!QueryPins(a, "channel", team)) return "only the caller's team channel is listed";
            return std::nullopt;
        case Kind::Read: {
            // A missing message is not refused; only one stored on another channel is.
            auto stored = Stored(a);
            if (stored && Text(*stored, "channel") != team)
                return "only the caller's team channel is read";
            return std::nullopt;
        }
        case Kind::Create: return CheckNewMessage(a, team);
        case Kind::Write: return CheckMessageChange(a, team);
        case Kind::Delete: return "messages expire, nobody deletes them";
    }
    return "unknown access";
}

// The mails the sender wrote within the last hour, as the stored mails say (a mail's
// "createdAt" is the server's time of the write).
int RecentMails(const std::string& sender) {
    int64_t now = 0, at = 0;
    int32_t nanos = 0;
    CloudControl::Shared().ServerNow(now, nanos);
    int n = 0;
    // Walks all stored mails on each call, so the cost grows with the collection.
    for (const auto& d : LocalDocumentStore::Shared().ReadAll(kMailCollection)) {
        if (Text(d.data, "sender") != sender) continue;
        auto it = d.data.find("createdAt");
        // A mail without a readable time does not count. With now at 10000, a mail of 6401 counts
        // and one of 6400 does not.
        if (it != d.data.end() && document::ReadTimestamp(*it, at, nanos) &&
            at > now - kMailRateWindowSeconds)
            ++n;
    }
    return n;
}

std::optional<std::string> CheckNewMail(const DocumentAccess& a) {
    const json& f = *a.fields;
    if (Text(f, "sender") != a.caller) return "sender must be the caller";
    const std::string to = Text(f, "uid");
    if (to.empty()) return "a mail needs a recipient";
    if (auto no = CheckDocument(f, kMaxMailDocumentBytes)) return no;
    if (auto no = CheckTextField(f, "message", kMaxMailTextBytes)) return no;
    if (auto no = CheckTextField(f, "senderName", kMaxDisplayNameBytes)) return no;
    // Missing, null and empty gifts pass, so a mail to oneself is possible as long as it carries
    // none. Ten gifts pass, eleven are refused.
    if (auto it = f.find("gifts"); it != f.end() && !it->is_null()) {
        if (!it->is_array()) return "gifts must be a list";
        if (!it->empty() && to == a.caller) return "nobody sends gifts to itself";
        if (it->size() > kMaxGiftsPerMail) return "too many gifts in one mail";
    }
    // With 29 recent mails another one passes, with 30 it is refused. The walk over the stored
    // mails comes last, after the checks that need only the new mail.
    if (RecentMails(a.caller) >= kMaxMailsPerHour) return "too many mails within the hour";
    return std::nullopt;
}

std::optional<std::string> MailRule(const DocumentAccess& a) {
    if (a.collection != kMailCollection) return "no access to the mail's sub-collections";
    if (a.caller.empty()) return "sign in first";
    switch (a.kind) {
        case Kind::List:
            if (!QueryPins(a, "uid", a.caller)) return "only the recipient lists its mails";
            return std::nullopt;
        case Kind::Read:
        case Kind::Delete: {
            auto stored = Stored(a);
            if (stored && Text(*stored, "uid") != a.caller)
                return "only the recipient reads or deletes a mail";
            return std::nullopt;
        }
        case Kind::Create: return CheckNewMail(a);
        case Kind::Write: return "mails are not rewritten";
    }
    return "unknown access";
}

}  // namespace

// The empty second member is redact: these rules refuse an access as a whole and take no fields
// out of documents.
DocumentRule ChatDocumentRule() { return {ChatRule, nullptr}; }
DocumentRule MailDocumentRule() { return {MailRule, nullptr}; }

}  // namespace sdk::backend
