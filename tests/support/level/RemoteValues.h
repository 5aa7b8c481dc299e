#pragma once
// Remote configuration values as a finished fetch leaves them, for tests that step an engine.
#include <gtest/gtest.h>

#include <string>

#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/level/RemoteConfigProbe.h"

namespace testing_support {

// Sets the server's value, fetches and activates it (stepping frames with `step`), and marks
// the remote configuration as finished so that the game reads it.
template <class StepFn>
void SetRemoteValue(const std::string& key, const std::string& text, StepFn step) {
    auto& remote = sdk::LocalRemoteConfig::Shared();
    remote.SetServerValue(key, text);
    bool fetched = false, activated = false;
    remote.Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
    for (int i = 0; i < 600 && !fetched; ++i) step();
    remote.Activate([&](bool) { activated = true; });
    for (int i = 0; i < 600 && !activated; ++i) step();
    ASSERT_TRUE(fetched && activated);
    testing_support::RemoteConfigProbe::Values().isFinish = true;
}

}  // namespace testing_support
