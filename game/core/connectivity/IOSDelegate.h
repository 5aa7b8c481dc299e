#pragma once
// Receives the iOS app-delegate notifications, which the platform's bridge sends to the object
// named "iOSDelegate". Only the return to the foreground matters: it is moved onto the main
// thread and offered to the splash ad.
#include "engine/core/Component.h"
#include "sdk/ios/IIosAppDelegate.h"

class IOSDelegate : public engine::Behaviour, public sdk::IIosAppDelegate {
public:
    void Awake() override;

    void DidFinishLaunching() override {}
    void DidEnterBackground() override {}
    void WillEnterForeground() override;
    void DidBecomeActive() override {}
    void WillResignActive() override {}
};
