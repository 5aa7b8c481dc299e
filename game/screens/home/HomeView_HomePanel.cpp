#include "game/screens/home/HomeView_HomePanel.h"

#include "engine/core/PerEngine.h"
#include "engine/web/Network.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/social/screens/TeamChatNotification.h"

namespace {

struct State {
    bool showing = false;
};
State& S() { return engine::PerEngine<State>(); }

using Handler = SoSystem::GameEvent::Action;

}  // namespace

bool HomeView_HomePanel::IsVeradEvezuShowing() { return S().showing; }

void HomeView_HomePanel::Awake() {
    // The ads layer's ad-break countdown asks the same rule.
    AdsGameHooks::Get().isVeradEvezuShowing = [] { return S().showing; };
    AdsGameHooks::Get().veradEvezuCheckCanShowInterWhenMatch = [] {
        return VeradEvezuCheckCanShowInterWhenMatch(nullptr);
    };
    if (OnStartOpen)
        OnStartOpen->Subcribe(Handler::Bind(this, &HomeView_HomePanel::OnOpenVeradEvezu));
    if (OnExited) OnExited->Subcribe(Handler::Bind(this, &HomeView_HomePanel::OnCloseVeradEvezu));
    if (OnTwoObjectsMerged)
        OnTwoObjectsMerged->Subcribe(Handler::Bind(this, &HomeView_HomePanel::OnTwoObjectsMerge));
}

void HomeView_HomePanel::OnDestroy() {
    if (OnStartOpen)
        OnStartOpen->Unsubcribe(Handler::Bind(this, &HomeView_HomePanel::OnOpenVeradEvezu));
    if (OnExited) OnExited->Unsubcribe(Handler::Bind(this, &HomeView_HomePanel::OnCloseVeradEvezu));
    if (OnTwoObjectsMerged)
        OnTwoObjectsMerged->Unsubcribe(Handler::Bind(this, &HomeView_HomePanel::OnTwoObjectsMerge));
}

void HomeView_HomePanel::DidPresent() { TrackingHelper::GameScreenId = InGameScreenId::HomeScreen; }

void HomeView_HomePanel::OnOpenVeradEvezu(const std::optional<SoSystem::EventArgs>&) {
    // Every interstitial counter, the merge mode's too.
    AdsGameHooks::ResetInterTimeCounter(false);
    TeamChatNotification::Subscription(false);
    S().showing = true;
}

void HomeView_HomePanel::OnCloseVeradEvezu(const std::optional<SoSystem::EventArgs>&) {
    TeamChatNotification::Subscription(true);
    S().showing = false;
}

bool HomeView_HomePanel::EnoughCDTimeToShowInterGeneralMergeGame() {
    return AdBreakCountDown::IntersTimeCounterInMergeGame >
           FirebaseRemoteConfigMgr::timeBetween2IntersGeneral;
}

bool HomeView_HomePanel::CanShowIntersGameMergeGame() {
    return AdBreakCountDown::IntersTimeCounterInMergeGame >
           FirebaseRemoteConfigMgr::timeBetween2IntersVeradEvezu;
}

bool HomeView_HomePanel::VeradEvezuCheckCanShowInterWhenMatch(AdCheckMap* map) {
    auto test = [map](const char* name, bool ok) {
        if (map) (*map)[name] = ok;
        return ok;
    };
    if (!test("is_playing_bloom_merge", S().showing)) return false;
    if (!test("has_internet",
              engine::Network::Reachability() != engine::NetworkReachability::NotReachable))
        return false;
    if (!test("is_ad_available", AdsManager::IsInterstitialAvailabie())) return false;
    if (!test("no_ad_removed", !AdsManager::IsAdsRemoved())) return false;
    return test(
        "enough_level_to_show_ad_break",
        GameData::GetCurrentLevel() + 1 >= FirebaseRemoteConfigMgr::LevelStartShowAdBreak());
}

void HomeView_HomePanel::OnTwoObjectsMerge(const std::optional<SoSystem::EventArgs>&) {
    const bool a = EnoughCDTimeToShowInterGeneralMergeGame();
    const bool b = CanShowIntersGameMergeGame();
    AdCheckMap map{{"enough_cool_down_general", a}, {"enough_cool_down_bloom_merge", b}};
    constexpr const char* kReason = "bloom_merge_match";
    if (a && b && VeradEvezuCheckCanShowInterWhenMatch(&map))
        AdsManager::ShowInterstitial([](bool) {}, kReason, false, map);
    else
        AdsManager::TrackAdCheck(map, AdsType::Interstitial, kReason);
}
