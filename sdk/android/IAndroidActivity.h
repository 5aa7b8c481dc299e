#pragma once
// The current Android activity as the game reaches it through the engine's Android bridge.
#include <string>

namespace sdk {

class IAndroidActivity {
public:
    virtual ~IAndroidActivity() = default;
    // Sends the app's task to the background (Activity.moveTaskToBack); the app keeps running.
    virtual bool MoveTaskToBack(bool nonRoot) = 0;
    // The launch intent's string extra of that name ("" when absent). Throws std::runtime_error
    // when the bridge fails.
    virtual std::string GetIntentStringExtra(const std::string& name) = 0;
    // Replaces the launch intent with a new, empty one. Throws when the bridge fails.
    virtual void SetEmptyIntent() = 0;
    // The app's native ShortcutHelper.addDynamicShortcut(id, activity, label, iconPath, type):
    // a launcher shortcut whose launch carries the extra "shortcut_type" = type. Throws when the
    // bridge fails.
    virtual void AddDynamicShortcut(const std::string& id, const std::string& label,
                                    const std::string& iconPath, const std::string& type) = 0;
    // The running app's package version code (PackageInfo.versionCode); throws when it cannot be
    // read.
    virtual int VersionCode() = 0;
};

}  // namespace sdk
