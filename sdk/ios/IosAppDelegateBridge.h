#pragma once
// Local stand-in for the platform's app-delegate bridge: it finds the active object named
// "iOSDelegate" and calls the notification on every component of it that receives them. The
// platform calls from its own thread; the stand-in calls on the main loop, on a later frame.
namespace sdk {

enum class IosAppNotification {
    DidFinishLaunching,
    DidEnterBackground,
    WillEnterForeground,
    DidBecomeActive,
    WillResignActive,
};

class IosAppDelegateBridge {
public:
    static constexpr const char* kReceiverName = "iOSDelegate";
    // Delivered on a later frame; dropped, as on the device, when no receiver exists then.
    static void Send(IosAppNotification notification);
    // Delivers now; false when no receiver was found.
    static bool Deliver(IosAppNotification notification);
};

}  // namespace sdk
