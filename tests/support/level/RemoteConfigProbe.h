#pragma once
// The one door through which tests set remote configuration values without a fetch (the rest of
// the program only reads them).
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

namespace testing_support {

struct RemoteConfigProbe {
    static FirebaseRemoteConfigMgr::Values& Values() { return FirebaseRemoteConfigMgr::values_; }
};

}  // namespace testing_support
