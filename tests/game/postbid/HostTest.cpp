// The ads layer's side of the post-bid SDK: the installed host slots, the start-up object and
// the ads manager's use of the auction, over the local mediation service.
#include <gtest/gtest.h>

#include "PostBidFixture.h"
#include "game/ads/AdSDKObject.h"
#include "game/ads/AdsListenerHub.h"
#include "game/ads/AdsManager.h"
#include "game/ads/PostBidSDKListenerInstaller.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/data/GameData.h"
#include "game/core/data/SaveGameManager.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/postbid/core/BannerConfig.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/publisherservices/LocalPublisherServices.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/level/RemoteConfigProbe.h"

namespace postbid_test {
namespace {

using sdk::AdFormat;
using L = PB::PostBidListener;

constexpr double kMediationRevenue = 0.0078125;  // 2^-7
constexpr float kBeats = 0.015625f;              // 2^-6
constexpr float kLoses = 0.00390625f;            // 2^-8

class HostTest : public testing_support::EngineFixture {
protected:
    // Publishes remote values and lets the remote configuration count as fetched.
    void Publish(const std::map<std::string, std::string>& values) {
        auto& remote = sdk::LocalRemoteConfig::Shared();
        for (const auto& [k, v] : values) remote.SetServerValue(k, v);
        bool fetched = false, activated = false;
        remote.Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
        for (int i = 0; i < 30 && !fetched; ++i) Step();
        remote.Activate([&](bool) { activated = true; });
        for (int i = 0; i < 30 && !activated; ++i) Step();
        testing_support::RemoteConfigProbe::Values().isFinish = true;
    }
    // The level runner's start of the ads record, which starts the ad stack.
    void Launch() {
        TrackingManager::instance();
        AdsManager::instance()->RegisterSaveData();
        Step();
        AFramework::SaveGameManager::instance().Load(true, true);
    }
    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    static bool HasRequest(const TestPartner& p, AdType type) { return LastOf(p, type) != nullptr; }
    static const TestPartner::Request* LastOf(const TestPartner& p, AdType type) {
        for (auto it = p.requests.rbegin(); it != p.requests.rend(); ++it)
            if (it->type == type) return &*it;
        return nullptr;
    }
    static sdk::LocalAdMediation& Mediation() { return sdk::LocalAdMediation::Shared(); }
    static std::vector<sdk::AnalyticsRecord> Limited(const std::string& name) {
        std::vector<sdk::AnalyticsRecord> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("limited"))
            if (r.name == name) out.push_back(r);
        return out;
    }
    // Launches with interstitial post-bid on for one listed partner.
    TestPartner* LaunchWithPartner(const std::string& postbid) {
        Mediation().SetRevenue(kMediationRevenue);
        Launch();
        auto* partner = engine::GameObject::Create("pb_bm")->AddComponent<TestPartner>();
        partner->trackingName = "pb_bm_pdb";
        auto* manager = PB::PostBidManager::I();
        EXPECT_NE(manager, nullptr);
        if (manager) manager->SetPartners({partner});
        Publish({{"Postbid", postbid}});
        Step(3);
        return partner;
    }
};

const char* kInterOn =
    R"({"inter":{"enable":true,"use_partners":true,"partners":["BidMachine"]},
        "rv":{"enable":true,"use_partners":true,"partners":["BidMachine"]},
        "ban":{"enable":true,"use_partners":true,"partners":["BidMachine"]}})";

TEST_F(HostTest, TheInstalledGettersAnswerTheDefaultUntilTheFetchAndThenTheRemoteValue) {
    PostBidSDKListenerInstaller::Install();
    PostBidSDKListenerInstaller::Install();  // once per engine
    EXPECT_EQ(L::RemoteConfig::GetStringValue().Count(), 1u);
    EXPECT_EQ(L::RemoteConfig::GetStringValue().Invoke("Postbid", "dflt"), "dflt");
    EXPECT_EQ(L::RemoteConfig::GetLongValue().Invoke("Rate", 7), 7);
    EXPECT_TRUE(L::RemoteConfig::OnInitialized().Empty());
    EXPECT_TRUE(L::Analytics::Adjust::OnTriggerEventAdRevenue().Empty());
    Publish({{"Postbid", "{}"}, {"Rate", "12"}, {"Flag", "true"}});
    EXPECT_EQ(L::RemoteConfig::GetStringValue().Invoke("Postbid", "dflt"), "{}");
    EXPECT_EQ(L::RemoteConfig::GetLongValue().Invoke("Rate", 7), 12);
    EXPECT_TRUE(L::RemoteConfig::GetBooleanValue().Invoke("Flag", false));
    GameData::SetGem(42);
    EXPECT_EQ(L::Analytics::GetInGameCurrencyAmount().Invoke(), 42);
}

