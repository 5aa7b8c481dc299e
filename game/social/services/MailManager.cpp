#include "game/social/services/MailManager.h"

#include "engine/core/PerEngine.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/LoginManager.h"

namespace {
struct Events {
    MailEvent listening, stopListening, reloaded;
};
Events& E() { return engine::PerEngine<Events>(); }

void Answer(const MailManager::Callback& callback, FirestoreQueryResult r) {
    if (callback) callback(std::move(r));
}
}  // namespace

MailEvent& MailListener::OnListening() { return E().listening; }
MailEvent& MailListener::OnStopListening() { return E().stopListening; }
MailEvent& MailListener::OnReloaded() { return E().reloaded; }
void MailListener::RemoveAllListeners() {
    E().listening.RemoveAllListeners();
    E().stopListening.RemoveAllListeners();
    E().reloaded.RemoveAllListeners();
}

nlohmann::json MailMessage::ToDocument() const {
    return {{"uid", _uid},
            {"sender", _sender},
            {"createdAt", _createdAt},
            {"ttl", Utils::ToDocumentValue(_ttl)}};
}

void MailManager::Awake() {
    SetInstance(this);
    // Otherwise the old account's inbox keeps arriving after a sign-out.
    _loggedOutListener =
        SocialListener::OnLoggedOut().AddListener(this, [this] { StopListening(); });
}

void MailManager::OnDestroy() {
    SocialListener::OnLoggedOut().RemoveListener(_loggedOutListener);
    if (_listener) _listener->Stop();
}

bool MailManager::IsInitialized() {
    if (FirebaseManager::IsInitialized() && FirebaseManager::IsLoggedIn()) return true;
    Logger::LogError("MailManager: Please Initialize first.");
    return false;
}

void MailManager::Listen(int limit) {
    if (!IsInitialized()) return;
    StopListening();
    FirestoreManager* firestore = FirestoreManager::instance();
    if (!firestore) return;
    // Newest first, so that the limit keeps the newest mails.
    _listener = firestore->ListenData(
        Collection::USER_MAIL,
        {{FirestoreQueryMethod::EQUAL, {"uid", LoginManager::CurrentUserId()}, {}},
         {FirestoreQueryMethod::ORDER_DESCENDING, "createdAt", {}},
         {FirestoreQueryMethod::LIMIT, limit, {}}},
        [](std::vector<sdk::DocumentSnapshot> mails) {
            MailListener::OnReloaded().Invoke(false, std::nullopt, &mails);
        });
    MailListener::OnListening().Invoke(false, std::nullopt, nullptr);
}

void MailManager::StopListening() {
    if (!_listener) return;
    _listener->Stop();
    _listener.reset();
    MailListener::OnStopListening().Invoke(false, std::nullopt, nullptr);
}

void MailManager::Send(IMailMessage& message, double expireTime, Callback callback) {
    message.sender(LoginManager::CurrentUserId());
    message.createdAt(Utils::CurrentFirestoreTimestamp());
    message.ttl(Utils::ConvertToFirestoreTimestamp(Utils::CurrentTime() +
                                                   static_cast<int64_t>(expireTime)));
    if (message.uid().empty()) return Answer(callback, {});
    FirestoreManager* firestore = FirestoreManager::instance();
    if (!firestore) return Answer(callback, {});
    Logger::Log(message.sender() + " - " + message.uid());
    firestore->CreateData(Collection::USER_MAIL, message.ToDocument(), std::move(callback));
}

void MailManager::Delete(const std::string& messageId, Callback callback) {
    FirestoreManager* firestore = FirestoreManager::instance();
    if (messageId.empty() || !firestore) return Answer(callback, {});
    firestore->DeleteData(Collection::USER_MAIL, messageId, std::move(callback));
}
