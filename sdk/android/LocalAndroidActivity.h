#pragma once
// Local stand-in for the Android activity: counts the moves to the background and reports the
// app as in the background until it is brought back. Unavailable on demand (no activity, as on
// a desktop), in which case the call fails.
#include "sdk/android/IAndroidActivity.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {

class LocalAndroidActivity : public IAndroidActivity {
public:
    bool MoveTaskToBack(bool nonRoot) override;

    int MovedToBackCount() const { return movedToBack_; }
    bool InBackground() const { return inBackground_; }
    void BringToFront() { inBackground_ = false; }
    void SetAvailable(bool available) { available_ = available; }

private:
    int movedToBack_ = 0;
    bool inBackground_ = false;
    bool available_ = true;
};

using AndroidActivity = ServiceSlot<IAndroidActivity, LocalAndroidActivity>;

}  // namespace sdk
