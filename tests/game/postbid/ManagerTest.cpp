/*
 * Drives a post-bid manager through whole auctions with fake partners and checks who is asked, at
 * what floor, and who wins. The common path is Build, which loads a JSON settings text and steps
 * the engine through start-up, then a request on the manager, then Answer calls on the fakes. The
 * answer of the last listed partner moves the auction on: to AdMob when the settings allow it,
 * otherwise straight to the result. Tests that loop over cases call Fresh before each Build,
 * because the partners pile up in the fixture.
 */
#include <gtest/gtest.h>

#include "PostBidFixture.h"
#include "game/postbid/core/BannerConfig.h"

namespace postbid_test {
namespace {

using PB::BiddingStrategy;
using PB::Partner;
using PB::Status;

// Binary-exact prices, so the float32 storage changes nothing.
constexpr double kLow = 0.00390625;     // 2^-8
constexpr double kHigh = 0.0078125;     // 2^-7
// The order kFloor < 0.002 < 0.003 < kLow < kHigh matters: the keep_last_win_bid tests put their
// decimal revenues between the floor and the lower partner price.
constexpr double kFloor = 0.001953125;  // 2^-9

// Settings text of one ad format. The partners argument is pasted in as raw JSON, so the caller
// supplies the quotes and commas: Format(true, false, "") gives
// {"enable":true,"use_partners":false,"partners":[]}.
std::string Format(bool enable, bool usePartners, const std::string& partners) {
    // The explicit std::string makes the + operators join strings; two bare C strings cannot be
    // added.
    return std::string(R"({"enable":)") + (enable ? "true" : "false") + R"(,"use_partners":)" +
           (usePartners ? "true" : "false") + R"(,"partners":[)" + partners + "]}";
}

// Interstitial and rewarded with the partners and AdMob, banner likewise.
std::string AllOn(const std::string& extra = "") {
    const std::string f = Format(true, true, R"("A","B","Admob")");
    // The extra text lands right after the banner object, so it has to begin with its own comma.
    return R"({"rv":)" + f + R"(,"inter":)" + f + R"(,"ban":)" + f + extra + "}";
}

// Holds raw pointers to components that live on engine game objects. They are valid from Build
// until Fresh, which destroys the objects and resets the pointers.
class ManagerTest : public PostBidFixture {
protected:
    // Brings a manager to the state after start-up. It appends to the listed partners, so a second
    // call in one test needs Fresh first; otherwise A() and B() would still return the earlier
    // pair.
    void Build(const std::string& postbid, int partnerCount = 2) {
        SetPostbid(postbid);
        // The AdMob fake is created even for settings that leave AdMob out, so that a test can
        // assert it got no request.
        admob = MakePartner("pb_admob_DF", true);
        std::vector<PB::PostBidPartner*> list;
        for (int i = 0; i < partnerCount; ++i) {
            listed.push_back(MakePartner(i == 0 ? "pb_a" : "pb_b"));
            list.push_back(listed.back());
        }
        // The manager has to exist before the ready signal is raised, since the signal is a plain
        // slot call that reaches only handlers already added.
        manager = MakeManager(admob, list);
        RaiseRemoteConfigReady();
        // Partners are initialised one per frame after the settings load, so the number of steps
        // grows with the list: two partners get four frames.
        Step(partnerCount + 2);
    }
    // Takes the previous case's manager and partners away.
    void Fresh() {
        // The manager goes first, so it is not left alive with pointers to destroyed partners.
        if (manager) engine::GameObject::DestroyImmediate(&manager->gameObject());
        if (admob) engine::GameObject::DestroyImmediate(&admob->gameObject());
        for (auto* p : listed) engine::GameObject::DestroyImmediate(&p->gameObject());
        manager = nullptr;
        admob = nullptr;
        listed.clear();
    }
    // Uses at(), so a test built with too few partners gets an exception instead of an invalid
    // pointer.
    TestPartner* A() { return listed.at(0); }
    TestPartner* B() { return listed.at(1); }
    // The competing mediation ad. An empty revenue is a case of its own: the ad exists but its
    // price is unknown.
    static PB::MediationAdInfo Mediation(std::optional<double> revenue,
                                         std::string network = "ironsource") {
        PB::MediationAdInfo info;
        info.Revenue = revenue;
        info.AdNetwork = std::move(network);
        return info;
    }

