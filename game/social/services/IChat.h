#pragma once
// The chat backend interface and its listener: public messages on named channels (the game uses
// one channel per team, named by the team id).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/social/services/ChatMessage.h"

enum class ChatType : int32_t { Photon = 0, Firestore = 1 };

enum class ChatState : int32_t {
    Unknown = 0,
    Uninitialized = 1,
    ConnectingToNameServer = 2,
    ConnectedToNameServer = 3,
    Authenticating = 4,
    Authenticated = 5,
    DisconnectingFromNameServer = 6,
    ConnectingToFrontEnd = 7,
    ConnectedToFrontEnd = 8,
    DisconnectingFromFrontEnd = 9,
    QueuedComingFromFrontEnd = 10,
    Disconnecting = 11,
    Disconnected = 12,
};

class IChatListener {
public:
    virtual ~IChatListener() = default;
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}
    // The channel's whole kept history, oldest first.
    virtual void OnGetPublicMessages(
        const std::string& /*channel*/,
        const std::vector<std::shared_ptr<IChatMessage>>& /*messages*/) {}
    virtual void OnGetPrivateMessage(const nlohmann::json& /*message*/) {}
    virtual void OnListened(const std::vector<std::string>& /*channels*/,
                            const std::vector<bool>& /*results*/) {}
    virtual void OnIgnored(const std::vector<std::string>& /*channels*/) {}
    virtual void OnUserListened(const std::string& /*param1*/, const std::string& /*param2*/) {}
    virtual void OnUserIgnored(const std::string& /*param1*/, const std::string& /*param2*/) {}
    virtual void OnStatusUpdate(const std::string& /*user*/, int32_t /*status*/,
                                bool /*gotMessage*/, const nlohmann::json& /*message*/) {}
    virtual void OnChatStateChange(ChatState /*state*/) {}
};

class IChat {
public:
    virtual ~IChat() = default;
    // The one listener of every callback; not owned.
    virtual IChatListener* Listener() const = 0;
    virtual void Listener(IChatListener* listener) = 0;
    virtual bool IsInitialized() = 0;
    virtual void Connect() = 0;
    virtual bool IsConnected() = 0;
    virtual void Disconnect() = 0;
    virtual void ServiceUpdate() = 0;
    virtual void Listen(const std::vector<std::string>& channels, int limit) = 0;
    // None: every channel listened to.
    virtual void StopListening(const std::optional<std::vector<std::string>>& channels) = 0;
    virtual bool IsListening(const std::string& channel) = 0;
    virtual void SendPublicMessage(IChatMessage& message, double expireTime) = 0;
    virtual void SendPrivateMessage(IChatMessage& message) = 0;
    // Anything but a chat message is ignored.
    virtual void UpdatePublicMessage(IChatMessage* message) = 0;
    virtual void ClearHistory(const std::vector<std::string>& channels) = 0;
    // Writes the device's histories of the listened channels now (the app leaves the screen).
    virtual void SaveHistories() {}
};
