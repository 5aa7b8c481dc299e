#include <gtest/gtest.h>

#include "PartnerFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/partners/admob/AdmobAdHandlers.h"
#include "game/postbid/partners/admob/AdmobDynamicFloor.h"
#include "sdk/adpartners/LocalAdMob.h"

namespace {

namespace PB = QvxSDK::PostBidSDK;
using PB::AdType;
using sdk::admob::LocalAdMob;

std::string Formats(const std::string& extra = "", const std::string& inter = "") {
    const std::string f = R"({"enable":true,"use_partners":true,"partners":["Admob"])";
    return R"({"rv":)" + f + "}," + R"("inter":)" + f + inter + "}," + R"("ban":)" + f + "}" +
           extra + "}";
}

class AdmobTest : public postbid_partner_test::PartnerFixture<PB::AdmobDynamicFloor> {
protected:
    void Start(const std::string& postbid) {
        SDK().SetAutoFill(std::nullopt);
        MakeManager(postbid);
        manager->SetAdmobDynamicFloor(partner);
        PB::PostBidListener::RemoteConfig::OnInitialized().Invoke();
        SDK().CompleteInitialization(true);
        Step();
    }
    static LocalAdMob& SDK() { return LocalAdMob::Shared(); }
    std::optional<std::string> LastRusd() const {
        const auto& h = SDK().history();
        if (h.empty()) return std::nullopt;
        auto it = h.back().request.extras.find("rusd");
        return it == h.back().request.extras.end() ? std::nullopt : std::optional(it->second);
    }
    // Shows the held interstitial through to its impression, so the next request loads anew.
    void ShowThrough(const std::shared_ptr<sdk::admob::FullScreenAd>& ad) {
        ASSERT_TRUE(partner->ShowInterstitialAds([](bool) {}, "Match"));
        ad->onImpression();
    }
};

TEST_F(AdmobTest, TheFloorTravelsInCentsPerThousandRoundedAfterNarrowing) {
    struct Case {
        double floor;
        bool modify;
        std::optional<std::string> rusd;  // none: no load at all
    };
    Start(Formats(R"(,"x":0)", R"(,"multiply_value":1.1,"add_value":0.5)"));
    const Case cases[] = {
        {0.0123456, false, "1235"}, {0.0123456, true, "1408"}, {0.000025, false, "2"},
        {0.000035, false, "4"},     {0.0000055, false, "1"},   {0.000005, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        const auto extra =
            PB::AdmobDynamicFloor::FloorExtra(c.floor, c.modify, AdType::Interstitial, false);
        EXPECT_EQ(extra.request, c.rusd.has_value());
        if (c.rusd) {
            EXPECT_EQ(extra.rusd, c.rusd);
        }
    }
    const auto negative = PB::AdmobDynamicFloor::FloorExtra(-1, false, AdType::Interstitial, false);
    EXPECT_TRUE(negative.request);
    EXPECT_FALSE(negative.rusd);
    EXPECT_EQ(PB::AdmobDynamicFloor::FloorExtra(-1, false, AdType::Banner, true).rusd, "0");
    EXPECT_EQ(PB::AdmobDynamicFloor::FloorExtra(0, true, AdType::Interstitial, false).rusd, "0");
}

TEST_F(AdmobTest, ARequestCarriesTheFloorAndAFloorUnderOneCentDestroysTheHeldAdAndLoadsNothing) {
    Start(Formats());
    partner->RequestInterstitialAds(0.0123456, false, "mediation");
    ASSERT_EQ(SDK().pending().size(), 1u);
    EXPECT_EQ(LastRusd(), "1235");
    EXPECT_EQ(Count("postbid_send"), 1);
    auto ad = SDK().ResolveLoad();
    EXPECT_EQ(Count("postbid_response"), 1);
    EXPECT_TRUE(partner->IsInterstitialAvailable());
    partner->RequestInterstitialAds(0.5, false, "mediation");  // ignored while one is held
    EXPECT_EQ(SDK().history().size(), 1u);
    ShowThrough(ad);

    partner->RequestInterstitialAds(0.000005, false, "mediation");
    EXPECT_TRUE(ad->destroyed());
    EXPECT_EQ(SDK().history().size(), 1u);
    EXPECT_EQ(Count("postbid_send"), 1);
    EXPECT_FALSE(partner->IsInterstitialAvailable());

    partner->RequestInterstitialAds(-1, false, "mediation");  // no extra, no send event
    ASSERT_EQ(SDK().history().size(), 2u);
    EXPECT_FALSE(LastRusd());
    EXPECT_EQ(Count("postbid_send"), 1);
    SDK().FailLoad(std::nullopt);
    ASSERT_EQ(Count("postbid_response"), 2);
    EXPECT_EQ(std::get<std::string>(*events.back().params.Find("result")), "fail");
    EXPECT_EQ(std::get<std::string>(*events.back().params.Find("reason")), "");
}

TEST_F(AdmobTest, InterstitialUnitsRotateEveryStepLoadsAndTheIndexSurvivesARestart) {
    const std::string postbid = Formats("", R"(,"rotate_step":2)");
    Start(postbid);
    const auto ids = PB::AdmobDynamicFloor::Setting().AndroidInterstitialIds;
    ASSERT_EQ(ids.size(), 3u);
    std::vector<std::string> units;
    std::vector<int> stored;
    for (int i = 0; i < 7; ++i) {
        partner->RequestInterstitialAds(0.01, false, "mediation");
        if (i == 3) {  // a failed load does not count
            SDK().FailLoad(std::string("no fill"));
            partner->RequestInterstitialAds(0.01, false, "mediation");
        }
        units.push_back(SDK().pending().back().unitId);
        auto ad = SDK().ResolveLoad();
        stored.push_back(engine::PlayerPrefs::GetInt("df_current_int_idx", -1));
        ShowThrough(ad);
    }
    EXPECT_EQ(units,
              (std::vector<std::string>{ids[0], ids[0], ids[1], ids[1], ids[2], ids[2], ids[0]}));
    EXPECT_EQ(stored, (std::vector<int>{-1, 1, 1, 2, 2, 0, 0}));

    // After the sixth load the index is 0 again; move it on once and relaunch.
    partner->RequestInterstitialAds(0.01, false, "mediation");
    ShowThrough(SDK().ResolveLoad());
    ASSERT_EQ(engine::PlayerPrefs::GetInt("df_current_int_idx", -1), 1);
    engine::PlayerPrefs::Save();
    Restart();
    events.clear();
    Start(postbid);
    std::vector<std::string> after;
    for (int i = 0; i < 3; ++i) {
        partner->RequestInterstitialAds(0.01, false, "mediation");
        after.push_back(SDK().pending().back().unitId);
        ShowThrough(SDK().ResolveLoad());
    }
    EXPECT_EQ(after, (std::vector<std::string>{ids[1], ids[1], ids[2]}));  // a fresh count
}

TEST_F(AdmobTest, ARotateStepOfZeroKeepsTheFirstUnitAndNeverWrites) {
    Start(Formats());
    for (int i = 0; i < 3; ++i) {
        partner->RequestInterstitialAds(0.01, false, "mediation");
        EXPECT_EQ(SDK().pending().back().unitId,
                  PB::AdmobDynamicFloor::Setting().AndroidInterstitialIds[0]);
        ShowThrough(SDK().ResolveLoad());
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("df_current_int_idx"));
}

TEST_F(AdmobTest, APaidInterstitialSendsItsRevenueEventsInOrder) {
    Start(Formats());
    std::vector<std::string> route;
    PB::PostBidListener::Analytics::GetCountryCode().Add([] { return std::string("VN"); });
    PB::PostBidListener::Analytics::Appsflyer::OnTriggerEventDUD360().Add(
        [&](const std::string& network, PB::MediationNetwork type, double, const std::string&,
            const PB::StringParameters& p) {
            route.push_back("attribution");
            EXPECT_EQ(network, "AdMobAdapter");
            EXPECT_EQ(type, PB::MediationNetwork::GoogleAdMob);
            EXPECT_EQ(*p.Find("af_quantity"), "1");
            EXPECT_EQ(*p.Find("country"), "VN");
        });
    PB::PostBidListener::Analytics::Adjust::OnTriggerEventAdRevenue().Add(
        [&](const std::string&, double, const std::string& network, const std::string&,
            const std::string&, const std::string&) {
            route.push_back("adjust");
            EXPECT_EQ(network, "pb_admob_DF");
        });
    partner->RequestInterstitialAds(0.01, false, "pb_bm_pdb");
    auto ad = SDK().ResolveLoad();
    ASSERT_TRUE(partner->ShowInterstitialAds([](bool) {}, "Match"));
    events.clear();
    ad->onPaid(sdk::admob::AdValue{12500, "USD", sdk::admob::PrecisionType::Precise});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "ad_revenue_sdk");
    EXPECT_EQ(events[1].name, "ad_revenue_addition_2");
    EXPECT_EQ(events[0].params, events[1].params);
    std::vector<std::string> keys;
    for (const auto& [k, v] : events[0].params) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"mediation_type", "ad_format", "precision", "valuemicros",
                                        "ad_network", "value", "currency", "location"}));
    EXPECT_EQ(std::get<std::string>(*events[0].params.Find("mediation_type")), "pb_admob_DF");
    EXPECT_EQ(std::get<int64_t>(*events[0].params.Find("valuemicros")), 12500);
    EXPECT_EQ(std::get<float>(*events[0].params.Find("value")), 0.0125f);
    EXPECT_EQ(std::get<std::string>(*events[0].params.Find("location")), "Match");
    EXPECT_EQ(events[2].name, "ad_impression");
    EXPECT_EQ(events[3].name, "postbid_shown");
    EXPECT_EQ(std::get<double>(*events[3].params.Find("win_bid_value")),
              static_cast<double>(0.0125f));
    EXPECT_EQ(std::get<std::string>(*events[3].params.Find("bid_from_partner")), "pb_bm_pdb");
    EXPECT_EQ(route, (std::vector<std::string>{"attribution", "adjust"}));
}

