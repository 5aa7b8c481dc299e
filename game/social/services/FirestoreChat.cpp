#include "game/social/services/FirestoreChat.h"

#include "game/social/services/FirebaseManager.h"
#include "game/social/services/LoginManager.h"

FirestoreChatBase::FirestoreChatBase() : _listeners(std::in_place) {
    // A query keeps running on the old account's channel otherwise.
    std::weak_ptr<bool> alive = _alive;
    _loggedOutListener = SocialListener::OnLoggedOut().AddListener([this, alive] {
        if (alive.lock()) StopAll();
    });
}

FirestoreChatBase::~FirestoreChatBase() {
    *_alive = false;
    SocialListener::OnLoggedOut().RemoveListener(_loggedOutListener);
    if (_listeners)
        for (auto& [channel, registration] : *_listeners) registration.Stop();
}

bool FirestoreChatBase::IsInitialized() {
    if (FirebaseManager::IsInitialized() && FirebaseManager::IsLoggedIn() && _listeners)
        return true;
    Logger::LogError("FirestoreChat: Please Initialize first.");
    return false;
}

bool FirestoreChatBase::IsConnected() {
    return FirebaseManager::IsInitialized() && FirebaseManager::IsLoggedIn();
}

void FirestoreChatBase::Connect() {
    if (!_listener) return;
    _listener->OnChatStateChange(ChatState::ConnectedToFrontEnd);
    _listener->OnConnected();
}

void FirestoreChatBase::Disconnect() {
    StopListening(std::nullopt);
    if (_listener) {
        _listener->OnChatStateChange(ChatState::Disconnected);
        _listener->OnDisconnected();
    }
    Logger::Log("FirestoreChat: Disconnect");
}

void FirestoreChatBase::Listen(const std::vector<std::string>& channels, int limit) {
    if (!IsInitialized()) return;
    std::vector<bool> results(channels.size(), false);
    size_t flag = 0;
    FirestoreManager* firestore = FirestoreManager::instance();
    for (const std::string& channel : channels) {
        if (_listeners->count(channel)) continue;
        auto& history = _history[channel];
        history = MakeHistory(channel);
        std::vector<FirestoreQueryParameter> steps = {
            {FirestoreQueryMethod::EQUAL, {"channel", channel}, {}}};
        if (auto newest = history->GetLastUpdatedMessage())
            steps.push_back(
                {FirestoreQueryMethod::GREATER, {"updatedAt", newest->updatedAt()}, {}});
        steps.push_back({FirestoreQueryMethod::ORDER_DESCENDING, "updatedAt", {}});
        steps.push_back({FirestoreQueryMethod::LIMIT, limit, {}});
        Logger::Log("Listening ChatData (" + channel + ")...");
        ListenerRegistration registration;
        if (firestore) {
            std::weak_ptr<bool> alive = _alive;
            registration = firestore->ListenData(
                Collection::USER_CHAT, steps,
                [this, alive, channel, limit](std::vector<sdk::DocumentSnapshot> docs) {
                    if (alive.lock()) OnDelivered(channel, limit, docs);
                });
        }
        results[flag++] = registration.active();
        (*_listeners)[channel] = registration;
    }
    if (_listener) _listener->OnListened(channels, results);
}

void FirestoreChatBase::OnDelivered(const std::string& channel, int limit,
                                    const std::vector<sdk::DocumentSnapshot>& docs) {
    auto it = _history.find(channel);
    if (it == _history.end()) return;
    Logger::LogFormat("Received: {0}", docs.size());
    it->second->SaveDocuments(channel, docs, limit);
    if (_listener) _listener->OnGetPublicMessages(channel, it->second->MessageArray());
}

void FirestoreChatBase::StopListening(const std::optional<std::vector<std::string>>& channels) {
    if (!IsInitialized()) return;
    if (!channels) return StopAll();
    for (const std::string& channel : *channels) {
        auto it = _listeners->find(channel);
        if (it == _listeners->end()) continue;
        Logger::Log("StopListening " + channel);
        it->second.Stop();
        _listeners->erase(it);
        _history.erase(channel);
    }
    if (_listener) _listener->OnIgnored(*channels);
}

void FirestoreChatBase::StopAll() {
    std::vector<std::string> names;
    for (auto& [channel, registration] : *_listeners) {
        registration.Stop();
        names.push_back(channel);
    }
    _listeners->clear();
    _history.clear();
    if (_listener) _listener->OnIgnored(names);
}

bool FirestoreChatBase::IsListening(const std::string& channel) {
    return IsInitialized() && _listeners->count(channel) > 0;
}

void FirestoreChatBase::SendPublicMessage(IChatMessage& message, double expireTime) {
    message.sender(LoginManager::CurrentUserId());
    message.createdAt(Utils::CurrentFirestoreTimestamp());
    message.updatedAt(Utils::CurrentFirestoreTimestamp());
    message.ttl(Utils::ConvertToFirestoreTimestamp(Utils::CurrentTime() +
                                                   static_cast<int64_t>(expireTime)));
    if (FirestoreManager* firestore = FirestoreManager::instance())
        firestore->CreateData(Collection::USER_CHAT, message.ToDocument(), nullptr);
}

void FirestoreChatBase::UpdatePublicMessage(IChatMessage* message) {
    if (!message) return;
    message->updatedAt(Utils::CurrentFirestoreTimestamp());
    if (FirestoreManager* firestore = FirestoreManager::instance())
        firestore->UpdateData(Collection::USER_CHAT, message->id(), message->ToDocument(), nullptr);
}

void FirestoreChatBase::ClearHistory(const std::vector<std::string>& channels) {
    for (const std::string& channel : channels) {
        auto it = _history.find(channel);
        if (it != _history.end())
            it->second->ClearHistory();
        else
            MakeHistory(channel)->ClearHistory();
    }
}

void FirestoreChatBase::SaveHistories() {
    for (auto& [channel, history] : _history) history->Flush();
}

IChatHistory* FirestoreChatBase::HistoryOf(const std::string& channel) const {
    auto it = _history.find(channel);
    return it == _history.end() ? nullptr : it->second.get();
}
