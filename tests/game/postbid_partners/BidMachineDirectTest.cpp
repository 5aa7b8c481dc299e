/*
 * Runs the BidMachine partner against the local SDK object, with the test deciding when and how
 * each auction ends. A test starts the partner through the manager, sends a request, takes the
 * pending auction from the shared SDK instance, ends it, and drains the main-thread queue before
 * it checks the stored price, the recorded answers and the analytics events. Results raised by the
 * SDK must be drained first, because the partner acts on them only when the queue runs. Requests
 * carry a price per impression and the SDK gets a price per thousand, so 0.01 becomes a floor of
 * 10.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PartnerFixture.h"
#include "game/postbid/partners/bidmachine/BidMachineAdHandlers.h"
#include "game/postbid/partners/bidmachine/BidMachineDirect.h"
#include "sdk/adpartners/LocalBidMachine.h"

namespace {

namespace PB = QvxSDK::PostBidSDK;
namespace bm = sdk::bidmachine;
using PB::AdType;

// Builds the post-bid settings as JSON. The extra text lands at the top level just before the last
// brace, so it has to begin with a comma. Passing false for banner leaves that format enabled but
// with an empty partner list.
std::string Record(bool guard, const std::string& extra = "", bool banner = true) {
    // Left without its closing brace so that the rewarded record can append its multiplier and
    // addend; each use has to close it. The string for the empty list below is already closed.
    const std::string on = R"({"enable":true,"use_partners":true,"partners":["BidMachine"])";
    const std::string off = R"({"enable":true,"use_partners":true,"partners":[]})";
    return R"({"rv":)" + on + R"(,"multiply_value":1.5,"add_value":2},"inter":)" + on +
           R"(},"ban":)" + (banner ? on + "}" : off) +
           R"(,"additional_settings":{"bid_machine_prevent_zero_bid":)" +
           (guard ? "true" : "false") + "}" + extra + "}";
}

class BidMachineTest : public postbid_partner_test::PartnerFixture<PB::BidMachineDirect> {
protected:
    // Brings the partner up to the point where it can take requests. The partner has to be
    // registered before the settings event is invoked. An ASSERT that fails in here ends only this
    // helper, not the test that called it.
    void Start(const std::string& postbid) {
        // With no automatic answer an auction stays pending, which lets a test look at the request
        // and the state before any result.
        SDK().SetAutoAnswer(std::nullopt);
        MakeManager(postbid);
        manager->SetPartners({partner});
        PB::PostBidListener::RemoteConfig::OnInitialized().Invoke();
        Step(3);
        ASSERT_TRUE(SDK().IsInitialized());
        RecordAnswers();
        // Start-up may send events of its own; dropping them lets the tests index from events[0].
        events.clear();
    }
    static bm::LocalBidMachine& SDK() { return bm::LocalBidMachine::Shared(); }
    // A won auction of the format, answered and drained, ready to show.
    std::shared_ptr<bm::FullScreenAd> Won(AdType type, double cpm = 20) {
        // Any type other than Rewarded takes the interstitial path, so this helper is not meant
        // for banners. The bid of 0.01 gives a floor of 10, which the default result of 20 beats.
        if (type == AdType::Rewarded)
            partner->RequestRewardedAds(0.01, false, "mediation");
        else
            partner->RequestInterstitialAds(0.01, false, "mediation");
        auto a = SDK().TakeAuction();
        // A null result means the request never reached the SDK; callers assert on the pointer
        // before they use it.
        if (!a) return nullptr;
        bm::AuctionResult r;
        r.price = cpm;
        r.bidId = "bid-1";
        r.creativeId = "cr-1";
        r.demandSource = "dsp";
        bm::LocalBidMachine::Succeed(*a, r);
        Drain();
        return a->ad;
    }
};

TEST_F(BidMachineTest, TheZeroBidGuardAnswersAtOnceAndAnAdmittedRequestCarriesItsFloor) {
    Start(Record(true));
    // With the guard on, a bid of 0 is refused inside the call: the answer is recorded without a
    // drain, the price becomes -1, and neither an auction nor a send event is produced.
    partner->RequestInterstitialAds(0, false, "mediation");
    EXPECT_EQ(answers, std::vector<std::string>{"int"});  // before the call returned
    EXPECT_EQ(partner->GetCurrentInterPrice(), -1);
    EXPECT_TRUE(SDK().history().empty());
    EXPECT_TRUE(events.empty());

    Restart();
    events.clear();
    answers.clear();
    Start(Record(false));
    struct Case {
        AdType type;
        double bid;
        bool modify;
        double floor;
        int timeOut;
        const char* format;
    };
    // The floor is the bid times 1000, and the modify flag then applies the multiplier and addend
    // of the rewarded record: 0.01 * 1000 * 1.5 + 2 = 17. The expected values are written as the
    // same arithmetic because they are compared exactly, without a tolerance.
    const Case cases[] = {
        {AdType::Rewarded, 0.0123456, false, 0.0123456 * 1000, 10000, "rv"},
        {AdType::Rewarded, 0.01, true, 0.01 * 1000 * 1.5 + 2, 10000, "rv"},
        {AdType::Interstitial, 0.0123456, false, 0.0123456 * 1000, 5000, "int"},
        {AdType::Interstitial, 0, false, 0, 5000, "int"},  // sent with the guard off
        {AdType::Banner, 0.002, false, 2, 5000, "ban"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + std::to_string(c.bid));
        events.clear();
        if (c.type == AdType::Rewarded)
            partner->RequestRewardedAds(c.bid, c.modify, "mediation");
        else if (c.type == AdType::Interstitial)
            partner->RequestInterstitialAds(c.bid, c.modify, "mediation");
        else
            partner->RequestBannerAds(nullptr, c.bid, c.modify, "pb_x");
        // Taking the auction in each round keeps the next round from seeing this one, as all cases
        // share one partner and no auction is ever answered.
        const auto a = SDK().TakeAuction();
        ASSERT_TRUE(a);
        ASSERT_EQ(a->request->priceFloors.size(), 1u);
        EXPECT_EQ(a->request->priceFloors[0].second, c.floor);
        EXPECT_EQ(a->request->loadingTimeOutMs, c.timeOut);
        EXPECT_EQ(a->request->customParams,
                  (std::map<std::string, std::string>{{"mediation_mode", "pdb_is"}}));
        ASSERT_EQ(Names(), std::vector<std::string>{"postbid_send"});
        EXPECT_EQ(std::get<std::string>(*events[0].params.Find("format")), c.format);
        // The banner case passes a different source name to prove that the event carries the
        // caller's argument and not a fixed text.
        EXPECT_EQ(std::get<std::string>(*events[0].params.Find("bid_from_partner")),
                  c.type == AdType::Banner ? "pb_x" : "mediation");
        if (c.type == AdType::Banner) {
            EXPECT_EQ(a->request->width, 320);
            EXPECT_EQ(a->request->height, 50);
        }
    }
    EXPECT_TRUE(answers.empty());  // sent requests wait for their auction
}

TEST_F(BidMachineTest, AuctionAnswersFromAWorkerThreadWaitForTheMainThreadQueue) {
    Start(Record(false));
    partner->RequestInterstitialAds(0.01, false, "mediation");
    auto a = SDK().TakeAuction();
    ASSERT_TRUE(a);
    events.clear();
    bm::AuctionResult r;
    r.price = 20;
    // The thread is joined before the checks, so the unchanged price and empty lists below show
    // that the result is waiting in the queue, not that the worker is still running.
    std::thread([&] { bm::LocalBidMachine::Succeed(*a, r, false); }).join();
    EXPECT_EQ(partner->GetCurrentInterPrice(), 0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Queued(), 1u);
    Drain();
    // This is 20 / 1000 held as a float and widened to double, which is why it is not exactly
    // 0.02.
    EXPECT_EQ(partner->GetCurrentInterPrice(), 0.019999999552965164);
    EXPECT_EQ(answers, std::vector<std::string>{"int"});
    const auto* response = Last("postbid_response");
    ASSERT_TRUE(response);
    EXPECT_EQ(std::get<std::string>(*response->params.Find("result")), "success");
    EXPECT_EQ(std::get<std::string>(*response->params.Find("reason")), "");

    struct Case {
        bool expire;
        bool responds;
    };
    // A failure and an expiry both set the price to -1 and answer the request, but only the
    // failure sends a response event.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.expire);
        events.clear();
        answers.clear();
        partner->RequestRewardedAds(0.01, false, "mediation");
        auto b = SDK().TakeAuction();
        ASSERT_TRUE(b);
        std::thread([&] {
            if (c.expire)
                bm::LocalBidMachine::Expire(*b);
            else
                bm::LocalBidMachine::Fail(*b);
        }).join();
        EXPECT_TRUE(answers.empty());
        Drain();
        EXPECT_EQ(partner->GetCurrentRvPrice(), -1);
        EXPECT_EQ(answers, std::vector<std::string>{"rv"});
        const auto* fail = Last("postbid_response");
        // The pointer has to be null in the expiry case, so the inner checks run for the failure
        // alone.
        ASSERT_EQ(fail != nullptr, c.responds);
        if (fail) {
            EXPECT_EQ(std::get<std::string>(*fail->params.Find("result")), "fail");
            EXPECT_EQ(std::get<double>(*fail->params.Find("bid_response")), 0.0);
        }
    }

    // An answer to a request that a newer one replaced changes nothing.
    partner->RequestInterstitialAds(0.01, false, "mediation");
    auto old = SDK().TakeAuction();
    partner->RequestInterstitialAds(0.02, false, "mediation");
    answers.clear();
    bm::LocalBidMachine::Succeed(*old, r);
    Drain();
    EXPECT_TRUE(answers.empty());
    // The first interstitial of this test had left about 0.02 here. Reading 0 shows that the newer
    // request reset the price and that the late result of 20 did not bring it back.
    EXPECT_EQ(partner->GetCurrentInterPrice(), 0);
    EXPECT_TRUE(old->ad->destroyed());
}

TEST_F(BidMachineTest, TestModeMakesUpABidAboveTheMediationPrice) {
    Start(Record(false, R"(,"partners_test_mode":["BidMachine"])"));
    EXPECT_TRUE(SDK().testMode());
    partner->RequestInterstitialAds(0.01, false, "mediation");
    auto a = SDK().TakeAuction();
    ASSERT_TRUE(a);
    // In test mode the floor is dropped to 0 even though the request asked with 0.01.
    EXPECT_EQ(a->request->priceFloors[0].second, 0);
    bm::LocalBidMachine::Succeed(*a, bm::AuctionResult{500, {}, {}, {}, {}});
    Drain();
    // The result of 500 would be 0.5 per impression, yet the price lands 2 to 5 percent above the
    // requested 0.01. A range is checked because the exact value is not fixed.
    EXPECT_GE(partner->GetCurrentInterPrice(), 0.0102);
    EXPECT_LE(partner->GetCurrentInterPrice(), 0.0105);

    // The banner asks with a bid of 0 and still gets a price in the same range, so a zero bid does
    // not make the invented price zero.
    partner->RequestBannerAds(nullptr, 0, false, "mediation");
    auto b = SDK().TakeAuction();
    ASSERT_TRUE(b);
    bm::LocalBidMachine::Succeed(*b, bm::AuctionResult{500, {}, {}, {}, {}}, false);
    Drain();
    EXPECT_GE(partner->GetCurrentBanPrice(), 0.0102);
    EXPECT_LE(partner->GetCurrentBanPrice(), 0.0105);
    EXPECT_TRUE(Logged("PDB - Ban - fake price "));
}

TEST_F(BidMachineTest, ABannerAnswersWhenItsViewLoadsAndShowsOnlyWhenAsked) {
    Start(Record(false));
    partner->RequestBannerAds(nullptr, 0.01, false, "mediation");
    auto a = SDK().TakeAuction();
    ASSERT_TRUE(a);
    // Until an auction has been won there is no view to act on, and both calls report that with
    // false.
    EXPECT_FALSE(partner->HideBannerAds());
    EXPECT_FALSE(partner->ShowBannerAds());
    bm::LocalBidMachine::Succeed(*a, bm::AuctionResult{20, {}, {}, {}, {}}, false);
    Drain();
    EXPECT_EQ(partner->GetCurrentBanPrice(), 0.019999999552965164);
    EXPECT_TRUE(answers.empty());  // the auction alone does not answer
    // A banner needs two steps: the auction result stores the price, and the load of the view then
    // answers the request. Showing is a third step, left to the caller.
    a->banner->RaiseLoaded();
    Drain();
    EXPECT_EQ(answers, std::vector<std::string>{"ban"});
    EXPECT_FALSE(a->banner->visible());  // the load alone does not show it
    EXPECT_TRUE(partner->ShowBannerAds());
    EXPECT_TRUE(a->banner->visible());
    EXPECT_EQ(a->banner->vertical(), bm::VerticalPosition::Bottom);
    EXPECT_EQ(a->banner->horizontal(), bm::HorizontalPosition::Center);
    EXPECT_EQ(a->banner->width(), 320);

    // A second request replaces the view on screen.
    partner->RequestBannerAds(nullptr, 0.01, false, "mediation");
    // The old view is gone as soon as the request returns, with no drain in between. The auction
    // object still holds the banner, so it can be inspected here.
    EXPECT_TRUE(a->banner->destroyed());

    // Banner post-bid off for this partner: its price reads -1 whatever is stored.
    Restart();
    Start(Record(false, "", false));
    partner->SetCurrentPrice(AdType::Banner, 0.5f);
    EXPECT_EQ(partner->GetCurrentBanPrice(), -1);
}

TEST_F(BidMachineTest, AnImpressionSendsTheRevenueEventsWithTheGemBalance) {
    Start(Record(false));
    PB::PostBidListener::Analytics::GetInGameCurrencyAmount().Add([] { return 345; });
    std::string code;
    // Captured by reference so that the value set later in the test is seen by the next
    // impression. While it is empty, the country parameter is left out altogether.
    PB::PostBidListener::Analytics::GetCountryCode().Add([&] { return code; });
    std::vector<std::string> route;
    std::vector<bool> hasCountry;
    PB::PostBidListener::Analytics::Appsflyer::OnTriggerEventDUD360().Add(
        [&](const std::string& network, PB::MediationNetwork type, double revenue,
            const std::string&, const PB::StringParameters& p) {
            route.push_back("attribution");
            EXPECT_EQ(network, "bm_pdb");
            EXPECT_EQ(static_cast<int>(type), 13);
            // The exact comparison holds because the revenue is 20 / 1000 in double precision; the
            // float price read from the partner would not equal 0.02.
            EXPECT_EQ(revenue, 0.02);
            EXPECT_EQ(*p.Find("af_quantity"), "1");
            hasCountry.push_back(p.Contains("country"));
        });
    PB::PostBidListener::Analytics::Adjust::OnTriggerEventAdRevenue().Add(
        [&](const std::string&, double, const std::string& network, const std::string&,
            const std::string&, const std::string&) {
            route.push_back("adjust");
            EXPECT_EQ(network, "pb_bm_pdb");
        });
    auto ad = Won(AdType::Interstitial);
    ASSERT_TRUE(ad);
    // The show has to come before the impression, since the placement given here is what the
    // revenue event reports as its location.
    ASSERT_TRUE(partner->ShowInterstitialAds([](bool) {}, "Match"));
    events.clear();
    ad->RaiseImpression();
    EXPECT_TRUE(events.empty());
    Drain();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0].name, "ad_revenue_sdk");
    EXPECT_EQ(events[1].name, "ad_revenue_addition_2");
    std::vector<std::string> keys;
    for (const auto& [k, v] : events[0].params) keys.push_back(k);
    // The order of the keys is checked as well as their presence, so moving a parameter in the
    // event breaks this test.
    EXPECT_EQ(keys, (std::vector<std::string>{"mediation_type", "ad_format", "bid_id", "c_id",
                                              "creative_id", "ad_network", "value", "currency",
                                              "param_coin", "location"}));
    EXPECT_EQ(std::get<int32_t>(*events[0].params.Find("param_coin")), 345);
    EXPECT_EQ(std::get<std::string>(*events[0].params.Find("c_id")), "");
    EXPECT_EQ(std::get<std::string>(*events[0].params.Find("location")), "Match");
    EXPECT_EQ(events[2].name, "ad_impression");
    EXPECT_EQ(events.back().name, "ad_start");
    code = "VN";
    // A second impression of the same ad is reported again in full, which is why the route holds
    // both destinations twice.
    ad->RaiseImpression();
    Drain();
    EXPECT_EQ(route, (std::vector<std::string>{"attribution", "adjust", "attribution", "adjust"}));
    EXPECT_EQ(hasCountry, (std::vector<bool>{false, true}));
}

TEST_F(BidMachineTest, EachShowIsAnsweredOnceAndARewardedCloseWithoutARewardIsFalse) {
    Start(Record(false));
    std::vector<std::string> host;
    PB::PostBidListener::AdsListener::AdRewarded::OnAdClosed().Add(
        [&](bool ok, const std::string& r) { host.push_back(r + (ok ? ":true" : ":false")); });
    PB::PostBidListener::AdsListener::AdInterstitial::OnAdClosed().Add(
        [&](const std::string& r) { host.push_back(r); });
    struct Case {
        AdType type;
        bool reward;
        std::vector<bool> answers;
        std::vector<std::string> host;
    };
    // Both closes of an interstitial reach the host listener, while the show callback runs once. A
    // rewarded close tells the host once when the reward was earned, and not at all when it was
    // not.
    const Case cases[] = {
        {AdType::Rewarded, true, {true}, {"Continue:true"}},
        {AdType::Rewarded, false, {false}, {}},
        {AdType::Interstitial, false, {true}, {"Continue", "Continue"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.reward);
        host.clear();
        events.clear();
        auto ad = Won(c.type);
        ASSERT_TRUE(ad);
        std::vector<bool> got;
        auto cb = [&](bool ok) { got.push_back(ok); };
        const bool shown = c.type == AdType::Rewarded
                               ? partner->ShowRewardedAds(cb, "Continue")
                               : partner->ShowInterstitialAds(cb, "Continue");
        ASSERT_TRUE(shown);
        ad->RaiseShown();
        ad->RaiseImpression();
        if (c.reward) ad->RaiseRewarded();
        ad->RaiseClosed();
        ad->RaiseClosed();  // a second close answers nothing more
        // Still empty because the raised callbacks are only queued; the drain then runs them in
        // one go.
        EXPECT_TRUE(got.empty());
        Drain();
        EXPECT_EQ(got, c.answers);
        EXPECT_EQ(host, c.host);
        EXPECT_TRUE(Last("postbid_shown"));
        // The second half of the condition limits this to rewarded ads: after its show the ad is
        // used up and a new request is needed.
        EXPECT_FALSE(partner->IsRewardedAdsAvailable() && c.type == AdType::Rewarded);
    }

    // A show without a ready ad answers false at once.
    std::vector<bool> got;
    EXPECT_FALSE(partner->ShowRewardedAds([&](bool ok) { got.push_back(ok); }, "Shop"));
    EXPECT_EQ(got, std::vector<bool>{false});
    // The placement is recorded even though the show was refused.
    EXPECT_EQ(partner->GetAdPlacement(AdType::Rewarded), "Shop");
}

}  // namespace