TEST_F(HostTest, AttributionRecordsPassNetworksOneToFourteenAndMakeOthersCustom) {
    for (int n : {0, 1, 2, 11, 13, 14, 15, -3}) {
        const int expected = n >= 1 && n <= 14 ? n : 13;
        EXPECT_EQ(PostBidSDKListenerInstaller::AttributionNetwork(n), expected) << n;
    }
    Launch();
    Step(5);
    PB::EventLogger::Init();
    PB::EventLogger::TrackEventDUD360Appsflyer(PB::StringParameters{{"country", "VN"}}, 0.5, "bm",
                                               "USD", static_cast<PB::MediationNetwork>(11));
    PB::EventLogger::TrackEventDUD360Appsflyer(PB::StringParameters{}, 0.5, "bm", "USD",
                                               static_cast<PB::MediationNetwork>(0));
    ASSERT_TRUE(StepUntil([] { return Limited("ad_revenue").size() == 2; }));
    const auto records = Limited("ad_revenue");
    EXPECT_EQ(std::get<int64_t>(records[0].params.at("mediation_network")), 11);
    EXPECT_EQ(std::get<std::string>(records[0].params.at("country")), "VN");
    EXPECT_EQ(std::get<double>(records[0].params.at("revenue")), 0.5);
    EXPECT_EQ(std::get<int64_t>(records[1].params.at("mediation_network")), 13);
}

TEST_F(HostTest, TheSdksParametersReachAnalyticsWithTheirTypes) {
    const PB::Parameters p{{"i", PB::ParamValue(int32_t{3})},
                           {"l", PB::ParamValue(int64_t{1} << 40)},
                           {"f", PB::ParamValue(0.5f)},
                           {"d", PB::ParamValue(0.25)},
                           {"s", PB::ParamValue(std::string("x"))},
                           {"b", PB::ParamValue(true)}};
    const auto a = PostBidSDKListenerInstaller::ToAnalyticsParams(p);
    EXPECT_EQ(std::get<int64_t>(a.at("i")), 3);
    EXPECT_EQ(std::get<int64_t>(a.at("l")), int64_t{1} << 40);
    EXPECT_EQ(std::get<double>(a.at("f")), 0.5);
    EXPECT_EQ(std::get<double>(a.at("d")), 0.25);
    EXPECT_EQ(std::get<std::string>(a.at("s")), "x");
    EXPECT_TRUE(std::get<bool>(a.at("b")));
}

TEST_F(HostTest, PartnerAdEventsReachTheHostsListenerHub) {
    PostBidSDKListenerInstaller::Install();
    std::vector<std::string> seen;
    auto& hub = AdsListenerHub::Get();
    hub.onInterstitialClosed.push_back([&](const std::string& r) { seen.push_back("int:" + r); });
    hub.onRewardedClosed.push_back([&](bool ok, const std::string& r) {
        seen.push_back(std::string(ok ? "rv+:" : "rv-:") + r);
    });
    hub.onBannerLoaded.push_back([&] { seen.push_back("ban"); });
    L::AdsListener::AdInterstitial::OnAdClosed().Invoke("Match");
    L::AdsListener::AdRewarded::OnAdClosed().Invoke(true, "Continue");
    L::AdsListener::AdBanner::OnAdLoaded().Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"int:Match", "rv+:Continue", "ban"}));
}

