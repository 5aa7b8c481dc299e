#pragma once
// A red dot of the social screens that shows when something waits for the player. Every dot in
// the scene can be asked to look again at once.
#include "engine/core/Component.h"

class NotificationDot : public engine::Behaviour {
public:
    static void RefreshAllNotificationDots();

    void Awake() override;
    void OnDestroy() override;
    // Shows or hides the dot; the base shows nothing new.
    virtual void Refresh() {}
};
