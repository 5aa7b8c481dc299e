#pragma once
// Local stand-in for the Android activity: counts the moves to the background and reports the
// app as in the background until it is brought back. Unavailable on demand (no activity, as on
// a desktop), in which case the call fails. Keeps the launch intent's extras and the launcher
// shortcuts added.
#include <map>
#include <string>
#include <vector>

#include "sdk/android/IAndroidActivity.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {

class LocalAndroidActivity : public IAndroidActivity {
public:
    bool MoveTaskToBack(bool nonRoot) override;
    std::string GetIntentStringExtra(const std::string& name) override;
    void SetEmptyIntent() override;
    void AddDynamicShortcut(const std::string& id, const std::string& label,
                            const std::string& iconPath, const std::string& type) override;
    int VersionCode() override;

    // What the launcher put into the launch intent.
    void SetLaunchExtra(const std::string& name, const std::string& value) {
        extras_[name] = value;
    }
    struct Shortcut {
        std::string id, label, iconPath, type;
    };
    const std::vector<Shortcut>& Shortcuts() const { return shortcuts_; }
    void SetVersionCode(int code) { versionCode_ = code; }

    int MovedToBackCount() const { return movedToBack_; }
    bool InBackground() const { return inBackground_; }
    void BringToFront() { inBackground_ = false; }
    void SetAvailable(bool available) { available_ = available; }

private:
    int movedToBack_ = 0;
    bool inBackground_ = false;
    bool available_ = true;
    std::map<std::string, std::string> extras_;
    std::vector<Shortcut> shortcuts_;
    int versionCode_ = 1;
};

using AndroidActivity = ServiceSlot<IAndroidActivity, LocalAndroidActivity>;

}  // namespace sdk
