#pragma once
// A launched game for the offline-ads tests: the start-up services (the main-thread queue and
// remote configuration, fetched with the given "OfflineAds" value), then the game scene with its
// home screen, popups and the home screen's offline-ads button, over the local offline-ad
// network seeded with reward ids.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/web/Network.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/postbid/offlineads/OfflineAdsButton.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"
#include "game/postbid/offlineads/OfflineAdsManager.h"
#include "game/postbid/offlineads/StateOfflineAds.h"
#include "sdk/offlinead/OfflineAdNetwork.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

namespace offlineads_test {

constexpr const char* kPlayGap = R"({"enable":true,"provider":"PlayGap"})";

// Every member has a default initializer, so a launch names only what it changes.
struct Launch {
    std::string remote = kPlayGap;
    std::vector<std::string> unclaimed{}, claimed{};
    int level = 14;
    // Remote configuration is read before the game scene loads (as the loader waits for it).
    bool fetch = true;
    // Frames between the read and the game scene (the loader goes on for a while).
    int framesBeforeScene = 0;
    std::optional<std::string> startUpError{};
};

class OfflineAdsRig : public testing_support::EngineFixture {
protected:
    sdk::LocalOfflineAdNetwork& network() { return sdk::LocalOfflineAdNetwork::Shared(); }

    StateManager* Start(const Launch& launch) {
        Restart();
        GameScenes::Register();
        engine::PlayerPrefs::DeleteAll();
        network().Clear();
        engine::PlayerPrefs::SetInt("level", launch.level);
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
        if (!launch.unclaimed.empty()) network().Add(launch.unclaimed, false);
        if (!launch.claimed.empty()) network().Add(launch.claimed, true);
        if (launch.startUpError) network().FailStartUp(*launch.startUpError);
        sdk::LocalRemoteConfig::Shared().SetServerValue(OfflineAdsRuntimeConfig::RemoteConfigKey,
                                                        launch.remote);
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->AddComponent<MainThreadDispatcher>();
        engine::GameObject::DontDestroyOnLoad(services);
        if (launch.fetch) FetchRemote();
        Step(launch.framesBeforeScene);
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(3);
        StateManager* sm = StateManager::I();
        for (int i = 0; sm && sm->IsBusy() && i < 180; ++i) Step();
        Step(3);  // the network's start-up report
        return sm;
    }

    void FetchRemote() {
        engine::GameObject* config = engine::GameObject::Create("RemoteConfig");
        config->AddComponent<FirebaseRemoteConfigMgr>();
        engine::GameObject::DontDestroyOnLoad(config);
        for (int i = 0; i < 240 && !FirebaseRemoteConfigMgr::isFinish; ++i) Step();
        ASSERT_TRUE(FirebaseRemoteConfigMgr::isFinish);
    }

    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }

    static bool CanShowInterstitial() {
        return OfflineAds::OfflineAdsManager::CanShowAds(AdsType::Interstitial);
    }
};

}  // namespace offlineads_test
