#pragma once
// The app-delegate notifications iOS sends; a scene object named "iOSDelegate" receives them.
namespace sdk {

class IIosAppDelegate {
public:
    virtual ~IIosAppDelegate() = default;
    virtual void DidFinishLaunching() = 0;
    virtual void DidEnterBackground() = 0;
    virtual void WillEnterForeground() = 0;
    virtual void DidBecomeActive() = 0;
    virtual void WillResignActive() = 0;
};

}  // namespace sdk
