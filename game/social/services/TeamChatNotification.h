#pragma once
// The unread badge of the team chat. Subscription turns its message listener on and off; the
// badge object itself belongs to the social screens, so until one is registered only the
// switch is kept (and said so in the log).
#include "engine/core/Component.h"

class TeamChatNotification : public engine::Behaviour {
public:
    static bool Subscription();
    static void Subscription(bool on);

    void Awake() override;
    void OnDestroy() override;
    // Called when the switch changes while this badge exists.
    virtual void OnSubscriptionChanged(bool /*on*/) {}
};
