#pragma once
// Where the ads layer reaches parts of the game that own the state it acts on (the level
// runner's interstitial counters, the combo bar, the screen machine's general counter, the
// merge mode, the offline-ad manager). Those parts install their handler here when they start;
// a call without a handler is a seam ("AdsGameHooks - <name>", logged once) and returns the fallback
// given below. Handlers start afresh with every engine.
#include <functional>
#include <string>

#include "game/ads/AdsType.h"

class AdsGameHooks {
public:
    struct Handlers {
        std::function<void(bool anim)> resetInterTimeCounter;        // fallback: nothing
        std::function<void()> pauseComboBar;                         // nothing
        std::function<void(float delay)> resumeComboBarWithDelay;    // nothing
        std::function<bool()> enoughCDTimeToShowInterGeneral;        // false
        std::function<float()> generalInterCounter;                  // 0
        std::function<float()> gameplayInterCounter;                 // 0
        std::function<bool()> basicCheckCanShowInterWhenMatch;       // false
        std::function<bool()> veradEvezuCheckCanShowInterWhenMatch;  // false
        std::function<bool()> isVeradEvezuShowing;                   // false
        std::function<bool()> isOfflineAdsScreenPresenting;          // false
        std::function<bool(AdsType)> offlineCanShowAds;              // false
        // Offline ads: the callback gets whether the ad was watched; fallback calls it with false.
        std::function<void(std::function<void(bool)>, const std::string& reason)>
            offlineShowInterstitial;
        std::function<void(std::function<void(bool)>, const std::string& reason)>
            offlineShowRewarded;
        // The coins and stars an offline interstitial gives; fallback 0 and 0.
        std::function<std::pair<int, int>()> offlineInterstitialAmounts;
    };

    // Install by assigning the slot: AdsGameHooks::Get().pauseComboBar = ...
    static Handlers& Get();

    static void ResetInterTimeCounter(bool anim);
    static void PauseComboBar();
    static void ResumeComboBarWithDelay(float delay);
    static bool EnoughCDTimeToShowInterGeneral();
    static float GeneralInterCounter();
    static float GameplayInterCounter();
    static bool BasicCheckCanShowInterWhenMatch();
    static bool VeradEvezuCheckCanShowInterWhenMatch();
    static bool IsVeradEvezuShowing();
    static bool IsOfflineAdsScreenPresenting();
    static bool OfflineCanShowAds(AdsType type);
    static void OfflineShowInterstitial(std::function<void(bool)> callback,
                                        const std::string& reason);
    static void OfflineShowRewarded(std::function<void(bool)> callback, const std::string& reason);
    static std::pair<int, int> OfflineInterstitialAmounts();
};
