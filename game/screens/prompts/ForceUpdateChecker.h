#pragma once
// The update gate: once per run, when the remote value "ForceUpdate" asks for it (1 optional,
// 2 required) and the app store reports a newer version, the home screen's first check opens
// "StateForceUpdate". The store is asked once, when the checker is created; a request not yet
// answered counts as no update.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace ForceUpdate {
// The running app's version.
class BuildNumberIdentifier {
public:
    static std::string GetVersion();
    // The Android version code as decimal text; the iOS build number is "0".
    static std::string GetCurrentBuildNumber();
    // 0 when it cannot be read.
    static int GetAndroidVersionCode();
    static std::string GetIOSBuildNumber() { return "0"; }
};
}  // namespace ForceUpdate

class ForceUpdateChecker : public engine::Behaviour {
public:
    void Awake() override;

    // Opens the update popup when the gate applies (onClosed runs when the player closes it).
    static bool CheckNeedToUpdate(std::function<void()> onClosed);

    // What the popup reads and runs.
    static int Option();
    static bool DidShowForceUpdate();
    static void MarkShown();
    static void RunCallback();
};