    TestPartner* admob = nullptr;
    std::vector<TestPartner*> listed;
    PB::PostBidManager* manager = nullptr;
};

// Handlers are attached before the manager is made, because it reports Loading during its
// creation, before a single frame has passed.
TEST_F(ManagerTest, StartUpReportsLoadingAndTheSettingsLoadInitialisesPartnersOnePerFrame) {
    std::vector<std::pair<Status, int64_t>> reports;
    PB::AdsMonitorListener::OnUpdateBiddingStrategyStatus().Add(
        [&](BiddingStrategy s, Status st, Partner p) {
            EXPECT_EQ(s, BiddingStrategy::Mediation);
            EXPECT_EQ(p, Partner::None);
            reports.emplace_back(st, engine::Time::frameCount());
        });
    std::string json;
    PB::AdsMonitorListener::OnRemoteConfigUpdated().Add([&](const std::string& j) { json = j; });
    // Seeded with values that differ from the expected pair in both places, so a slot that is not
    // called cannot pass the check.
    std::pair<bool, int> banner{true, -1};
    PB::AdsMonitorListener::OnUpdateBannerRefreshInfo().Add([&](bool manual, int rate) {
        banner = {manual, rate};
    });
    // A rate of 0 is below the least accepted value of 1, so the settings load has to replace it,
    // here with 15.
    PB::BannerConfig::BannerManualRefreshRate = 0;
    SetPostbid(AllOn());

    admob = MakePartner("pb_admob_DF", true);
    auto* a = MakePartner("pb_a");
    auto* b = MakePartner("pb_b");
    manager = MakeManager(admob, {a, b});
    ASSERT_EQ(PB::PostBidManager::I(), manager);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, Status::Loading);
    EXPECT_FALSE(PB::EventLogger::IsInitialized());

    // Here a frame passes before the settings arrive, while Build raises the signal at once;
    // start-up has to work both ways.
    Step();
    RaiseRemoteConfigReady();
    // Settings first, then the AdMob floor at once, the logger table, the JSON, the banner rate.
    EXPECT_TRUE(manager->RemoteConfig().IsEnabled(AdType::Banner));
    ASSERT_EQ(admob->initFrames.size(), 1u);
    // The listed partners wait for later frames; in the ready call itself only the AdMob floor is
    // initialised.
    EXPECT_TRUE(a->initFrames.empty());
    EXPECT_TRUE(PB::EventLogger::IsInitialized());
    EXPECT_EQ(json, manager->RemoteConfig().ToJson());
    EXPECT_EQ(banner, std::make_pair(false, 15));
    EXPECT_EQ(PB::BannerConfig::BannerManualRefreshRate, 15);

