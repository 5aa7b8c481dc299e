#pragma once
// A team chat message in its three forms: a "UserChat" document, a record in memory and an
// entry of the device history. The times keep whatever value they were last given (a
// timestamp read from the database, or the server-time marker about to be written) and, beside
// it, whole Unix seconds, which is all the device history keeps; a message reloaded from the
// device therefore shows whole-second times.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/social/services/SocialCommon.h"
#include "sdk/cloudstore/DocumentValue.h"

class IChatMessage {
public:
    virtual ~IChatMessage() = default;
    virtual std::string id() const = 0;
    virtual void id(const std::string& v) = 0;
    virtual std::string channel() const = 0;
    virtual void channel(const std::string& v) = 0;
    virtual std::string sender() const = 0;
    virtual void sender(const std::string& v) = 0;
    virtual std::string message() const = 0;
    virtual void message(const std::string& v) = 0;
    // A document timestamp, the server-time marker, or null.
    virtual nlohmann::json createdAt() const = 0;
    virtual void createdAt(const nlohmann::json& v) = 0;
    virtual nlohmann::json updatedAt() const = 0;
    virtual void updatedAt(const nlohmann::json& v) = 0;
    virtual FirestoreTimestamp ttl() const = 0;
    virtual void ttl(const FirestoreTimestamp& v) = 0;

    // The document fields of the record (all but the id).
    virtual nlohmann::ordered_json ToDocument() const = 0;
};

class ChatMessage : public IChatMessage {
public:
    std::string Id, Channel, Sender, Message;
    int64_t CreatedAt = 0;
    int64_t UpdatedAt = 0;
    int64_t Ttl = 0;

    std::string id() const override { return Id; }
    void id(const std::string& v) override { Id = v; }
    std::string channel() const override { return Channel; }
    void channel(const std::string& v) override { Channel = v; }
    std::string sender() const override { return Sender; }
    void sender(const std::string& v) override { Sender = v; }
    std::string message() const override { return Message; }
    void message(const std::string& v) override { Message = v; }
    nlohmann::json createdAt() const override;
    void createdAt(const nlohmann::json& v) override;
    nlohmann::json updatedAt() const override;
    void updatedAt(const nlohmann::json& v) override;
    FirestoreTimestamp ttl() const override { return Utils::ConvertToFirestoreTimestamp(Ttl); }
    void ttl(const FirestoreTimestamp& v) override { Ttl = Utils::ConvertFirestoreTimestampTo(v); }

    nlohmann::ordered_json ToDocument() const override;
    // Fills the record from a document (its id included); a time that is not a timestamp
    // (a server time not yet set) reads as none.
    virtual void FromDocument(const sdk::DocumentSnapshot& doc);

    // The device-history form: the stored fields, times as whole seconds. A derived record
    // appends its own fields after these.
    virtual void WriteStored(nlohmann::ordered_json& out) const;
    virtual void ReadStored(const nlohmann::json& in);

private:
    nlohmann::json _createdAt;
    nlohmann::json _updatedAt;
};

// Timestamps (and the seconds read from other values) compared by seconds, then nanoseconds;
// anything that is no timestamp counts as zero.
int CompareChatTimes(const nlohmann::json& a, const nlohmann::json& b);
