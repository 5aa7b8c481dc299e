#include "game/ads/AdsGameHooks.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/base/NotBuilt.h"

namespace {
void Missing(const char* name) { NotBuilt(engine::Log::Concat("AdsGameHooks - ", name)); }
}  // namespace

AdsGameHooks::Handlers& AdsGameHooks::Get() { return engine::PerEngine<Handlers>(); }

void AdsGameHooks::ResetInterTimeCounter(bool anim) {
    if (auto& h = Get().resetInterTimeCounter)
        h(anim);
    else
        Missing("ResetInterTimeCounter");
}

void AdsGameHooks::PauseComboBar() {
    if (auto& h = Get().pauseComboBar)
        h();
    else
        Missing("PauseComboBar");
}

void AdsGameHooks::ResumeComboBarWithDelay(float delay) {
    if (auto& h = Get().resumeComboBarWithDelay)
        h(delay);
    else
        Missing("ResumeComboBarWithDelay");
}

bool AdsGameHooks::EnoughCDTimeToShowInterGeneral() {
    if (auto& h = Get().enoughCDTimeToShowInterGeneral) return h();
    Missing("EnoughCDTimeToShowInterGeneral");
    return false;
}

float AdsGameHooks::GeneralInterCounter() {
    if (auto& h = Get().generalInterCounter) return h();
    Missing("GeneralInterCounter");
    return 0;
}

float AdsGameHooks::GameplayInterCounter() {
    if (auto& h = Get().gameplayInterCounter) return h();
    Missing("GameplayInterCounter");
    return 0;
}

bool AdsGameHooks::BasicCheckCanShowInterWhenMatch() {
    if (auto& h = Get().basicCheckCanShowInterWhenMatch) return h();
    Missing("BasicCheckCanShowInterWhenMatch");
    return false;
}

bool AdsGameHooks::VeradEvezuCheckCanShowInterWhenMatch() {
    if (auto& h = Get().veradEvezuCheckCanShowInterWhenMatch) return h();
    Missing("VeradEvezuCheckCanShowInterWhenMatch");
    return false;
}

bool AdsGameHooks::IsVeradEvezuShowing() {
    if (auto& h = Get().isVeradEvezuShowing) return h();
    Missing("IsVeradEvezuShowing");
    return false;
}

bool AdsGameHooks::IsOfflineAdsScreenPresenting() {
    if (auto& h = Get().isOfflineAdsScreenPresenting) return h();
    Missing("IsOfflineAdsScreenPresenting");
    return false;
}

bool AdsGameHooks::OfflineCanShowAds(AdsType type) {
    if (auto& h = Get().offlineCanShowAds) return h(type);
    Missing("OfflineCanShowAds");
    return false;
}

void AdsGameHooks::OfflineShowInterstitial(std::function<void(bool)> callback,
                                           const std::string& reason) {
    if (auto& h = Get().offlineShowInterstitial) return h(std::move(callback), reason);
    Missing("OfflineShowInterstitial");
    if (callback) callback(false);
}

void AdsGameHooks::OfflineShowRewarded(std::function<void(bool)> callback,
                                       const std::string& reason) {
    if (auto& h = Get().offlineShowRewarded) return h(std::move(callback), reason);
    Missing("OfflineShowRewarded");
    if (callback) callback(false);
}

std::pair<int, int> AdsGameHooks::OfflineInterstitialAmounts() {
    if (auto& h = Get().offlineInterstitialAmounts) return h();
    Missing("OfflineInterstitialAmounts");
    return {0, 0};
}
