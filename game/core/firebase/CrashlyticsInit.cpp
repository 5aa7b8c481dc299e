#include "game/core/firebase/CrashlyticsInit.h"

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "game/core/firebase/FirebaseInstance.h"
#include "game/core/firebase/FirebaseMessaging.h"

using AFramework::FirebaseService::FirebaseInstance;
using AFramework::FirebaseService::FirebaseMessaging;

void CrashlyticsInit::Start() {
    FirebaseInstance::ChecAndTryInit(engine::Bound(this, [this] { Subscribe(); }));
}

void CrashlyticsInit::Subscribe() {
    FirebaseMessaging::OnTokenReceived().AddListener(this, [](const std::string&) {
        engine::Log::Info("CrashlyticsInit - Received Registration Token");
    });
    FirebaseMessaging::OnMessageReceived().AddListener(
        this, [](const std::map<std::string, std::string>& data) {
            const auto from = data.find("from");
            engine::Log::Info("CrashlyticsInit - Received a new message from: ",
                              from == data.end() ? std::string() : from->second);
        });
}
