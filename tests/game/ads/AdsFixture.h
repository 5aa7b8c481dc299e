#pragma once
// A game scene with the tracking manager and the ads manager whose record was loaded from the
// save store (which starts the ad stack over the local mediation service).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/SaveGameManager.h"
#include "game/core/overlays/RestorePanel.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/EngineFixture.h"

namespace ads_test {

class AdsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Launch();
    }

    // What the level runner does at its creation: register the record, load a frame later.
    void Launch() {
        TrackingManager::instance();
        AdsManager::instance()->RegisterSaveData();
        Step();
        AFramework::SaveGameManager::instance().Load(true, true);
        AdsGameHooks::Get().resetInterTimeCounter = [this](bool anim) { resets.push_back(anim); };
    }
    void Relaunch() {
        Restart();
        resets.clear();
        Launch();
    }

    static sdk::LocalAdMediation& Mediation() { return sdk::LocalAdMediation::Shared(); }

    // Steps until the condition holds, at most `frames` frames; whether it came to hold.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    bool AdsLoaded() {
        return StepUntil([] {
            return AdsManager::IsInterstitialAvailabie() && AdsManager::IsRewardAvailable();
        });
    }

    static std::string OverlayText() {
        auto* panel = RestorePanel::instance();
        return panel->IsShowing() && panel->txtRestoreStatus ? panel->txtRestoreStatus->text : "";
    }

    // The "ad_check" events sent so far, parameters as JSON.
    static std::vector<nlohmann::json> AdChecks() { return testing_support::ParamsOf("ad_check"); }

    std::vector<bool> resets;  // ResetInterTimeCounter calls, with their animation flag
};

// A callback that remembers whether, with what and on which thread it was called.
struct Answer {
    int calls = 0;
    bool value = false;
    std::thread::id thread;
    std::function<void(bool)> Fn() {
        return [this](bool v) {
            ++calls;
            value = v;
            thread = std::this_thread::get_id();
        };
    }
};

}  // namespace ads_test
