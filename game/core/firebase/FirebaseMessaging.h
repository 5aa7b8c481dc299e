#pragma once
// The push-messaging component. Once the cloud services are ready it registers its token and
// message handlers and, where the system needs a runtime permission (Android 13 and later), asks
// for the notification permission once per install (the flag "POST_NOTIFICATIONS_requested").
#include <string>

#include "game/core/Singleton.h"

namespace AFramework::FirebaseService {

class FirebaseMessaging : public AFramework::SingletonMono<FirebaseMessaging> {
public:
    // No result; safe to call more than once (the component initialises once).
    static void AllowToAskNotification();

    static bool initialized();
    // The last registration token received (empty until one arrives).
    static const std::string& token();

private:
    static void InitializeMessaging();
};

}  // namespace AFramework::FirebaseService