    Step(4);
    ASSERT_EQ(a->initFrames.size(), 1u);
    ASSERT_EQ(b->initFrames.size(), 1u);
    EXPECT_EQ(b->initFrames[0], a->initFrames[0] + 1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, Status::Loaded);
    // Loaded comes one frame after the last partner: with A in frame n, B follows in n + 1 and the
    // report in n + 2.
    EXPECT_EQ(reports[1].second, b->initFrames[0] + 1);
}

TEST_F(ManagerTest, ARefreshRateOfAtLeastOneStays) {
    PB::BannerConfig::BannerManualRefreshRate = 20;
    Build(AllOn());
    EXPECT_EQ(PB::BannerConfig::BannerManualRefreshRate, 20);
}

// Each row is a full auction in which A answers before B. The AdMob request then shows which price
// has to be beaten and whose price it is.
TEST_F(ManagerTest, TheBestAnswerIsKeptAndAdmobIsAskedToBeatItOnceAllHaveAnswered) {
    struct Case {
        const char* name;
        // A price of -1 is a refusal. Both values must be set, since the loop dereferences them
        // unchecked.
        std::optional<float> a, b;  // answers in order: A first, then B
        const char* highest;
        double admobBid;
        bool admobModify;
        const char* admobFrom;
    };
    const Case cases[] = {
        {"A refuses, B bids", -1, kLow, "pb_b", kLow, false, "pb_b"},
        {"all refuse", -1, -1, "pb_a", kFloor, true, "mediation"},
        {"equal bids keep the first", kLow, kLow, "pb_a", kLow, false, "pb_a"},
        {"a higher bid replaces", kLow, kHigh, "pb_b", kHigh, false, "pb_b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Build(AllOn());
        manager->RequestInterstitialAds(kFloor);
        EXPECT_EQ(admob->requests.size(), 0u);  // waits for both
        A()->Answer(AdType::Interstitial, *c.a);
        EXPECT_EQ(admob->requests.size(), 0u);
        // The second answer completes the round, and the AdMob request goes out inside this call,
        // so no frame step is needed before the checks.
        B()->Answer(AdType::Interstitial, *c.b);
        ASSERT_NE(manager->HighestPartner(AdType::Interstitial), nullptr);
        EXPECT_EQ(manager->HighestPartner(AdType::Interstitial)->GetTrackingName(), c.highest);
        ASSERT_EQ(admob->requests.size(), 1u);
        EXPECT_EQ(admob->requests[0].type, AdType::Interstitial);
        EXPECT_EQ(admob->requests[0].bid, c.admobBid);
        // The flag is true when AdMob is asked at the mediation floor and false when it has to
        // beat a partner's price. If all refuse, A is still the highest partner, but the request
        // carries kFloor and "mediation".
        EXPECT_EQ(admob->requests[0].modify, c.admobModify);
        EXPECT_EQ(admob->requests[0].from, c.admobFrom);
    }
}

TEST_F(ManagerTest, EachListedPartnerIsAskedAtTheMediationFloor) {
    Build(AllOn());
    manager->RequestRewardedAds(kFloor);
    for (auto* p : listed) {
        ASSERT_EQ(p->requests.size(), 1u);
        EXPECT_EQ(p->requests[0].type, AdType::Rewarded);
        EXPECT_EQ(p->requests[0].bid, kFloor);
        EXPECT_TRUE(p->requests[0].modify);
        EXPECT_EQ(p->requests[0].from, "mediation");
    }
}

TEST_F(ManagerTest, WithoutAdmobTheHighestIsTheResultAndAdmobIsNeverAsked) {
    // Leaving "Admob" out of the list is what switches AdMob off. A and B still take part although
    // the list names neither.
    const std::string f = Format(true, true, R"("BidMachine")");
    Build(R"({"inter":)" + f + "}");
    manager->RequestInterstitialAds(kFloor);
    A()->Answer(AdType::Interstitial, kLow);
    B()->Answer(AdType::Interstitial, -1);
    EXPECT_EQ(manager->HighestPartner(AdType::Interstitial), A());
    EXPECT_TRUE(admob->requests.empty());
}

TEST_F(ManagerTest, WithNoListedPartnerAdmobAloneIsAskedAtTheMediationFloor) {
    // With an empty list there is no answer to wait for, so the request call itself has to ask
    // AdMob.
    Build(AllOn(), 0);
    manager->RequestInterstitialAds(kFloor);
    ASSERT_EQ(admob->requests.size(), 1u);
    EXPECT_EQ(admob->requests[0].bid, kFloor);
    EXPECT_TRUE(admob->requests[0].modify);
    EXPECT_EQ(admob->requests[0].from, "mediation");
}

TEST_F(ManagerTest, AFormatThatIsOffDoesNothing) {
    const std::string off = Format(false, true, R"("Admob")");
    Build(R"({"inter":)" + off + R"(,"rv":)" + off + R"(,"ban":)" + off + "}");
    manager->RequestInterstitialAds(kFloor);
    manager->RequestRewardedAds(kFloor);
    for (auto* p : listed) EXPECT_TRUE(p->requests.empty());
    EXPECT_TRUE(admob->requests.empty());
    EXPECT_FALSE(manager->IsInterstitialAvailable());
    // A format that is off reports -1 as its price, the same value as for an ad that loses.
    EXPECT_EQ(manager->GetRewardedPrice(), -1);
    EXPECT_FALSE(manager->RequestBannerAds([](PB::PostBidPartner*) {}, kFloor));
}

TEST_F(ManagerTest, APartnerAdWinsOnlyAboveTheCompetingRevenue) {
    struct Case {
        double bid;
        // Two levels of optional keep two cases apart: an empty outer value skips UpdateAdInfo,
        // while an empty inner value passes an ad without revenue.
        std::optional<std::optional<double>> competing;  // none: no competing ad
        bool available;
    };
    const Case cases[] = {
        {kLow, std::optional<double>(kLow), false},  // equal: not available
        {kHigh, std::optional<double>(kLow), true},  // above
        {kLow, std::optional<double>(), true},       // the revenue is missing
        {kLow, std::nullopt, true},                  // no competing ad
    };
    for (const auto& c : cases) {
        Fresh();
        Build(R"({"inter":)" + Format(true, true, R"("BidMachine")") + "}");
        manager->RequestInterstitialAds(kFloor);
        A()->Answer(AdType::Interstitial, static_cast<float>(c.bid));
        B()->Answer(AdType::Interstitial, -1);
        if (c.competing) manager->UpdateAdInfo(AdType::Interstitial, Mediation(*c.competing));
        EXPECT_EQ(manager->IsInterstitialAvailable(), c.available) << c.bid;
        // A losing ad reports -1 and not its own bid: kLow against kLow is a tie, so the price is
        // -1, while kHigh against kLow reports kHigh.
        EXPECT_EQ(manager->GetInterstitialPrice(), c.available ? c.bid : -1) << c.bid;
    }
}

TEST_F(ManagerTest, AReadyAdmobAdTakesPrecedenceWithItsStoredPrice) {
    Build(AllOn());
    manager->RequestInterstitialAds(kFloor);
    A()->Answer(AdType::Interstitial, kHigh);
    B()->Answer(AdType::Interstitial, -1);
    // Has to come after B's answer, because that answer sends the AdMob request, and taking a
    // request clears the fake's ready flag.
    admob->SetReady(AdType::Interstitial, true);  // AdMob keeps its price at 0
    manager->UpdateAdInfo(AdType::Interstitial, Mediation(kLow));
    EXPECT_TRUE(manager->IsInterstitialAvailable());
    // AdMob's price of 0 is below the competing kLow, yet it is available and shown: a ready AdMob
    // ad is not measured against the mediation revenue.
    EXPECT_EQ(manager->GetInterstitialPrice(), 0);
    bool shown = false;
    manager->ShowInterstitialAds([&](bool s) { shown = s; }, "Match");
    EXPECT_TRUE(shown);
    EXPECT_EQ(admob->interShows, 1);
    EXPECT_EQ(A()->interShows, 0);
}

TEST_F(ManagerTest, KeepLastWinBidFloorsLaterAuctionsWithTheBeatenRevenueUntilReset) {
    Build(AllOn(R"(,"additional_settings":{"keep_last_win_bid":true})"));
    manager->RequestInterstitialAds(kFloor);
    A()->Answer(AdType::Interstitial, kHigh);
    B()->Answer(AdType::Interstitial, -1);
    // A's kHigh (0.0078125) beats this 0.003, so showing A's ad records a win over 0.003.
    manager->UpdateAdInfo(AdType::Interstitial, Mediation(0.003));
    ASSERT_TRUE(manager->IsInterstitialAvailable());
    manager->ShowInterstitialAds([](bool) {}, "Match");
    ASSERT_EQ(A()->interShows, 1);

    manager->RequestInterstitialAds(0.002);
    // The new floor is the beaten revenue, neither the given 0.002 nor A's winning price. The
    // decimal compares exactly because floors and revenues stay doubles, unlike partner prices.
    EXPECT_EQ(A()->requests.back().bid, 0.003);
    manager->ResetAdInfoRequest(AdType::Interstitial);
    manager->RequestInterstitialAds(0.002);
    EXPECT_EQ(A()->requests.back().bid, 0.002);
}

TEST_F(ManagerTest, WithoutKeepLastWinBidTheFloorIsTheGivenRevenue) {
    Build(AllOn());
    manager->RequestInterstitialAds(kFloor);
    A()->Answer(AdType::Interstitial, kHigh);
    B()->Answer(AdType::Interstitial, -1);
    manager->UpdateAdInfo(AdType::Interstitial, Mediation(0.003));
    manager->ShowInterstitialAds([](bool) {}, "Match");
    manager->RequestInterstitialAds(0.002);
    // The same win as in the test above, but without the setting the 0.003 leaves no trace in the
    // next auction.
    EXPECT_EQ(A()->requests.back().bid, 0.002);
}

TEST_F(ManagerTest, ShowWithNothingReadyDoesNotCallBack) {
    Build(AllOn());
    int calls = 0;
    manager->ShowRewardedAds([&](bool) { ++calls; }, "Continue");
    // A caller cannot rely on the callback to learn that nothing was shown.
    EXPECT_EQ(calls, 0);
}

TEST_F(ManagerTest, AdInfoIsKeptPerFormatAndNotForBanners) {
    Build(AllOn());
    manager->UpdateAdInfo(AdType::Interstitial, Mediation(kLow, "inter"));
    manager->UpdateAdInfo(AdType::Rewarded, Mediation(kHigh, "rv"));
    // Shares kHigh with the rewarded entry but has its own network name, so a banner entry stored
    // in the wrong place would show up below.
    manager->UpdateAdInfo(AdType::Banner, Mediation(kHigh, "ban"));
    EXPECT_EQ(manager->GetAdInfo(AdType::Interstitial)->AdNetwork, "inter");
    EXPECT_EQ(manager->GetAdInfo(AdType::Rewarded)->AdNetwork, "rv");
    EXPECT_FALSE(manager->GetAdInfo(AdType::Banner));
    // Passing no ad clears the stored entry.
    manager->UpdateAdInfo(AdType::Interstitial, std::nullopt);
    EXPECT_FALSE(manager->GetAdInfo(AdType::Interstitial));
}

// ---- banners ----

TEST_F(ManagerTest, ABannerAuctionWithoutListedPartnersGoesToAdmobWhichAnswersTheCaller) {
    Build(AllOn(), 0);
    std::vector<PB::PostBidPartner*> answers;
    EXPECT_TRUE(
        manager->RequestBannerAds([&](PB::PostBidPartner* p) { answers.push_back(p); }, kLow));
    ASSERT_EQ(admob->requests.size(), 1u);
    EXPECT_EQ(admob->requests[0].from, "mediation");
    // The AdMob fake answers banners through the callback it was handed instead of ReturnBid, and
    // passes itself when the price is above 0.
    admob->Answer(AdType::Banner, kHigh);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], admob);
}

