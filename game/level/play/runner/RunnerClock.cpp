#include "game/level/play/runner/RunnerClock.h"

#include <algorithm>
#include "engine/core/Bound.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/StateManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"

namespace {

StateManager* States() { return StateManager::I(); }

}  // namespace

int RunnerClock::PairCount() const { return r_.pairCount; }

float RunnerClock::IntersTimeCounter() const { return r_.intersTimeCounter; }

void RunnerClock::IntersTimeCounter(float v) { r_.intersTimeCounter = v; }

void RunnerClock::ResetInterTimeCounter(bool anim) {
    r_.intersTimeCounter = 0;
    AdBreakCountDown::IntersTimeCounterInMergeGame = 0;
    States()->ResetInterGeneralTimerCounter();
    if (AdBreakCountDown* counter = AdBreakCountDown::Instance()) counter->ResetAll(anim);
}

void RunnerClock::SetInterTimeCounterEnoughToShowAdBreak(bool anim) {
    r_.intersTimeCounter = FirebaseRemoteConfigMgr::timeBetween2IntersGameplay;
    AdBreakCountDown::IntersTimeCounterInMergeGame =
        std::max(FirebaseRemoteConfigMgr::timeBetween2IntersGeneral,
                 FirebaseRemoteConfigMgr::timeBetween2IntersVeradEvezu);
    if (States())
        States()->SetInterGeneralTimerCounter(FirebaseRemoteConfigMgr::timeBetween2IntersGeneral);
    if (AdBreakCountDown* counter = AdBreakCountDown::Instance()) counter->ResetAll(anim);
}

void RunnerClock::CheckAndShowAudioAds() {
    if (r_._playCountOnThisSession < 1) return;
    AudioAdListenerInstaller::CheckAndShowAudioAds("play", false,
                                                   engine::Bound(&r_, [this](bool shown) {
                                                       // An audio ad counts as an ad for every
                                                       // cool-down.
                                                       if (shown) ResetInterTimeCounter(false);
                                                   }));
}

int RunnerClock::GetObjectCountByLevel(int level) {
    return r_.GameModeController ? r_.GameModeController->GetObjectCountByLevel(level) : 0;
}

float RunnerClock::GetTimeByLevel(int level) {
    return r_.GameModeController ? r_.GameModeController->GetTimeByLevel(level) : 0;
}

void RunnerClock::UpdatePairCount() {
    // Tiles of a kind share their data: counted by data first, so a kind's name is built once
    // per data rather than once per tile; then by name, which two data may share.
    std::vector<const DataTable::ObjectData*> data;
    data.reserve(r_.dragableObjects.size());
    for (auto& tile : r_.dragableObjects)
        if (tile && tile->ObjectData && tile->MiniBoosterType() == MiniBoosterType::Nope)
            data.push_back(tile->ObjectData.get());
    std::sort(data.begin(), data.end());
    std::vector<std::pair<std::string, int>> kinds;
    for (size_t i = 0; i < data.size();) {
        size_t j = i;
        while (j < data.size() && data[j] == data[i]) ++j;
        kinds.emplace_back(data[i]->UniqueID(), static_cast<int>(j - i));
        i = j;
    }
    std::sort(kinds.begin(), kinds.end());
    int sum = 0;
    for (size_t i = 0; i < kinds.size();) {
        int count = 0;
        size_t j = i;
        for (; j < kinds.size() && kinds[j].first == kinds[i].first; ++j) count += kinds[j].second;
        sum += count / 3;
        i = j;
    }
    r_.pairCount = sum;
}

void RunnerClock::UsePreLevelExtraTime() {
    bool flown = false;
    LevelEvents::PreLevelExtraTimeDue().Invoke(flown);
    // No screen to fly it: the time still comes.
    if (!flown && r_.ClockController)
        r_.ClockController->AddTime(GameManager::kPreLevelExtraTimeSeconds);
}

bool RunnerClock::CanShowIntersGame() {
    return r_.intersTimeCounter > FirebaseRemoteConfigMgr::timeBetween2IntersGameplay;
}

bool RunnerClock::BasicCheckCanShowInterWhenMatch() {
    AdCheckMap unused;
    return BasicCheckCanShowInterWhenMatch(unused);
}

bool RunnerClock::BasicCheckCanShowInterWhenMatch(AdCheckMap& map) {
    // Each condition goes into the map before it is tested; the first failing one ends the check.
    const bool online = ForceInternetChecker::HasInternetConnection() ||
                        AdsGameHooks::OfflineCanShowAds(AdsType::Interstitial);
    map["has_internet_or_can_show_offline_ads"] = online;
    if (!online) return false;
    if (!(map["is_ad_available"] = AdsManager::IsInterstitialAvailabie())) return false;
    if (!(map["no_ad_removed"] = !AdsManager::IsAdsRemoved())) return false;
    if (!(map["enough_level_to_show_ad_break"] =
              GameData::GetCurrentLevel() + 1 >= FirebaseRemoteConfigMgr::LevelStartShowAdBreak()))
        return false;
    const bool objects = r_.dragableObjects.size() > 6;
    const bool time = r_.ClockController && r_.ClockController->RemainTime() > 30;
    map["remain_objects_greater_than_6"] = objects;
    map["remain_time_greater_than_30"] = time;
    map["not_disable_touch"] = !r_.disableTouch;
    return objects && time && !r_.disableTouch;
}

::ClockController* RunnerClock::GetClockController() const { return r_.ClockController.get(); }
