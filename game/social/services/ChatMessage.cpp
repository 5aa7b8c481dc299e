#include "game/social/services/ChatMessage.h"

namespace {

nlohmann::json Stamp(const nlohmann::json& kept, int64_t seconds) {
    if (!kept.is_null()) return kept;
    return Utils::ToDocumentValue(Utils::ConvertToFirestoreTimestamp(seconds));
}

void Take(const nlohmann::json& value, nlohmann::json& kept, int64_t& seconds) {
    kept = value;
    if (auto t = Utils::FromDocumentValue(value)) seconds = Utils::ConvertFirestoreTimestampTo(*t);
}

std::string Text(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int64_t Seconds(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

}  // namespace

nlohmann::json ChatMessage::createdAt() const { return Stamp(_createdAt, CreatedAt); }
void ChatMessage::createdAt(const nlohmann::json& v) { Take(v, _createdAt, CreatedAt); }
nlohmann::json ChatMessage::updatedAt() const { return Stamp(_updatedAt, UpdatedAt); }
void ChatMessage::updatedAt(const nlohmann::json& v) { Take(v, _updatedAt, UpdatedAt); }

nlohmann::ordered_json ChatMessage::ToDocument() const {
    nlohmann::ordered_json doc;
    doc["channel"] = Channel;
    doc["sender"] = Sender;
    doc["message"] = Message;
    doc["createdAt"] = createdAt();
    doc["updatedAt"] = updatedAt();
    doc["ttl"] = Utils::ToDocumentValue(ttl());
    return doc;
}

void ChatMessage::FromDocument(const sdk::DocumentSnapshot& doc) {
    Id = doc.id;
    Channel = Text(doc.data, "channel");
    Sender = Text(doc.data, "sender");
    Message = Text(doc.data, "message");
    auto time = [&](const char* key) {
        auto it = doc.data.find(key);
        if (it == doc.data.end() || !Utils::FromDocumentValue(*it)) return nlohmann::json();
        return *it;
    };
    createdAt(time("createdAt"));
    updatedAt(time("updatedAt"));
    if (auto t = Utils::FromDocumentValue(time("ttl"))) ttl(*t);
}

void ChatMessage::WriteStored(nlohmann::ordered_json& out) const {
    out["Id"] = Id;
    out["Channel"] = Channel;
    out["Sender"] = Sender;
    out["Message"] = Message;
    out["CreatedAt"] = CreatedAt;
    out["UpdatedAt"] = UpdatedAt;
    out["Ttl"] = Ttl;
}

void ChatMessage::ReadStored(const nlohmann::json& in) {
    Id = Text(in, "Id");
    Channel = Text(in, "Channel");
    Sender = Text(in, "Sender");
    Message = Text(in, "Message");
    CreatedAt = Seconds(in, "CreatedAt");
    UpdatedAt = Seconds(in, "UpdatedAt");
    Ttl = Seconds(in, "Ttl");
}

int CompareChatTimes(const nlohmann::json& a, const nlohmann::json& b) {
    FirestoreTimestamp ta = Utils::FromDocumentValue(a).value_or(FirestoreTimestamp{});
    FirestoreTimestamp tb = Utils::FromDocumentValue(b).value_or(FirestoreTimestamp{});
    if (ta.seconds != tb.seconds) return ta.seconds < tb.seconds ? -1 : 1;
    if (ta.nanoseconds != tb.nanoseconds) return ta.nanoseconds < tb.nanoseconds ? -1 : 1;
    return 0;
}
