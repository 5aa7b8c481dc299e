#pragma once
// The unread badge of the team chat. Subscription turns its message listener on and off; the
// badge object itself belongs to the social screens, so until one is registered only the
// switch is kept (and said so in the log).
#include "engine/core/Component.h"

class TeamChatNotification : public engine::Behaviour {
public:
    static bool Subscription();
    static void Subscription(bool on);
    // The guild page stops the badge's listening while the chat is in view and marks what was
    // there as read; without a badge they only say so in the log.
    static void PauseListener();
    static void ResumeListener();
    static void OnReadAllMessages();

    void Awake() override;
    void OnDestroy() override;
    // Called when the switch changes while this badge exists.
    virtual void OnSubscriptionChanged(bool /*on*/) {}
    virtual void OnMessagesRead() {}
};
