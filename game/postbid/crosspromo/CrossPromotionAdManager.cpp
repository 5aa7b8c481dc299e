/*
 * Forwards the host's ad calls to the native video layer and keeps the GUID of the installation.
 * The static manager functions pass to one ad object per format, held in per-engine state, and
 * both ad classes use the same helpers, differing in the format they hand over. Config text goes
 * out through the listener's Provide, while loading, availability and showing go to
 * NativeRewardedVideo.
 */
#include "game/postbid/crosspromo/CrossPromotionAdManager.h"

#include <cstdio>

#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/postbid/crosspromo/NativeRewardedVideo.h"
#include "game/postbid/crosspromo/RemoteConfig.h"

namespace CrossPromotion {
namespace {

struct State {
    RewardedAd rewarded;
    InterstitialAd interstitial;
    // Empty means the GUID has not been looked up yet under this engine.
    std::string cachedGuid;
};

State& S() { return engine::PerEngine<State>(); }

void ApplyConfig(AdFormat format, const engine::TextAsset* config) {
    // A missing asset and an empty one become the same empty text, so one check covers both. Text
    // of blanks alone still passes it.
    const std::string text = config ? std::string(config->text()) : std::string();
    if (text.empty()) {
        CrossPromotionAdLog::LogError(
            engine::Text::Format("Missing remote config JSON for {0}.", AdFormatName(format)));
        return;
    }
    // Provide reaches only the handlers subscribed at that moment and does not keep the text for
    // later ones, so the loader instance is asked for first.
    RemoteConfigLoader::Instance();
    CrossPromotionListener::RemoteConfig::Provide(format, text);
}

void ShowIfAvailable(AdFormat format, int32_t closeDelaySeconds) {
    if (!NativeRewardedVideo::IsLoaded(format)) return;
    NativeRewardedVideo::Show(closeDelaySeconds, NativeRewardedVideo::kDefaultCallbackObject,
                              NativeRewardedVideo::kDefaultCallbackMethod, format);
}

std::string NewGuid() {
    auto& random = engine::Random::Shared();
    // Two 64-bit draws supply all 32 hex digits; no version or variant bits are set. The first is
    // cut into 32, 16 and 16 bits, the second into 16 and 48: a first draw of 0x0123456789abcdef
    // gives 01234567-89ab-cdef.
    const uint64_t hi = random.NextU64(), lo = random.NextU64();
    // 32 digits, 4 hyphens and the closing null make 37.
    char buf[37];
    // Zero padding keeps each group at full width when its leading digits are 0, and the casts
    // match the arguments to %llx whatever type uint64_t is on the platform.
    std::snprintf(buf, sizeof buf, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(hi >> 32),
                  static_cast<unsigned long long>((hi >> 16) & 0xffff),
                  static_cast<unsigned long long>(hi & 0xffff),
                  static_cast<unsigned long long>(lo >> 48),
                  static_cast<unsigned long long>(lo & 0xffffffffffffULL));
    return buf;
}

}  // namespace

void RewardedAd::ApplyConfigByType(const engine::TextAsset* config) {
    ApplyConfig(adFormat, config);
}
void RewardedAd::TryAutoLoad() { NativeRewardedVideo::TryAutoLoad(adFormat); }
bool RewardedAd::IsAdAvailable() const { return NativeRewardedVideo::IsLoaded(adFormat); }
void RewardedAd::ShowAd(int32_t closeDelaySeconds) { ShowIfAvailable(adFormat, closeDelaySeconds); }

void InterstitialAd::ApplyConfigByType(const engine::TextAsset* config) {
    ApplyConfig(adFormat, config);
}
void InterstitialAd::TryAutoLoad() { NativeRewardedVideo::TryAutoLoad(adFormat); }
bool InterstitialAd::IsAdAvailable() const { return NativeRewardedVideo::IsLoaded(adFormat); }
void InterstitialAd::ShowAd(int32_t closeDelaySeconds) {
    ShowIfAvailable(adFormat, closeDelaySeconds);
}

RewardedAd& CrossPromotionAdManager::rewarded() { return S().rewarded; }
InterstitialAd& CrossPromotionAdManager::interstitial() { return S().interstitial; }

void CrossPromotionAdManager::ApplyRewardedConfig(const engine::TextAsset* config) {
    rewarded().ApplyConfigByType(config);
}
void CrossPromotionAdManager::ApplyInterstitialConfig(const engine::TextAsset* config) {
    interstitial().ApplyConfigByType(config);
}
void CrossPromotionAdManager::TryAutoLoadRewarded() { rewarded().TryAutoLoad(); }
void CrossPromotionAdManager::TryAutoLoadInterstitial() { interstitial().TryAutoLoad(); }
bool CrossPromotionAdManager::IsRewardedAdAvailable() { return rewarded().IsAdAvailable(); }
bool CrossPromotionAdManager::IsInterstitialAdAvailable() { return interstitial().IsAdAvailable(); }
void CrossPromotionAdManager::ShowRewardedAd(int32_t closeDelaySeconds) {
    rewarded().ShowAd(closeDelaySeconds);
}
void CrossPromotionAdManager::ShowInterstitialAd(int32_t closeDelaySeconds) {
    interstitial().ShowAd(closeDelaySeconds);
}
void CrossPromotionAdManager::SetAdLabelText(const std::string& text) {
    NativeRewardedVideo::SetAdLabelText(text);
}
void CrossPromotionAdManager::SetEndCardFullscreenTapEnabled(bool enabled) {
    NativeRewardedVideo::SetEndCardFullscreenTapEnabled(enabled);
}
void CrossPromotionAdManager::SetSourceProjectId(const std::string& id) {
    NativeRewardedVideo::SetSourceProjectId(id);
}
void CrossPromotionAdManager::SetSourceAnalyticsId(const std::string& id) {
    NativeRewardedVideo::SetSourceAnalyticsId(id);
}

std::string CrossPromotionAdManager::GetGuid() {
    State& s = S();
    // Looks in memory first, then in the settings store, and makes a new GUID only when both come
    // up empty; later calls end here.
    if (!s.cachedGuid.empty()) return s.cachedGuid;
    if (engine::PlayerPrefs::HasKey(kGuidKey)) {
        std::string stored = engine::PlayerPrefs::GetString(kGuidKey, "");
        // A stored empty text counts as missing and is replaced below.
        if (!stored.empty()) {
            s.cachedGuid = std::move(stored);
            return s.cachedGuid;
        }
    }
    s.cachedGuid = NewGuid();
    engine::PlayerPrefs::SetString(kGuidKey, s.cachedGuid);
    // Saved at once rather than left to a later save by other code, so the next run can find the
    // same GUID.
    engine::PlayerPrefs::Save();
    return s.cachedGuid;
}

}  // namespace CrossPromotion
