#include "game/core/firebase/FirebaseMessaging.h"

#include <exception>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/firebase/FirebaseInstance.h"
#include "sdk/messaging/IMessagingService.h"

namespace AFramework::FirebaseService {
namespace {

struct State {
    bool asked = false;
    bool initialized = false;
    std::string token;
    engine::ui::UiEvent<const std::string&> tokenReceived;
    engine::ui::UiEvent<const std::map<std::string, std::string>&> messageReceived;
};

State& S() { return engine::PerEngine<State>(); }

constexpr const char* kRequestedKey = "POST_NOTIFICATIONS_requested";

}  // namespace

bool FirebaseMessaging::initialized() { return S().initialized; }
const std::string& FirebaseMessaging::token() { return S().token; }
engine::ui::UiEvent<const std::string&>& FirebaseMessaging::OnTokenReceived() {
    return S().tokenReceived;
}
engine::ui::UiEvent<const std::map<std::string, std::string>&>&
FirebaseMessaging::OnMessageReceived() {
    return S().messageReceived;
}

void FirebaseMessaging::AllowToAskNotification() {
    if (S().asked) return;
    S().asked = true;
    instance();
    MainThreadDispatcher::instance();
    FirebaseInstance::ChecAndTryInit([] { InitializeMessaging(); });
}

void FirebaseMessaging::InitializeMessaging() {
    if (S().initialized) return;
    S().initialized = true;
    auto& service = sdk::IMessagingService::Current();
    try {
        service.Initialize(
            [](const std::string& token) {
                MainThreadDispatcher::Enqueue([token] {
                    S().token = token;
                    // The token is a credential of this install: never logged.
                    engine::Log::Info("FirebaseMessaging - Received registration token");
                    S().tokenReceived.Invoke(token);
                });
            },
            [](const std::map<std::string, std::string>& data) {
                MainThreadDispatcher::Enqueue([data] {
                    engine::Log::Info("FirebaseMessaging - Received a new message with ",
                                      data.size(), " fields");
                    S().messageReceived.Invoke(data);
                });
            });
        if (service.NeedsRuntimePermission() &&
            engine::PlayerPrefs::GetInt(kRequestedKey, 0) != 1) {
            engine::PlayerPrefs::SetInt(kRequestedKey, 1);
            engine::PlayerPrefs::Save();
            service.RequestNotificationPermission([](bool granted) {
                MainThreadDispatcher::Enqueue([granted] {
                    engine::Log::Info("FirebaseMessaging - notification permission ",
                                      granted ? "granted" : "denied");
                });
            });
        }
    } catch (const std::exception& e) {
        engine::Log::Error("FirebaseMessaging - initialisation failed: ", e.what());
    }
}

}  // namespace AFramework::FirebaseService
