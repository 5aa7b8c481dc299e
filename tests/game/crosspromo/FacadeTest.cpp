#include <fstream>
#include <regex>
#include <sstream>

#include "CrossPromoRig.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "game/ads/CrossPromotionAdManager.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "support/level/RemoteConfigProbe.h"

namespace crosspromo_test {
namespace {

using HostBridge = AFramework::Ads::CrossPromotionAdManager;

class FacadeTest : public CrossPromoRig {
protected:
    std::string StoredOnDisk(const std::string& key) {
        std::ifstream in(engine::Files::InData("settings.json"));
        std::stringstream text;
        text << in.rdbuf();
        const Json j = Json::parse(text.str(), nullptr, false);
        return j.is_object() && j["string"].contains(key) ? j["string"][key].get<std::string>()
                                                          : "";
    }
};

TEST_F(FacadeTest, TheGuidIsMadeOnceStoredAndKeptAcrossRestarts) {
    const std::string guid = CrossPromotionAdManager::GetGuid();
    EXPECT_TRUE(std::regex_match(
        guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << guid;
    EXPECT_EQ(StoredOnDisk(CrossPromotionAdManager::kGuidKey), guid);  // flushed at once
    Restart();
    EXPECT_EQ(CrossPromotionAdManager::GetGuid(), guid);

    engine::PlayerPrefs::SetString(CrossPromotionAdManager::kGuidKey, "");
    engine::PlayerPrefs::Save();
    Restart();
    const std::string fresh = CrossPromotionAdManager::GetGuid();
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_NE(fresh, guid);
    EXPECT_EQ(StoredOnDisk(CrossPromotionAdManager::kGuidKey), fresh);
}

TEST_F(FacadeTest, AMissingRecordIsAnErrorAndAShowWhileNotLoadedDoesNothing) {
    CrossPromotionAdManager::ApplyRewardedConfig(nullptr);
    EXPECT_TRUE(Logged("Missing remote config JSON for Rewarded."));
    const engine::TextAsset empty("empty", "");
    CrossPromotionAdManager::ApplyInterstitialConfig(&empty);
    EXPECT_TRUE(Logged("Missing remote config JSON for Interstitial."));
    CrossPromotionAdManager::ShowRewardedAd(30);
    CrossPromotionAdManager::ShowInterstitialAd(5);
    Step(3);
    EXPECT_TRUE(player().CallsOf("show").empty());
    EXPECT_TRUE(seen.empty());
}

TEST_F(FacadeTest, AnInterstitialShowPassesInterAndTheDelayAsAnInteger) {
    Provide(AdFormat::Interstitial, Record({GameOf("com.q.inter", 1, {"i0"})}));
    CrossPromotionAdManager::TryAutoLoadInterstitial();
    Step(2);  // the player answers "loaded"
    ASSERT_TRUE(CrossPromotionAdManager::IsInterstitialAdAvailable());
    CrossPromotionAdManager::ShowInterstitialAd(5);
    const auto shows = player().CallsOf("show");
    ASSERT_EQ(shows.size(), 1u);
    ASSERT_EQ(shows[0].args.size(), 6u);
    EXPECT_EQ(Text(shows[0], 2), "i0");
    ASSERT_TRUE(std::holds_alternative<int32_t>(shows[0].args[2]));
    EXPECT_EQ(std::get<int32_t>(shows[0].args[2]), 5);
    EXPECT_EQ(Text(shows[0], 6), "inter");
}

// The ads layer's bridge over the SDK, with the player answering as the test says.
class HostBridgeTest : public CrossPromoRig {
protected:
    void SetUp() override {
        CrossPromoRig::SetUp();
        player().SetAutoMode(false);
        HostBridge::Init();
        // G1 never drawn (rate 0), G2 the only candidate.
        Provide(AdFormat::Rewarded,
                Record({GameOf("com.q.g1", 0, {"x0"}), GameOf("com.q.g2", 1, {"c0", "c1", "c2"})}));
        CrossPromotionAdManager::TryAutoLoadRewarded();
        for (const char* id : {"c0", "c1", "c2"}) {
            player().Answer(id, "loaded");
            Step(2);
        }
    }
    void Answer(const std::string& type) {
        player().Answer("c2", type);
        Step(2);
    }
    std::vector<bool> results;
    std::function<void(bool)> Collect() {
        return [this](bool r) { results.push_back(r); };
    }
};

TEST_F(HostBridgeTest, InitSetsTheLabelTheEndCardAndTheThreeProviders) {
    EXPECT_EQ(player().Label(), "Ad by Qorvex");
    EXPECT_EQ(player().EndCardTap(), false);
    HostBridge::SetAnalyticsAppInstanceId("app-instance");
    HostBridge::SetCloudProjectId("tessera-local");
    EXPECT_EQ(CrossPromotionListener::Parameter::GetSourceAuthId()(),
              CrossPromotionAdManager::GetGuid());
    EXPECT_EQ(CrossPromotionListener::Parameter::GetSourceProjectId()(), "tessera-local");
    EXPECT_EQ(CrossPromotionListener::Parameter::GetSourceAnalyticsId()(), "app-instance");
    EXPECT_EQ(player().SourceIds(), (std::vector<std::optional<std::string>>{
                                        "tessera-local", std::nullopt, "app-instance"}));
}

TEST_F(HostBridgeTest, ARewardedVideoPaysOnlyWhenItPlayedToItsEnd) {
    ASSERT_EQ(LoadedIdsRequested(), (std::vector<std::string>{"c0", "c1", "c2"}));
    ASSERT_TRUE(HostBridge::IsRewardedAdAvailable());
    HostBridge::ShowRewarded(Collect());
    const auto shows = player().CallsOf("show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(Text(shows[0], 2), "c2");
    EXPECT_EQ(std::get<int32_t>(shows[0].args[2]), 30);
    EXPECT_EQ(Text(shows[0], 4), "NativeRewardedVideoListener");
    EXPECT_EQ(Text(shows[0], 5), "OnNativeRewardedEvent");
    EXPECT_EQ(Text(shows[0], 6), "reward");
    Answer("show_success");
    Answer("completed");
    EXPECT_TRUE(results.empty());
    Answer("closed");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(HostBridge::completed());

    // Closed without completed: no reward. The flag from an earlier view does not carry over.
    ASSERT_TRUE(HostBridge::IsRewardedAdAvailable());
    HostBridge::ShowRewarded(Collect());
    player().Answer(Text(player().CallsOf("show").back(), 2), "closed");
    Step(2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(HostBridgeTest, NoAdOrAFailedShowCallsBackFalse) {
    HostBridge::ShowInterstitial(Collect());  // nothing loaded for interstitials
    EXPECT_EQ(results, std::vector<bool>{false});
    HostBridge::ShowRewarded(Collect());
    Answer("show_failed");
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    Answer("closed");  // the callback was dropped: nothing more
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(HostBridgeTest, TheRemoteRecordsAreReadAsTextAndHandedInBeforeTheAutoLoads) {
    testing_support::RemoteConfigProbe::Values().crossPromoInterstitial =
        crosspromo_test::Record({GameOf("com.q.inter", 1, {"i0"})});
    testing_support::RemoteConfigProbe::Values()
        .crossPromoRewarded.clear();  // the cached one stays in force
    player().ClearCalls();
    HostBridge::ApplyRemoteConfig();
    EXPECT_TRUE(Logged("Missing remote config JSON for Rewarded."));
    EXPECT_EQ(RemoteConfigLoader::Instance().HeldJson(AdFormat::Interstitial),
              FirebaseRemoteConfigMgr::crossPromoInterstitial);
    EXPECT_EQ(LoadedIdsRequested(), std::vector<std::string>{"i0"});  // rewarded already loaded
}

}  // namespace
}  // namespace crosspromo_test
