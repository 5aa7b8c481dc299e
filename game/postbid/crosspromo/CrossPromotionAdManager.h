#pragma once
// The face the cross-promotion SDK shows its host: one ad object per format through which the
// host hands in the remote records, starts automatic loads, asks for availability and shows;
// and the label, the end-card setting, the host's source ids and a per-install GUID.
#include <cstdint>
#include <string>

#include "engine/resources/TextAsset.h"
#include "game/postbid/crosspromo/CrossPromotionShared.h"

namespace CrossPromotion {

class RewardedAd {
public:
    RewardedAd() = default;
    // No resource, or empty text: an error, and the held record stays.
    void ApplyConfigByType(const engine::TextAsset* config);
    void TryAutoLoad();
    bool IsAdAvailable() const;
    // Shows only when available; otherwise nothing happens and no event follows.
    void ShowAd(int32_t closeDelaySeconds);
    AdFormat adFormat = AdFormat::Rewarded;
};

class InterstitialAd {
public:
    InterstitialAd() = default;
    void ApplyConfigByType(const engine::TextAsset* config);
    void TryAutoLoad();
    bool IsAdAvailable() const;
    void ShowAd(int32_t closeDelaySeconds);
    AdFormat adFormat = AdFormat::Interstitial;
};

class CrossPromotionAdManager {
public:
    static constexpr const char* kGuidKey = "CrossPromotion.CachedGuid";

    static void ApplyRewardedConfig(const engine::TextAsset* config);
    static void ApplyInterstitialConfig(const engine::TextAsset* config);
    static void TryAutoLoadRewarded();
    static void TryAutoLoadInterstitial();
    static bool IsRewardedAdAvailable();
    static bool IsInterstitialAdAvailable();
    static void ShowRewardedAd(int32_t closeDelaySeconds);
    static void ShowInterstitialAd(int32_t closeDelaySeconds);
    static void SetAdLabelText(const std::string& text);
    static void SetEndCardFullscreenTapEnabled(bool enabled);
    static void SetSourceProjectId(const std::string& id);
    static void SetSourceAnalyticsId(const std::string& id);
    // 36 characters, lower-case hex in groups of 8-4-4-4-12; made once and kept in the settings
    // store, so it stays for the life of the installation.
    static std::string GetGuid();

    static RewardedAd& rewarded();
    static InterstitialAd& interstitial();
};

}  // namespace CrossPromotion
