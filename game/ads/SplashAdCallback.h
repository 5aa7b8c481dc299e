#pragma once
// The app-open (splash) interstitial: when the app comes back to the foreground and the general
// interstitial cool-down has passed, shows an interstitial "SplashAd" when every condition of
// its map holds, else reports the map. The session flag (GameEventLog::sessionFlag) is cleared
// by the game's own trips out of the app, so the return from such a trip shows none; it is set
// again after every return on which no splash ad was shown.
#include "game/ads/AdsType.h"
#include "game/core/base/Singleton.h"

class SplashAdCallback : public AFramework::SingletonMono<SplashAdCallback> {
public:
    void DidEnterForeground();
    // The conditions, in their order; all must hold.
    static AdCheckMap BuildConditions();

    void OnApplicationPause(bool paused) override;
};
