#include "game/social/screens/TeamChatNotification.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/social/screens/SocialGuildManager.h"

namespace {
struct State {
    engine::Ref<TeamChatNotification> instance;
    bool subscription = false;
    int lastReceived = 0;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

TeamChatNotification* TeamChatNotification::instance() { return S().instance.get(); }
bool TeamChatNotification::Subscription() { return S().subscription; }
int TeamChatNotification::LastReceived() { return S().lastReceived; }

void TeamChatNotification::Subscription(bool value) {
    S().subscription = value;
    TeamChatNotification* badge = instance();
    if (!badge) return;
    if (value) {
        badge->_entries.push_back(SocialGuildManager::OnGetNewMessage().AddListener(
            badge, [badge](int n) { badge->OnGetNewMessage(n); }));
        engine::Log::Info("TeamChatButton OnGetNewMessage added");
    } else if (!badge->_entries.empty()) {
        SocialGuildManager::OnGetNewMessage().RemoveListener(badge->_entries.back());
        badge->_entries.pop_back();
        engine::Log::Info("TeamChatButton OnGetNewMessage removed");
    }
}

void TeamChatNotification::Awake() {
    S().instance = this;
    Subscription(S().subscription);
}

void TeamChatNotification::OnDestroy() {
    for (int id : _entries) SocialGuildManager::OnGetNewMessage().RemoveListener(id);
    _entries.clear();
    if (S().instance.get() == this) S().instance.reset();
}

void TeamChatNotification::OnGetNewMessage(int number) {
    S().lastReceived = number;
    engine::Log::Info("TeamChatButton OnGetNewMessage call ", number,
                      ", isPause: ", _isPause ? "True" : "False");
    if (!_isPause && NotificationDot) NotificationDot->SetActive(number != 0);
}

void TeamChatNotification::PauseListener() {
    engine::Log::Info("TeamChatButton PauseListener");
    if (TeamChatNotification* badge = instance()) badge->_isPause = true;
}

void TeamChatNotification::ResumeListener() {
    engine::Log::Info("TeamChatButton ResumeListener");
    if (TeamChatNotification* badge = instance()) {
        badge->_isPause = false;
        badge->OnGetNewMessage(S().lastReceived);
    }
}

void TeamChatNotification::OnReadAllMessages() {
    S().lastReceived = 0;
    if (TeamChatNotification* badge = instance(); badge && badge->NotificationDot)
        badge->NotificationDot->SetActive(false);
}
