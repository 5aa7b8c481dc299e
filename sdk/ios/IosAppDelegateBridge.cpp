/*
 * Queues an app notification and later fans it out to the components of the receiver object that
 * implement the delegate interface.
 */
#include "sdk/ios/IosAppDelegateBridge.h"

#include "engine/core/GameObject.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/ios/IIosAppDelegate.h"

namespace sdk {

void IosAppDelegateBridge::Send(IosAppNotification notification) {
    // The receiver is looked up when the posted call runs, so one created after Send still gets
    // the notification.
    Deferred::Post(0, [notification] { Deliver(notification); });
}

bool IosAppDelegateBridge::Deliver(IosAppNotification notification) {
    engine::GameObject* go = engine::GameObject::Find(kReceiverName);
    if (!go) return false;
    // Stays false when the object exists but none of its components is a receiver.
    bool any = false;
    for (IIosAppDelegate* d : go->GetComponents<IIosAppDelegate>()) {
        any = true;
        switch (notification) {
            case IosAppNotification::DidFinishLaunching: d->DidFinishLaunching(); break;
            case IosAppNotification::DidEnterBackground: d->DidEnterBackground(); break;
            case IosAppNotification::WillEnterForeground: d->WillEnterForeground(); break;
            case IosAppNotification::DidBecomeActive: d->DidBecomeActive(); break;
            case IosAppNotification::WillResignActive: d->WillResignActive(); break;
        }
    }
    return any;
}

}  // namespace sdk
