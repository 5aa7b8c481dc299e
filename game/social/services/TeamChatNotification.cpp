#include "game/social/services/TeamChatNotification.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"

namespace {
struct State {
    bool subscription = false;
    engine::Ref<TeamChatNotification> badge;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

bool TeamChatNotification::Subscription() { return S().subscription; }

void TeamChatNotification::Subscription(bool on) {
    S().subscription = on;
    if (S().badge)
        S().badge->OnSubscriptionChanged(on);
    else
        engine::Log::Info(
            "TeamChatNotification - no chat badge in the scene (not built yet): only the switch is kept");
}

void TeamChatNotification::Awake() { S().badge = this; }

void TeamChatNotification::OnDestroy() {
    if (S().badge.get() == this) S().badge.reset();
}

namespace {
void WithoutBadge(const char* what) {
    engine::Log::Info("TeamChatNotification - no chat badge in the scene (not built yet): ", what,
                      " does nothing");
}
}  // namespace

void TeamChatNotification::PauseListener() {
    if (!S().badge)
        WithoutBadge("PauseListener");
    else
        S().badge->OnSubscriptionChanged(false);
}

void TeamChatNotification::ResumeListener() {
    if (!S().badge)
        WithoutBadge("ResumeListener");
    else
        S().badge->OnSubscriptionChanged(S().subscription);
}

void TeamChatNotification::OnReadAllMessages() {
    if (!S().badge)
        WithoutBadge("OnReadAllMessages");
    else
        S().badge->OnMessagesRead();
}
