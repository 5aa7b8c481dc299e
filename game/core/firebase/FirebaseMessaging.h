#pragma once
// The push-messaging component. Once the cloud services are ready it registers its token and
// message handlers and, where the system needs a runtime permission (Android 13 and later), asks
// for the notification permission once per install (the flag "POST_NOTIFICATIONS_requested").
#include <map>
#include <string>

#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"

namespace AFramework::FirebaseService {

class FirebaseMessaging : public AFramework::SingletonMono<FirebaseMessaging> {
public:
    // No result; safe to call more than once (the component initialises once).
    static void AllowToAskNotification();

    static bool initialized();
    // The last registration token received (empty until one arrives).
    static const std::string& token();

    // Raised on the main thread for every new registration token and every received message
    // (its data, the sender under "from").
    static engine::ui::UiEvent<const std::string&>& OnTokenReceived();
    static engine::ui::UiEvent<const std::map<std::string, std::string>&>& OnMessageReceived();

private:
    static void InitializeMessaging();
};

}  // namespace AFramework::FirebaseService
