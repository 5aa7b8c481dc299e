/*
 * Runs the Knorex partner against the shared local header-bidding client, with the tests raising
 * the client's events by hand. A request sets up the ad unit and fetches demand, the auction
 * result is matched to a handler by its ad unit id and priced, and load, display, reward and close
 * events follow. Events may be raised on any thread, but the partner handles them only when the
 * main-thread queue is drained. Most tests need the client's initialized event first, because a
 * request made before it is refused. The last test covers the text helpers used for bid data and
 * needs no partner.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PartnerFixture.h"
#include "game/postbid/partners/knorex/KnorexPrebid.h"
#include "game/postbid/partners/knorex/KnorexPrebidAdHandlers.h"
#include "game/postbid/partners/knorex/KnorexPrebidUtilities.h"
#include "sdk/adpartners/LocalHeaderBidding.h"

namespace {

namespace PB = QvxSDK::PostBidSDK;
namespace hb = sdk::headerbidding;
using PB::AdType;

// The three formats share one closed record. The extra text is placed at the top level and has to
// begin with a comma; without it the JSON has no additional settings at all, which is a case of
// its own for the A/B flag.
std::string Record(const std::string& extra = "") {
    const std::string on = R"({"enable":true,"use_partners":true,"partners":["Knorex"]})";
    return R"({"rv":)" + on + R"(,"inter":)" + on + R"(,"ban":)" + on + extra + "}";
}

class KnorexTest : public postbid_partner_test::PartnerFixture<PB::KnorexPrebid> {
protected:
    // Passing false for started stops after the start-up calls were made and before the client
    // reports back, so a test can look at the state in between and raise the event itself.
    void Start(const std::string& postbid, bool started = true) {
        Client().SetAutoAnswer(std::nullopt);
        MakeManager(postbid);
        manager->SetPartners({partner});
        PB::PostBidListener::RemoteConfig::OnInitialized().Invoke();
        Step(3);
        RecordAnswers();
        if (started) {
            // The event only queues work; the partner counts as initialized once the drain has run
            // it.
            Client().initialized.Raise();
            Drain();
        }
        events.clear();
    }
    static hb::LocalHeaderBidding& Client() { return hb::LocalHeaderBidding::Shared(); }
    static const PB::KnorexPrebidSetting& S() { return PB::KnorexPrebid::Setting(); }
    // A won rewarded or interstitial ad, loaded and ready.
    void Win(AdType type) {
        const bool rv = type == AdType::Rewarded;
        if (rv)
            partner->RequestRewardedAds(0.002, false, "mediation");
        else
            partner->RequestInterstitialAds(0.002, false, "mediation");
        Client().requestSucceeded.Raise(
            rv ? S().AndroidRewardedAdUnitId : S().AndroidInterstitialAdUnitId,
            hb::AuctionResult{0.01});
        // The first argument picks the format, true for the interstitial. Readiness is set before
        // the drain so that the ad can be shown as soon as this helper returns.
        Client().SetReady(!rv, true);
        (rv ? Client().rvEvents : Client().interEvents).loaded.Raise();
        Drain();
    }
};

TEST_F(KnorexTest, StartUpChoosesTheServerHostAndPassesTheAbFlagOnlyFromMinusOne) {
    struct Case {
        std::string extra;
        std::string host;
        std::vector<int> flags;
        bool testDevice;
    };
    // Test mode alone does not pick the test host; the live-host setting has to be false as well.
    // The flag reaches the client from -1 upwards: 3 is passed, and so is the -1 used when there
    // are no additional settings, but not the default of -2.
    const Case cases[] = {
        {R"(,"partners_test_mode":["Knorex"],"additional_settings":{"knorex_use_live_server_host":false})",
         S().TestServerHost,
         {},
         true},
        {R"(,"partners_test_mode":["Knorex"],"additional_settings":{"knorex_use_live_server_host":true,"knorex_ab_test":3})",
         S().ServerHost,
         {3},
         true},
        {"", S().ServerHost, {-1}, false},  // no additional settings: -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        // Each case needs a fresh partner and client, since the call counts and host lists below
        // are exact.
        Restart();
        answers.clear();
        Start(Record(c.extra), false);
        EXPECT_EQ(Client().hosts(), std::vector<std::string>{c.host});
        EXPECT_EQ(Client().accountId(), S().AndroidAccountId);
        EXPECT_EQ(Client().abFlags(), c.flags);
        EXPECT_EQ(Client().initializeCalls(), 1);
        EXPECT_TRUE(partner->initializing());

        // Not started yet: every request answers -1 at once.
        partner->RequestInterstitialAds(0.01, false, "mediation");
        EXPECT_EQ(answers, std::vector<std::string>{"int"});
        EXPECT_EQ(partner->GetCurrentInterPrice(), -1);
        // The refusal happens before the ad unit is touched, so nothing has been created in the
        // client.
        EXPECT_FALSE(Client().interstitial().created);

        std::thread([] { Client().initialized.Raise(); }).join();
        EXPECT_FALSE(partner->initialized());  // not before the main thread runs it
        Drain();
        EXPECT_TRUE(partner->initialized());
        EXPECT_FALSE(partner->initializing());
        // The host is set twice, once before the client starts and again when it reports that it
        // has started, with the same value both times.
        EXPECT_EQ(Client().hosts(), (std::vector<std::string>{c.host, c.host}));
        EXPECT_EQ(Client().rendererCalls(), (std::vector<std::string>{"fan", "init_renderers"}));
        EXPECT_EQ(Client().testDevices().size(), c.testDevice ? 1u : 0u);
        if (c.testDevice) {
            EXPECT_EQ(Client().testDevices()[0].size(), 36u);
        }
    }
    EXPECT_EQ(S().TestServerHost.rfind("/openrtb2/auction"),
              S().TestServerHost.size() - std::string("/openrtb2/auction").size());

    // Additional settings without the flag: its default -2 is not passed.
    Restart();
    // A block of additional settings that lacks the flag is not the same as no block: the first
    // gives -2, the second -1.
    Start(Record(R"(,"additional_settings":{"keep_last_win_bid":true})"), false);
    EXPECT_TRUE(Client().abFlags().empty());
    // A second settings load after the start-up subscribes nothing twice.
    Client().initialized.Raise();
    Drain();
    PB::PostBidListener::RemoteConfig::OnInitialized().Invoke();
    Step(3);
    // One subscriber on each event means that a single raise is handled once; a second
    // subscription would double the answers and the close calls.
    EXPECT_EQ(Client().initialized.Count(), 1u);
    EXPECT_EQ(Client().interEvents.closed.Count(), 1u);
}

TEST_F(KnorexTest, AnAuctionAnswerIsPricedAgainstTheFloorAndRoutedByTheExactAdUnit) {
    struct Case {
        std::string extra;
        double result;
        double price;
    };
    // The price is the result stored as a float, so 0.0025 reads back slightly lower. A result has
    // to be above the floor to win. In test mode the result is ignored: 0.0001 is far below the
    // floor and the price is still 0.0024, which is 1.2 times the bid.
    const Case cases[] = {
        {"", 0.0025, 0.0024999999441206455},
        {"", 0.002, -1},  // equal to the floor loses
        {R"(,"partners_test_mode":["Knorex"])", 0.0001, 0.0024000001139938831},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Restart();
        answers.clear();
        Start(Record(c.extra));
        partner->RequestInterstitialAds(0.002, false, "mediation");
        EXPECT_EQ(partner->GetCurrentInterPrice(), 0);
        const auto& extras = Client().interstitial().extras;
        // The floor is sent per thousand impressions, 0.002 * 1000, while the auction result is
        // compared per impression.
        EXPECT_EQ(std::get<double>(extras.at("bidfloor")), 2.0);
        EXPECT_EQ(std::get<std::string>(extras.at("bidfloorcur")), "USD");
        EXPECT_EQ(Client().interstitial().demandFetches, 1);
        EXPECT_EQ(Client().rendererCalls().back(), "prepare");

        // Another unit's id, or this one's in other letters, reaches no handler.
        std::string upper = S().AndroidInterstitialAdUnitId;
        for (auto& ch : upper) ch = static_cast<char>(std::toupper(ch));
        // A comparison that ignored case would record a second "int" below, and one that accepted
        // a longer id would record "rv"; the single answer rules out both.
        Client().requestSucceeded.Raise(upper, hb::AuctionResult{c.result});
        Client().requestSucceeded.Raise(S().AndroidRewardedAdUnitId + "x",
                                        hb::AuctionResult{c.result});
        std::thread([&] {
            Client().requestSucceeded.Raise(S().AndroidInterstitialAdUnitId,
                                            hb::AuctionResult{c.result});
        }).join();
        EXPECT_TRUE(answers.empty());
        Drain();
        EXPECT_EQ(answers, std::vector<std::string>{"int"});
        EXPECT_EQ(partner->GetCurrentInterPrice(), c.price);
        // The ad is fetched even when the result lost against the floor and the price is -1.
        EXPECT_EQ(Client().interstitial().adFetches, 1);  // whatever the price
    }
    // A failure, and a load failure after a priced answer, each answer -1.
    answers.clear();
    // The partner is still the one from the last case, with test mode on, so a failed request gets
    // no invented price. Each of the two failures records an answer of its own.
    partner->RequestRewardedAds(0.002, false, "mediation");
    Client().requestFailed.Raise(S().AndroidRewardedAdUnitId, "no bid");
    Client().rvEvents.loadFailed.Raise("gone");
    Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"rv", "rv"}));
    EXPECT_EQ(partner->GetCurrentRvPrice(), -1);
    EXPECT_TRUE(events.empty());  // no post-bid auction events from this partner
}

TEST_F(KnorexTest, ARewardedCloseWaitsTwoSecondsForTheReward) {
    Start(Record());
    std::vector<std::string> host;
    PB::PostBidListener::AdsListener::AdRewarded::OnAdClosed().Add(
        [&](bool ok, const std::string& r) { host.push_back(r + (ok ? ":true" : ":false")); });
    struct Case {
        double rewardAfter;  // seconds after the close; < 0: none
        std::vector<bool> answers;
    };
    // A reward one second after the close still counts. With none, or with one after 2.5 seconds,
    // the show has already been answered with false.
    const Case cases[] = {{1.0, {true}}, {-1, {false}}, {2.5, {false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewardAfter);
        host.clear();
        // Start ran once for the whole test, so the cases share a partner and state left by one
        // show meets the next.
        Win(AdType::Rewarded);
        std::vector<bool> got;
        ASSERT_TRUE(partner->ShowRewardedAds([&](bool ok) { got.push_back(ok); }, "Continue"));
        auto* rv = static_cast<PB::KnorexPrebidRewardedAdHandler*>(
            partner->GetAdHandler(AdType::Rewarded));
        EXPECT_FALSE(rv->haveRewarded);  // a late reward of the show before is cleared
        Client().rvEvents.closed.Raise();
        Drain();
        // With no reward the test waits three seconds, well past the two-second limit.
        const double wait = c.rewardAfter < 0 ? 3.0 : c.rewardAfter;
        StepSeconds(wait);
        if (c.rewardAfter >= 0) {
            Client().rvEvents.reward.Raise(hb::AdInfo{}, hb::Reward{"coin", 1});
            Drain();
            // The reward sets a flag when it is drained; the extra steps give the waiting close
            // time to notice it.
            Step(2);
        }
        EXPECT_EQ(got, c.answers);
        // The host hears of an unrewarded close too, with false, and never more than once per
        // show.
        ASSERT_EQ(host.size(), 1u);
        EXPECT_EQ(host[0], c.answers[0] ? "Continue:true" : "Continue:false");
        if (c.rewardAfter > 2) {
            EXPECT_TRUE(rv->haveRewarded);  // only the flag, for the next show to clear
        }
    }
}

TEST_F(KnorexTest, ADisplayedAdSendsItsRevenueWithTheWinningBids) {
    Start(Record());
    PB::PostBidListener::Analytics::GetInGameCurrencyAmount().Add([] { return 77; });
    std::vector<std::string> route;
    PB::PostBidListener::Analytics::Appsflyer::OnTriggerEventDUD360().Add(
        [&](const std::string& network, PB::MediationNetwork type, double revenue,
            const std::string&, const PB::StringParameters& p) {
            route.push_back("attribution");
            EXPECT_EQ(network, "knx_prebid");
            EXPECT_EQ(static_cast<int>(type), 13);
            // The revenue is the price in the displayed ad's info, not the 0.01 that the auction
            // returned.
            EXPECT_EQ(revenue, 0.004);
            EXPECT_FALSE(p.Contains("country"));
        });
    PB::PostBidListener::Analytics::Adjust::OnTriggerEventAdRevenue().Add(
        [&](const std::string&, double, const std::string& source, const std::string& format,
            const std::string&,
            const std::string&) { route.push_back("adjust:" + source + ":" + format); });
    hb::AdInfo info;
    info.bidId = "b";
    info.demandSource = "dsp";
    info.priceValue = 0.004;
    // The first bid exceeds every length limit, and the other two leave out different optional
    // fields to show that a missing value becomes an empty slot and does not shift the ones after
    // it.
    info.winningBids = std::vector<hb::WinningBid>{
        {"1234567890", "alpha", 1.5, "a-very-long-advertiser-domain-name.example.com",
         "creative-id-longer-than-15"},
        {"short", std::nullopt, 0.25, std::nullopt, "c2"},
        {std::nullopt, "gamma", 2, "g.example", std::nullopt},
    };
    // An empty list is given on purpose: it adds no keys, as the full key list below confirms.
    info.displayedBids = std::vector<hb::WinningBid>{};
    Win(AdType::Interstitial);
    ASSERT_TRUE(partner->ShowInterstitialAds([](bool) {}, "LevelEnd"));
    events.clear();
    Client().interEvents.displayed.Raise(info);
    EXPECT_TRUE(events.empty());
    Drain();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ad_revenue_sdk", "ad_revenue_addition_2",
                                                 "ad_impression", "ad_start"}));
    std::vector<std::string> keys;
    for (const auto& [k, v] : events[0].params) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "mediation_type", "ad_format", "bid_id", "ad_network", "value", "price_cpm",
                  "price", "AdRevenueCPM", "AdRevenue", "AuctionID", "CreativeID", "currency",
                  "param_coin", "winning_bid_1", "winning_bid_2", "winning_bid_3", "location"}));
    const auto& p = events[0].params;
    // The bid id is cut to 8 characters, the advertiser domain to 30 and the creative id to 15.
    // The price is written with six decimals, and the currency closes the text.
    EXPECT_EQ(std::get<std::string>(*p.Find("winning_bid_1")),
              "12345678|alpha|1.500000|a-very-long-advertiser-domain-|creative-id-lon|USD");
    EXPECT_EQ(std::get<std::string>(*p.Find("winning_bid_2")), "short||0.250000||c2|USD");
    EXPECT_EQ(std::get<std::string>(*p.Find("winning_bid_3")), "|gamma|2.000000|g.example||USD");
    EXPECT_EQ(std::get<std::string>(*p.Find("location")), "LevelEnd");
    EXPECT_EQ(std::get<int32_t>(*p.Find("param_coin")), 77);

    // A banner: no bid lists, no location; its price reads 0 after it is displayed.
    events.clear();
    partner->RequestBannerAds(nullptr, 0.002, false, "mediation");
    Client().requestSucceeded.Raise(S().AndroidBannerAdUnitId, hb::AuctionResult{0.01});
    Drain();
    EXPECT_EQ(partner->GetCurrentBanPrice(), static_cast<double>(0.01f));
    EXPECT_TRUE(partner->ShowBannerAds());
    // The same info is raised again, winning bids included, so their absence from the event comes
    // from the format and not from the data.
    Client().bannerEvents.displayed.Raise(info);
    Drain();
    ASSERT_FALSE(events.empty());
    EXPECT_FALSE(events[0].params.Contains("winning_bid_1"));
    EXPECT_FALSE(events[0].params.Contains("location"));
    EXPECT_EQ(partner->GetCurrentBanPrice(), 0);
    EXPECT_EQ(route, (std::vector<std::string>{"attribution", "adjust:pb_knx_prebid:interstitial",
                                               "attribution", "adjust:pb_knx_prebid:banner"}));
    // rfind with position 0 looks only at the start of the name, so this checks that no event has
    // the prefix.
    for (const auto& e : events) EXPECT_EQ(e.name.rfind("postbid_", 0), std::string::npos);
}

TEST_F(KnorexTest, ShowsAnswerOnceAndBannersAreSizedAtTheBottom) {
    Start(Record());
    std::vector<std::string> closed;
    PB::PostBidListener::AdsListener::AdInterstitial::OnAdClosed().Add(
        [&](const std::string& r) { closed.push_back(r); });
    Win(AdType::Interstitial);
    std::vector<bool> got;
    ASSERT_TRUE(partner->ShowInterstitialAds([&](bool ok) { got.push_back(ok); }, "Pause"));
    Client().interEvents.closed.Raise();
    // The callback is used up by the first close, while the host listener hears both.
    Client().interEvents.closed.Raise();
    Drain();
    EXPECT_EQ(got, std::vector<bool>{true});
    EXPECT_EQ(closed, (std::vector<std::string>{"Pause", "Pause"}));

    got.clear();
    EXPECT_FALSE(partner->ShowInterstitialAds([&](bool ok) { got.push_back(ok); }, "Pause"));
    EXPECT_EQ(got, std::vector<bool>{false});

    // The banner is created, sized, given its floor and loaded by the request itself, before any
    // auction result is raised. Hiding it already succeeds at that point.
    partner->RequestBannerAds(nullptr, 0.002, false, "mediation");
    const auto* banner = Client().banner(S().AndroidBannerAdUnitId);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->width, 320);
    EXPECT_EQ(banner->height, 50);
    EXPECT_EQ(banner->position, hb::BannerPosition::BottomCenter);
    EXPECT_EQ(std::get<double>(banner->extras.at("bidfloor")), 2.0);
    EXPECT_EQ(banner->loads, 1);
    EXPECT_TRUE(partner->HideBannerAds());

    partner->SetUID2("uid-token");
    ASSERT_EQ(Client().externalIds().size(), 1u);
    EXPECT_EQ(Client().externalIds()[0].first, PB::KnorexPrebid::kUID2SourceDomain);
    EXPECT_EQ(Client().externalIds()[0].second, "uid-token");
}

TEST(KnorexUtilitiesTest, LimitCutsToTheFirstUnitsAndRefusesANegativeLength) {
    using U = PB::KnorexPrebidUtilities;
    struct Case {
        std::optional<std::string> value;
        int max;
        std::string out;
    };
    // The text is UTF-8, but the limit counts UTF-16 units. The accented letter takes two bytes
    // and one unit, so a limit of 2 keeps three bytes. The last case has one unit left for a
    // character that needs two, and drops it whole.
    const Case cases[] = {
        {"abcdefghij", 8, "abcdefgh"},
        {std::nullopt, 8, ""},
        {"", 0, ""},
        {"abc", 3, "abc"},
        {"abc", 0, ""},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},
        // a character outside the basic plane takes two units and is not split
        {"a\xF0\x9F\x98\x80z", 2, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("<none>"));
        EXPECT_EQ(U::Limit(c.value, c.max), c.out);
    }
    // A negative length throws, whereas a missing value is treated as empty text.
    EXPECT_THROW(U::Limit(std::string("x"), -1), std::out_of_range);
    // A missing list and an empty one both give no value, which lets a caller leave the parameter
    // out.
    EXPECT_FALSE(U::GetStringData(std::nullopt));
    EXPECT_FALSE(U::GetStringData(std::vector<hb::WinningBid>{}));
    EXPECT_FALSE(U::GetBidData(std::vector<hb::WinningBid>{}));
    // Only the bid ids are joined, with a bar between them; the prices and the empty fields do not
    // appear.
    EXPECT_EQ(
        U::GetBidData(std::vector<hb::WinningBid>{{"a", {}, 0, {}, {}}, {"bb", {}, 0, {}, {}}}),
        "a|bb");
}

}  // namespace
