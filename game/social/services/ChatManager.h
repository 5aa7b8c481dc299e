#pragma once
// The scene component that owns one chat backend and reports to one listener. The backend is
// made by the first Initialize and kept for the manager's life; it is told once per frame, writes
// its histories when the app leaves the screen, and is disconnected when the manager goes away.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/social/services/FirestoreChat.h"
#include "game/social/services/IChat.h"
#include "game/social/services/PhotonChat.h"

class ChatManager : public engine::Behaviour {
public:
    ChatType _chatType = ChatType::Firestore;

    ChatType Type() const { return _chatType; }
    IChat* Client() const { return _client.get(); }

    // T: the host's message record. Neither backend reads the parameters.
    template <class T>
    void Initialize(
        const std::optional<std::map<std::string, nlohmann::json>>& /*parameters*/ = std::nullopt) {
        if (_client) return;
        switch (_chatType) {
            case ChatType::Photon: _client = std::make_unique<PhotonChat>(); return;
            case ChatType::Firestore: _client = std::make_unique<FirestoreChat<T>>(); return;
        }
        Logger::LogError("Chat type not exist");
    }
    void AddListener(IChatListener* listener) {
        if (_client) _client->Listener(listener);
    }
    void ClearHistory(const std::vector<std::string>& channels) {
        if (_client) _client->ClearHistory(channels);
    }

    void Update() override {
        if (_client) _client->ServiceUpdate();
    }
    // A paused app may be killed without a quit: the histories go to disk, as the settings do.
    void OnApplicationPause(bool paused) override {
        if (paused && _client) _client->SaveHistories();
    }
    void OnApplicationFocus(bool focused) override {
        if (!focused && _client) _client->SaveHistories();
    }
    void OnApplicationQuit() override {
        if (_client) _client->SaveHistories();
        Disconnect();
    }
    void OnDestroy() override { Disconnect(); }

private:
    void Disconnect() {
        if (_client) _client->Disconnect();
    }
    std::unique_ptr<IChat> _client;
};
