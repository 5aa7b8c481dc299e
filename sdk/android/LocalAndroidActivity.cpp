#include "sdk/android/LocalAndroidActivity.h"

namespace sdk {

bool LocalAndroidActivity::MoveTaskToBack(bool /*nonRoot*/) {
    if (!available_) return false;
    ++movedToBack_;
    inBackground_ = true;
    return true;
}

}  // namespace sdk
