/*
 * Plays the Android activity from in-memory state that the header's setters fill. While it is
 * unavailable, MoveTaskToBack returns false and the other calls throw, so callers must handle both
 * forms of failure.
 */
#include "sdk/android/LocalAndroidActivity.h"

#include <stdexcept>

namespace sdk {

bool LocalAndroidActivity::MoveTaskToBack(bool /*nonRoot*/) {
    if (!available_) return false;
    ++movedToBack_;
    inBackground_ = true;
    return true;
}

std::string LocalAndroidActivity::GetIntentStringExtra(const std::string& name) {
    if (!available_) throw std::runtime_error("no current activity");
    auto it = extras_.find(name);
    return it == extras_.end() ? std::string() : it->second;
}

void LocalAndroidActivity::SetEmptyIntent() {
    if (!available_) throw std::runtime_error("no current activity");
    // Every extra then reads as an empty string until SetLaunchExtra adds one again.
    extras_.clear();
}

void LocalAndroidActivity::AddDynamicShortcut(const std::string& id, const std::string& label,
                                              const std::string& iconPath,
                                              const std::string& type) {
    if (!available_) throw std::runtime_error("no current activity");
    // Ids are not compared, so adding the same id twice keeps two entries.
    shortcuts_.push_back({id, label, iconPath, type});
}

int LocalAndroidActivity::VersionCode() {
    if (!available_) throw std::runtime_error("no current activity");
    return versionCode_;
}

}  // namespace sdk
