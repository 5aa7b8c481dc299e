#pragma once
// The player's inbox: mails are "UserMail" documents addressed to a user id. The recipient's
// client keeps one live query on its own mails, the newest first, and hands every whole result
// to MailListener::OnReloaded; any signed-in player sends mails. A sign-out stops the query.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/SocialCommon.h"

class IMailMessage {
public:
    virtual ~IMailMessage() = default;
    virtual std::string id() const = 0;
    virtual void id(const std::string& v) = 0;
    virtual std::string uid() const = 0;
    virtual void uid(const std::string& v) = 0;
    virtual std::string sender() const = 0;
    virtual void sender(const std::string& v) = 0;
    // The server-time marker when written, a timestamp when read.
    virtual nlohmann::json createdAt() const = 0;
    virtual void createdAt(const nlohmann::json& v) = 0;
    virtual FirestoreTimestamp ttl() const = 0;
    virtual void ttl(const FirestoreTimestamp& v) = 0;
    // The document fields (all but the id); a host record adds its own.
    virtual nlohmann::json ToDocument() const = 0;
};

class MailMessage : public IMailMessage {
public:
    std::string id() const override { return _id; }
    void id(const std::string& v) override { _id = v; }
    std::string uid() const override { return _uid; }
    void uid(const std::string& v) override { _uid = v; }
    std::string sender() const override { return _sender; }
    void sender(const std::string& v) override { _sender = v; }
    nlohmann::json createdAt() const override { return _createdAt; }
    void createdAt(const nlohmann::json& v) override { _createdAt = v; }
    FirestoreTimestamp ttl() const override { return _ttl; }
    void ttl(const FirestoreTimestamp& v) override { _ttl = v; }
    nlohmann::json ToDocument() const override;

private:
    std::string _id, _uid, _sender;
    nlohmann::json _createdAt;
    FirestoreTimestamp _ttl;
};

// The mail results: (isFaulted, error text or none, result: the mails' snapshots or none).
using MailEvent = engine::ui::UiEvent<bool, const std::optional<std::string>&,
                                      const std::vector<sdk::DocumentSnapshot>*>;

struct MailListener {
    static MailEvent& OnListening();
    static MailEvent& OnStopListening();
    static MailEvent& OnReloaded();
    static void RemoveAllListeners();
};

class MailManager : public MonoSingleton<MailManager> {
public:
    using Callback = FirestoreManager::Callback;

    void Awake() override;
    void OnDestroy() override;

    bool IsInitialized();
    void Listen(int limit);
    void StopListening();
    bool IsListening() const { return _listener && _listener->active(); }
    // Stamps sender, createdAt and ttl (now + expireTime seconds) onto message, then writes it;
    // without a recipient nothing is written and callback gets Success false.
    void Send(IMailMessage& message, double expireTime, Callback callback);
    void Delete(const std::string& messageId, Callback callback);

private:
    std::optional<ListenerRegistration> _listener;
    int _loggedOutListener = 0;
};
