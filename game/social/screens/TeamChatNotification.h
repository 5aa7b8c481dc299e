#pragma once
// The home screen's badge of unread team-chat messages: it follows the team chat's count of new
// messages while the home screen asks it to (Subscription), holds its dot back while the team
// tab is in view (PauseListener), and shows what arrived meanwhile when the tab closes. The
// switch and the last count outlive any badge: a badge made later takes them over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TeamChatNotification : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> NotificationDot;

    static TeamChatNotification* instance();
    static bool Subscription();
    // True adds one entry of the live badge to the count's listeners, false removes one.
    static void Subscription(bool value);
    static int LastReceived();
    // The team tab shown and closed; without a badge only the count is touched.
    static void PauseListener();
    static void ResumeListener();
    static void OnReadAllMessages();

    void Awake() override;
    void OnDestroy() override;

    void OnGetNewMessage(int number);
    bool IsPaused() const { return _isPause; }

private:
    bool _isPause = false;
    std::vector<int> _entries;
};