TEST_F(ManagerTest, WithAdmobOffTheBannerCallbackGetsTheHighestPricedPartnerOrNone) {
    struct Case {
        float a, b;
        int winner;  // index into the partners, -1 for none
    };
    for (const Case c : {Case{kLow, kHigh, 1}, Case{kHigh, kLow, 0}, Case{-1, -1, -1}}) {
        Fresh();
        Build(R"({"ban":)" + Format(true, true, R"("BidMachine")") + "}");
        std::vector<PB::PostBidPartner*> answers;
        ASSERT_TRUE(manager->RequestBannerAds([&](PB::PostBidPartner* p) { answers.push_back(p); },
                                              kFloor));
        A()->Answer(AdType::Banner, c.a);
        // One answer is not enough: the callback has to wait for B even when A already holds the
        // higher price.
        EXPECT_TRUE(answers.empty());
        B()->Answer(AdType::Banner, c.b);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.winner < 0 ? nullptr : listed[c.winner]);
    }
}

TEST_F(ManagerTest, WithAdmobOnTheBannerAuctionEndsWithAdmobsAnswerOrTheBestPartner) {
    Build(AllOn());
    std::vector<PB::PostBidPartner*> answers;
    ASSERT_TRUE(
        manager->RequestBannerAds([&](PB::PostBidPartner* p) { answers.push_back(p); }, kFloor));
    A()->Answer(AdType::Banner, kLow);
    B()->Answer(AdType::Banner, -1);
    ASSERT_EQ(admob->requests.size(), 1u);
    EXPECT_EQ(admob->requests[0].bid, kLow);
    EXPECT_FALSE(admob->requests[0].modify);
    EXPECT_EQ(admob->requests[0].from, "pb_a");
    // AdMob's refusal reaches the manager as a null partner, and the manager turns it into A,
    // which still holds a banner at kLow.
    admob->Answer(AdType::Banner, -1);  // AdMob has none: the best partner's banner
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], A());

    // Nobody priced: AdMob at the mediation floor with an empty source, its answer passed on.
    answers.clear();
    // The same manager accepts a new banner auction once the previous one has ended.
    ASSERT_TRUE(
        manager->RequestBannerAds([&](PB::PostBidPartner* p) { answers.push_back(p); }, kFloor));
    A()->Answer(AdType::Banner, -1);
    B()->Answer(AdType::Banner, -1);
    ASSERT_EQ(admob->requests.size(), 2u);
    EXPECT_EQ(admob->requests[1].bid, kFloor);
    EXPECT_TRUE(admob->requests[1].modify);
    // Banners differ from interstitials here: when all refuse, the source is empty, not
    // "mediation".
    EXPECT_EQ(admob->requests[1].from, "");
    admob->Answer(AdType::Banner, -1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], nullptr);
}

