#include "game/ads/AdSDKObject.h"

#include "game/core/FirebaseRemoteConfigMgr.h"
#include "game/core/NotBuilt.h"
#include "game/postbid/core/PostBidListener.h"

void AdSDKObject::StartWaitFirebaseRemoteConfigToInitSdk() {
    if (_waiting || _raised) return;
    _waiting = true;
    StartRoutine(WaitForRemoteConfig());
}

engine::Routine AdSDKObject::WaitForRemoteConfig() {
    auto fetched = [] { return FirebaseRemoteConfigMgr::isFinish; };
    co_await engine::Wait::Until(fetched);
    _waiting = false;
    _raised = true;
    QvxSDK::PostBidSDK::PostBidListener::RemoteConfig::OnInitialized().Invoke();
    // Without the token fetcher the partners run without a UID2 token.
    NotBuilt("AdSDKObject - UID2 token for the post-bid partners");
    // Without the cross-promotion bridge no cloud project id is handed to it.
    NotBuilt("AdSDKObject - cloud project id for the cross-promotion bridge");
}