TEST_F(AdmobTest, TheAttributionRecordNamesTheCountryOnlyWhenTheHostHasOne) {
    Start(Formats());
    std::string code;
    PB::PostBidListener::Analytics::GetCountryCode().Add([&] { return code; });
    std::vector<bool> hasCountry;
    PB::PostBidListener::Analytics::Appsflyer::OnTriggerEventDUD360().Add(
        [&](const std::string&, PB::MediationNetwork, double, const std::string&,
            const PB::StringParameters& p) { hasCountry.push_back(p.Contains("country")); });
    const sdk::admob::AdValue value{1000, "USD", sdk::admob::PrecisionType::Estimated};
    partner->TrackPaidAdEvents(value, "unit", AdType::Banner, std::nullopt);
    code = "DE";
    partner->TrackPaidAdEvents(value, "unit", AdType::Banner, std::nullopt);
    EXPECT_EQ(hasCountry, (std::vector<bool>{false, true}));
    // A banner's revenue carries no location; without response information the network is empty.
    ASSERT_FALSE(events.empty());
    EXPECT_FALSE(events[0].params.Contains("location"));
    EXPECT_EQ(std::get<std::string>(*events[0].params.Find("ad_network")), "");
}

TEST_F(AdmobTest, TheInterstitialShowAnswersAtItsImpression) {
    Start(Formats());
    std::vector<std::string> closed;
    PB::PostBidListener::AdsListener::AdInterstitial::OnAdClosed().Add(
        [&](const std::string& r) { closed.push_back(r); });
    partner->RequestInterstitialAds(0.01, false, "mediation");
    auto ad = SDK().ResolveLoad();
    std::vector<bool> answers;
    ASSERT_TRUE(partner->ShowInterstitialAds([&](bool s) { answers.push_back(s); }, "Match"));
    EXPECT_TRUE(answers.empty());
    ad->onImpression();
    ad->onImpression();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(closed.size(), 2u);  // the host hears each impression
    EXPECT_EQ(closed[0], "Match");
}

