#include "game/core/connectivity/IOSDelegate.h"

#include "engine/core/GameObject.h"
#include "game/ads/SplashAdCallback.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "sdk/ios/IosAppDelegateBridge.h"

void IOSDelegate::Awake() { gameObject().SetName(sdk::IosAppDelegateBridge::kReceiverName); }

void IOSDelegate::WillEnterForeground() {
    MainThreadDispatcher::Enqueue([] {
        if (SplashAdCallback* splash = SplashAdCallback::instance()) splash->DidEnterForeground();
    });
}
