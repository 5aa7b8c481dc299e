#pragma once
// The current Android activity as the game reaches it through the engine's Android bridge.
namespace sdk {

class IAndroidActivity {
public:
    virtual ~IAndroidActivity() = default;
    // Sends the app's task to the background (Activity.moveTaskToBack); the app keeps running.
    virtual bool MoveTaskToBack(bool nonRoot) = 0;
};

}  // namespace sdk