TEST_F(AdmobTest, ARewardedShowAnswersTrueOnlyForAGrantedReward) {
    Start(Formats());
    std::vector<bool> hostClosed;
    PB::PostBidListener::AdsListener::AdRewarded::OnAdClosed().Add(
        [&](bool ok, const std::string&) { hostClosed.push_back(ok); });
    for (bool reward : {true, false}) {
        SCOPED_TRACE(reward);
        hostClosed.clear();
        partner->RequestRewardedAds(0.01, false, "mediation");
        auto ad = SDK().ResolveLoad();
        std::vector<bool> answers;
        ASSERT_TRUE(partner->ShowRewardedAds([&](bool s) { answers.push_back(s); }, "Continue"));
        ad->onImpression();
        EXPECT_TRUE(answers.empty());  // the impression alone answers nothing
        if (reward) ad->GrantReward();
        ad->onClosed();
        ad->onClosed();
        EXPECT_EQ(answers, std::vector<bool>{reward});
        ASSERT_FALSE(hostClosed.empty());
        EXPECT_EQ(hostClosed[0], reward);
    }
}

TEST_F(AdmobTest, BannersAreSizedForTheDeviceAndAFloorUnderOneCentLeavesTheViewAlone) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet);
        Restart();
        if (tablet) {
            engine::Screen::SetSize(2048, 1536);
            engine::Screen::SetDpi(264);
        }
        Start(Formats());
        std::vector<PB::PostBidPartner*> bannerAnswers;
        partner->RequestBannerAds([&](PB::PostBidPartner* p) { bannerAnswers.push_back(p); }, 0.01,
                                  false, "");
        ASSERT_EQ(SDK().banners().size(), 1u);
        const auto view = SDK().banners()[0];
        EXPECT_EQ(view->width, tablet ? 728 : 320);
        EXPECT_EQ(view->height, tablet ? 90 : 50);
        EXPECT_TRUE(view->bottom);
        EXPECT_EQ(view->lastRequest.extras.at("rusd"), "1000");
        view->onLoaded();
        EXPECT_EQ(bannerAnswers, std::vector<PB::PostBidPartner*>{partner});
        EXPECT_TRUE(partner->ShowBannerAds());
        EXPECT_TRUE(view->visible);

        partner->RequestBannerAds([&](PB::PostBidPartner* p) { bannerAnswers.push_back(p); },
                                  0.000005, false, "");
        ASSERT_EQ(bannerAnswers.size(), 2u);
        EXPECT_EQ(bannerAnswers[1], nullptr);
        EXPECT_EQ(view->loads, 1);
        EXPECT_TRUE(view->visible);
        engine::Screen::ResetForTests();
    }
}

