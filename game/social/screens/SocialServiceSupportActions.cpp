#include "game/social/screens/SocialServiceSupportActions.h"

#include <functional>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerCalculator.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/state/StateManager.h"
#include "game/screens/home/StateHome.h"
#include "game/shop/StateShop.h"

namespace {
struct State {
    bool handling = false;
    bool quit = false;
};
State& S() { return engine::PerEngine<State>(); }

const char* Flag(bool b) { return b ? "True" : "False"; }

// At once, or after delayTime seconds of real time.
void AfterRealSeconds(float delayTime, std::function<void()> call) {
    if (delayTime > 0)
        engine::Tweens::DelayedCall(delayTime, std::move(call)).Clock(engine::TweenClock::Real);
    else
        call();
}

void WithHome(void (StateHome::*switchTo)()) {
    StateManager* states = StateManager::I();
    if (states && states->StateHome) (states->StateHome.get()->*switchTo)();
}
}  // namespace

bool SocialServiceSupportActions::ApplicationQuit() { return S().quit; }

void SocialServiceSupportActions::Awake() {
    if (S().handling) return;
    S().handling = true;
    engine::Log::Info("SocialServiceSupportActions: Handle Quitting the Player");
}

void SocialServiceSupportActions::OnApplicationQuit() {
    if (S().quit) return;
    engine::Log::Info("SocialServiceSupportActions: Quitting the Player");
    S().quit = true;
}

void SocialServiceSupportActions::OnEnable() {
    engine::Log::Info("SocialServiceSupportActions: OnEnabler ", Flag(S().quit));
    if (!S().quit) OnEnableAction.Invoke();
}

void SocialServiceSupportActions::OnDisable() {
    engine::Log::Info("SocialServiceSupportActions: OnDisable", Flag(S().quit));
    if (!S().quit) OnDisableAction.Invoke();
}

void SocialServiceSupportActions::SetBannerStatic(bool active) {
    engine::Log::Info("SetBannerStatic: ", Flag(active));
    const bool ads = engine::FindObjectOfType<AdsManager>() != nullptr;
    const bool strip = engine::FindObjectOfType<BannerCalculator>() != nullptr;
    if (active) {
        if (ads) AdsManager::ShowBanner();
        if (strip) BannerCalculator::ShowBannerBackground();
    } else {
        if (ads) AdsManager::HideBanner();
        if (strip) BannerCalculator::HideBannerBackground();
    }
}

void SocialServiceSupportActions::OpenGuildAtHome(float delayTime) {
    AfterRealSeconds(delayTime, [] { WithHome(&StateHome::SwitchToGuildView); });
}

void SocialServiceSupportActions::OpenHomeAtHome(float delayTime) {
    AfterRealSeconds(delayTime, [] { WithHome(&StateHome::SwitchToHomeView); });
}

void SocialServiceSupportActions::UpdateCoint(float delayTime) {
    AfterRealSeconds(delayTime, [] { StateShop::UpdateCoinText(0); });
}

void SocialServiceSupportActions::PlayDeclineSound() {
    AudioSystem::playEffect("ui_decline", 1.0f);
}