TEST_F(ManagerTest, ABannerAuctionWithNobodyToAskIsRefused) {
    // Partners used but none listed and AdMob not allowed: nobody would ever answer.
    Build(R"({"ban":)" + Format(true, true, R"("BidMachine")") + "}", 0);
    // False tells the caller that the callback will not come.
    EXPECT_FALSE(manager->RequestBannerAds([](PB::PostBidPartner*) {}, kFloor));
    // AdMob allowed but no AdMob partner in the scene.
    Fresh();
    SetPostbid(AllOn());
    // Kept in a local pointer, so the fixture's manager stays null after Fresh.
    auto* m = MakeManager(nullptr, {});
    RaiseRemoteConfigReady();
    EXPECT_FALSE(m->RequestBannerAds([](PB::PostBidPartner*) {}, kFloor));
}

TEST_F(ManagerTest, HideBannerAdsHidesEveryOtherPartnerAndAlwaysAdmob) {
    Build(AllOn());
    EXPECT_TRUE(manager->HideBannerAds(A()));
    EXPECT_EQ(A()->bannerHides, 0);
    EXPECT_EQ(B()->bannerHides, 1);
    EXPECT_EQ(admob->bannerHides, 1);
    // The argument names the partner whose banner stays up, but AdMob is hidden even when it is
    // the one named, which brings its count to 2.
    EXPECT_TRUE(manager->HideBannerAds(admob));
    EXPECT_EQ(admob->bannerHides, 2);
}

TEST_F(ManagerTest, SetUID2GoesToAdmobFirstThenEachPartner) {
    Build(AllOn());
    manager->SetUID2("token");
    EXPECT_EQ(admob->uids, std::vector<std::string>{"token"});
    EXPECT_EQ(A()->uids, std::vector<std::string>{"token"});
    EXPECT_EQ(B()->uids, std::vector<std::string>{"token"});
}

TEST_F(ManagerTest, TheMonitorsRewardLampAsksTheManager) {
    Build(AllOn());
    auto& lamp = PB::AdsMonitorListener::IsPostBidRewardReady();
    // The monitor reads the state through a slot that the manager fills, so the test needs no
    // direct call on the manager.
    EXPECT_FALSE(lamp.Invoke());
    manager->RequestRewardedAds(kFloor);
    A()->Answer(AdType::Rewarded, kHigh);
    // AdMob's request is still pending after this, so the lamp turns on because of A's ad alone.
    B()->Answer(AdType::Rewarded, -1);
    EXPECT_TRUE(lamp.Invoke());
}

}  // namespace
}  // namespace postbid_test
