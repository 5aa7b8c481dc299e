#pragma once
// The chat backend over the cloud document database: messages are "UserChat" documents, each
// listened channel has a live query for what changed after the newest message the device
// already keeps, and every delivery is merged into the channel's device history, whose whole
// content the listener then gets. There is no connection to open. A sign-out stops every
// channel's query.
#include <map>
#include <memory>
#include <string>

#include "game/social/services/ChatHistory.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/IChat.h"

class FirestoreChatBase : public IChat {
public:
    FirestoreChatBase();
    ~FirestoreChatBase() override;

    IChatListener* Listener() const override { return _listener; }
    void Listener(IChatListener* listener) override { _listener = listener; }
    bool IsInitialized() override;
    void Connect() override;
    bool IsConnected() override;
    void Disconnect() override;
    void ServiceUpdate() override {}
    void Listen(const std::vector<std::string>& channels, int limit) override;
    void StopListening(const std::optional<std::vector<std::string>>& channels) override;
    bool IsListening(const std::string& channel) override;
    void SendPublicMessage(IChatMessage& message, double expireTime) override;
    void SendPrivateMessage(IChatMessage&) override {}
    void UpdatePublicMessage(IChatMessage* message) override;
    void ClearHistory(const std::vector<std::string>& channels) override;
    void SaveHistories() override;

    // The history object held for a listened channel, or null.
    IChatHistory* HistoryOf(const std::string& channel) const;

protected:
    virtual std::unique_ptr<IChatHistory> MakeHistory(const std::string& channel) const = 0;

private:
    void OnDelivered(const std::string& channel, int limit,
                     const std::vector<sdk::DocumentSnapshot>& docs);
    // Ends every query, whatever the sign-in state (used at sign-out).
    void StopAll();

    std::optional<std::map<std::string, ListenerRegistration>> _listeners;
    std::map<std::string, std::unique_ptr<IChatHistory>> _history;
    IChatListener* _listener = nullptr;
    int _loggedOutListener = 0;
    // Deliveries of a query that was stopped may still be queued; they check this.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class T>
class FirestoreChat : public FirestoreChatBase {
protected:
    std::unique_ptr<IChatHistory> MakeHistory(const std::string& channel) const override {
        return std::make_unique<ChatHistory<T>>(channel);
    }
};