TEST_F(HostTest, ActionsFromOtherThreadsRunOnTheMainThreadInOrder) {
    PostBidSDKListenerInstaller::Install();
    MainThreadDispatcher::instance();  // made on the main thread, as the ad stack does
    std::vector<int> order;
    std::thread worker([&] {
        L::ThreadSafe::EnqueueAction().Invoke([&] { order.push_back(1); });
        L::ThreadSafe::EnqueueAction().Invoke([&] { order.push_back(2); });
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    Step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(HostTest, SettingsReadyIsRaisedOnceAndOnlyAfterTheFetch) {
    int raised = 0;
    L::RemoteConfig::OnInitialized().Add([&] { ++raised; });
    auto* sdkObject = engine::GameObject::Create("AdSDKObject")->AddComponent<AdSDKObject>();
    sdkObject->StartWaitFirebaseRemoteConfigToInitSdk();
    Step(10);
    EXPECT_EQ(raised, 0);
    testing_support::RemoteConfigProbe::Values().isFinish = true;
    Step(2);
    EXPECT_EQ(raised, 1);
    sdkObject->StartWaitFirebaseRemoteConfigToInitSdk();
    Step(5);
    EXPECT_EQ(raised, 1);
}

TEST_F(HostTest, TheAdStackStartsTheManagerWhichLoadsItsSettingsOnceTheFetchEnds) {
    Launch();
    auto* manager = PB::PostBidManager::I();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(L::RemoteConfig::GetStringValue().Empty());
    EXPECT_FALSE(PB::AdsMonitorListener::IsMediationRewardReady().Empty());
    EXPECT_FALSE(manager->RemoteConfig().HasRecord());
    Publish({{"Postbid", kInterOn}});
    Step(3);
    EXPECT_TRUE(manager->RemoteConfig().IsEnabled(AdType::Interstitial));
    EXPECT_TRUE(PB::EventLogger::IsInitialized());
}

TEST_F(HostTest, EachMediationLoadAsksThePartnersWithItsRevenueAndAFailureWithZero) {
    Mediation().SetFill(AdFormat::Interstitial, false);
    auto* partner = LaunchWithPartner(kInterOn);
    // A retry that fails once the settings have loaded: the partners bid on a floor of 0.
    ASSERT_TRUE(StepUntil([&] { return HasRequest(*partner, AdType::Interstitial); }, 6000));
    EXPECT_EQ(LastOf(*partner, AdType::Interstitial)->bid, 0.0);
    EXPECT_FALSE(PB::PostBidManager::I()->GetAdInfo(AdType::Interstitial));

    Mediation().SetFill(AdFormat::Interstitial, true);
    partner->requests.clear();
    ASSERT_TRUE(StepUntil([&] { return HasRequest(*partner, AdType::Interstitial); }, 6000));
    EXPECT_EQ(LastOf(*partner, AdType::Interstitial)->bid, kMediationRevenue);
}

TEST_F(HostTest, APricedPostBidAdThatBeatsTheMediationIsShownInstead) {
    auto* partner = LaunchWithPartner(kInterOn);
    partner->answer[1] = kBeats;
    PB::PostBidManager::I()->RequestInterstitialAds(kMediationRevenue);
    ASSERT_TRUE(
        StepUntil([] { return sdk::LocalAdMediation::Shared().IsReady(AdFormat::Interstitial); }));
    bool shown = false;
    AdsManager::ShowInterstitial([&](bool s) { shown = s; }, "Match", true, {});
    ASSERT_TRUE(StepUntil([&] { return shown; }));
    EXPECT_EQ(partner->interShows, 1);
    EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 0);
    // The mediation ad it beat is kept as the competing one.
    ASSERT_TRUE(PB::PostBidManager::I()->GetAdInfo(AdType::Interstitial));
    EXPECT_EQ(PB::PostBidManager::I()->GetAdInfo(AdType::Interstitial)->Revenue, kMediationRevenue);
}

TEST_F(HostTest, APostBidAdThatDoesNotBeatTheMediationLeavesTheMediationAdAndItsImpressionNamesIt) {
    auto* partner = LaunchWithPartner(kInterOn);
    partner->answer[1] = kLoses;
    PB::PostBidManager::I()->RequestInterstitialAds(kMediationRevenue);
    ASSERT_TRUE(
        StepUntil([] { return sdk::LocalAdMediation::Shared().IsReady(AdFormat::Interstitial); }));
    bool done = false;
    AdsManager::ShowInterstitial([&](bool) { done = true; }, "Match", true, {});
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(partner->interShows, 0);
    EXPECT_EQ(Mediation().showCount(AdFormat::Interstitial), 1);
    ASSERT_TRUE(StepUntil([] { return !Limited("ad_revenue").empty(); }));
    const auto p = Limited("ad_revenue").back().params;
    EXPECT_EQ(std::get<std::string>(p.at("postbid_ad_network")), "local");
    EXPECT_EQ(std::get<std::string>(p.at("postbid_value")), "0.0078125");
    EXPECT_EQ(std::get<std::string>(p.at("placement")), "Match");
    EXPECT_EQ(std::get<std::string>(p.at("ad_type")), "interstitial");
    EXPECT_EQ(std::get<int64_t>(p.at("mediation_network")), 2);  // the host's mediation
    // Once the mediation ad has closed it competes no more.
    EXPECT_FALSE(PB::PostBidManager::I()->GetAdInfo(AdType::Interstitial));
}

TEST_F(HostTest, APricedRewardedPostBidAdPaysTheRewardThroughItsCallback) {
    auto* partner = LaunchWithPartner(kInterOn);
    partner->answer[0] = kBeats;
    PB::PostBidManager::I()->RequestRewardedAds(kMediationRevenue);
    ASSERT_TRUE(
        StepUntil([] { return sdk::LocalAdMediation::Shared().IsReady(AdFormat::Rewarded); }));
    int calls = 0;
    bool earned = false;
    AdsManager::ShowRewardVideo([&](bool e) { ++calls, earned = e; }, "Continue");
    Step(2);
    EXPECT_EQ(partner->rvShows, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(earned);
    EXPECT_FALSE(AdsManager::IsRewardShowing());
    EXPECT_EQ(Mediation().showCount(AdFormat::Rewarded), 0);
}

TEST_F(HostTest, ABannerWonByAPartnerReplacesTheMediationBanner) {
    auto* partner = LaunchWithPartner(kInterOn);
    partner->answer[2] = kBeats;
    AdsManager::ShowBanner();
    ASSERT_TRUE(StepUntil([&] { return partner->bannerShows == 1; }));
    EXPECT_FALSE(Mediation().IsBannerShowing());
    ASSERT_TRUE(HasRequest(*partner, AdType::Banner));
    EXPECT_EQ(partner->requests.back().type, AdType::Banner);
    EXPECT_EQ(partner->requests.back().bid, kMediationRevenue);
}

TEST_F(HostTest, ABannerAuctionWithoutAWinnerKeepsTheMediationBanner) {
    auto* partner = LaunchWithPartner(kInterOn);
    partner->answer[2] = -1;
    AdsManager::ShowBanner();
    ASSERT_TRUE(StepUntil([&] { return HasRequest(*partner, AdType::Banner); }));
    Step(2);
    EXPECT_TRUE(Mediation().IsBannerShowing());
    EXPECT_EQ(partner->bannerShows, 0);
    EXPECT_GE(partner->bannerHides, 1);
}

// A screen (the shop, the time-up popup) hides the banner while its auction is still out: the
// answer, with a winner or without, brings no banner back over that screen; showing it again
// afterwards still works.
class BannerHiddenDuringAuctionTest : public HostTest {
protected:
    void HideThenAnswer(float price) {
        auto* partner = LaunchWithPartner(kInterOn);
        AdsManager::ShowBanner();
        ASSERT_TRUE(StepUntil([&] { return HasRequest(*partner, AdType::Banner); }));
        AdsManager::HideBanner();
        partner->Answer(AdType::Banner, price);
        Step(2);
        EXPECT_EQ(partner->bannerShows, 0);
        EXPECT_FALSE(Mediation().IsBannerShowing());
        AdsManager::ShowBanner();
        EXPECT_TRUE(Mediation().IsBannerShowing());
    }
};

TEST_F(BannerHiddenDuringAuctionTest, APartnerWinnerStaysHidden) { HideThenAnswer(kBeats); }

TEST_F(BannerHiddenDuringAuctionTest, NoWinnerLeavesTheMediationBannerHidden) {
    HideThenAnswer(-1);
}

TEST_F(HostTest, TheRemoteFetchWritesTheBannerSettingsAndHandsTheDefaultsToPublisherServices) {
    auto& remote = sdk::LocalRemoteConfig::Shared();
    remote.SetServerValue("BannerManualEnable", "true");
    remote.SetServerValue("BannerManualRefreshRate", "30");
    engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigMgr>();
    ASSERT_TRUE(StepUntil([] { return FirebaseRemoteConfigMgr::isFinish; }, 240));
    EXPECT_TRUE(PB::BannerConfig::BannerManualEnable);
    EXPECT_EQ(PB::BannerConfig::BannerManualRefreshRate, 30);
    const auto publisher = sdk::LocalPublisherServices::Shared();
    EXPECT_EQ(publisher->calls(), 1);
    EXPECT_EQ(publisher->defaults(), remote.defaults());
    EXPECT_EQ(publisher->defaults().at("BannerManualRefreshRate"), "15");
    EXPECT_EQ(publisher->defaults().at("BannerManualEnable"), "false");
    EXPECT_EQ(FirebaseRemoteConfigMgr::GetLongValue("BannerManualRefreshRate", 1), 30);
}

TEST_F(HostTest, PublisherServicesRefusingTheDefaultsDoesNotStopTheFetch) {
    sdk::LocalPublisherServices::Shared()->SetFails(true);
    sdk::LocalRemoteConfig::Shared().SetServerValue("BannerManualRefreshRate", "0");
    engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigMgr>();
    ASSERT_TRUE(StepUntil([] { return FirebaseRemoteConfigMgr::isFinish; }, 240));
    EXPECT_TRUE(Logged("publisher services refused the defaults"));
    EXPECT_EQ(PB::BannerConfig::BannerManualRefreshRate, 0);  // the manager raises it when it loads
}

}  // namespace
}  // namespace postbid_test