TEST_F(AdmobTest, NothingIsRequestedBeforeTheSdkReportsItsInitialisation) {
    SDK().SetAutoFill(std::nullopt);
    MakeManager(Formats());
    manager->SetAdmobDynamicFloor(partner);
    PB::PostBidListener::RemoteConfig::OnInitialized().Invoke();
    EXPECT_TRUE(SDK().mainThreadEvents());
    std::vector<PB::PostBidPartner*> bannerAnswers;
    partner->RequestInterstitialAds(0.01, false, "mediation");
    partner->RequestBannerAds([&](PB::PostBidPartner* p) { bannerAnswers.push_back(p); }, 0.01,
                              false, "");
    EXPECT_TRUE(SDK().history().empty());
    EXPECT_EQ(bannerAnswers, std::vector<PB::PostBidPartner*>{nullptr});
    SDK().CompleteInitialization(false);  // with no status: still not ready
    EXPECT_FALSE(partner->CheckCanUsePostBid(AdType::Interstitial));
    SDK().CompleteInitialization(true);
    EXPECT_TRUE(partner->CheckCanUsePostBid(AdType::Interstitial));
}

TEST_F(AdmobTest, TestModeRegistersTheTestDevicesAndSendsAFloorOfZero) {
    Start(Formats(R"(,"partners_test_mode":["Admob"])"));
    EXPECT_EQ(SDK().testDeviceIds(), PB::AdmobDynamicFloor::Setting().TestDeviceIds);
    partner->RequestInterstitialAds(0.05, false, "mediation");
    EXPECT_EQ(LastRusd(), "0");
}

// Only a partner built with its own id has its prices gated by the format switches: the AdMob
// partner's read as set with every format switched off for it.
TEST_F(AdmobTest, PricesReadAsSetWhateverTheFormatSwitchesSay) {
    Start(R"({"ban":{"enable":true,"use_partners":true,"partners":[]}})");
    ASSERT_FALSE(PB::PostBidPartner::RemoteSettings()->IsAdFormatEnabled(AdType::Banner,
                                                                         PB::Partner::Admob));
    partner->SetCurrentPrice(AdType::Banner, 0.5f);
    partner->SetCurrentPrice(AdType::Rewarded, 0.25f);
    EXPECT_EQ(partner->GetCurrentBanPrice(), 0.5);
    EXPECT_EQ(partner->GetCurrentRvPrice(), 0.25);
    EXPECT_EQ(partner->GetCurrentInterPrice(), 0);
}

}  // namespace
