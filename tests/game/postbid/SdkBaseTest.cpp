// The partner base, the SDK's analytics routes and its small utilities.
#include <gtest/gtest.h>

#include "PostBidFixture.h"
#include "engine/core/DateTime.h"
#include "game/postbid/core/Utilities.h"
#include "game/postbid/core/YieldInstructionCaching.h"

namespace postbid_test {
namespace {

using PB::EventLoggerType;

// A partner that keeps every base behaviour.
class BidMachineDirect : public PB::PostBidPartner {
public:
    // Appears as the "partner" value in the auction events. The log line about UID2 uses the class
    // name instead, so the two strings differ on purpose.
    std::string GetTrackingName() const override { return "pb_bm_pdb"; }
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SdkBaseTest : public PostBidFixture {};

// ---- partner base ----

TEST_F(SdkBaseTest, PricesAreStoredAsTheirFloat32Value) {
    // Partners are engine components, so they are made through a game object and not constructed
    // directly.
    auto* p = engine::GameObject::Create("p")->AddComponent<BidMachineDirect>();
    p->SetCurrentPrice(AdType::Interstitial, 0.0012345678f);
    EXPECT_EQ(p->GetCurrentInterPrice(), F32(0.0012345678));
    // The value must not be exact in float32, or this check would fail: with 0.5 the stored price
    // and the double would be equal.
    EXPECT_NE(p->GetCurrentInterPrice(), 0.0012345678);
    p->SetCurrentPrice(AdType::Rewarded, -1);
    p->SetCurrentPrice(static_cast<AdType>(5), 9);  // other values change nothing
    EXPECT_EQ(p->GetCurrentRvPrice(), -1);
    // Still at the starting price of 0, which shows that the unknown type 5 did not fall through
    // to the banner price.
    EXPECT_EQ(p->GetCurrentBanPrice(), 0);
}

// The last row is a type outside the known three. The short name falls back to "ban", while the
// paid-ads name says "unknown", so the two lookups do not share a default.
TEST_F(SdkBaseTest, FormatNames) {
    const std::pair<int, std::pair<const char*, const char*>> cases[] = {
        {0, {"rv", "rewarded_video"}},
        {1, {"int", "interstitial"}},
        {2, {"ban", "banner"}},
        {3, {"ban", "unknown"}},
    };
    for (const auto& [type, names] : cases) {
        EXPECT_EQ(PB::PostBidPartner::GetFormatTrackingName(static_cast<AdType>(type)),
                  names.first);
        EXPECT_EQ(PB::PostBidPartner::GetFormatPaidAdsName(static_cast<AdType>(type)),
                  names.second);
    }
}

// A partner that does not override SetUID2 logs the fact and carries on. The text holds the
// runtime class name, so renaming the test class changes the expected line.
TEST_F(SdkBaseTest, SetUID2OnThBaseLogsTheClassName) {
    auto* p = engine::GameObject::Create("p")->AddComponent<BidMachineDirect>();
    p->SetUID2("token");
    EXPECT_TRUE(Logged("BidMachineDirect UID2 not supported"));
}

TEST_F(SdkBaseTest, AddPostBidValueNamesTheCompetingAdForInterstitialAndRewardedOnly) {
    PB::Parameters p;
    // The call is static and looks up the manager by itself; without one it has to leave the
    // parameters untouched.
    PB::PostBidPartner::AddPostBidValue(AdType::Interstitial, p);
    EXPECT_TRUE(p.empty());  // no manager

    // No partners and no settings load are needed, because ad info is stored on the manager
    // independently of both.
    auto* m = MakeManager(nullptr, {});
    PB::MediationAdInfo info;
    info.AdNetwork = "ironsource";
    info.Revenue = 0.25;
    m->UpdateAdInfo(AdType::Interstitial, info);
    // The same record is changed and passed again. The interstitial checks below still see
    // "ironsource" and 0.25, so the manager has to keep its own copy.
    info.Revenue.reset();
    info.AdNetwork.clear();
    m->UpdateAdInfo(AdType::Rewarded, info);

    // Both stored ads exist by now, so the parameters stay empty because of the banner type and
    // not for lack of data.
    PB::PostBidPartner::AddPostBidValue(AdType::Banner, p);
    EXPECT_TRUE(p.empty());
    PB::PostBidPartner::AddPostBidValue(AdType::Interstitial, p);
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"postbid_ad_network", "postbid_value"}));
    EXPECT_EQ(std::get<std::string>(*p.Find("postbid_ad_network")), "ironsource");
    EXPECT_EQ(std::get<double>(*p.Find("postbid_value")), 0.25);

    PB::Parameters rv;
    // A stored ad with no revenue still adds both keys, with an empty network and 0.0. Only a
    // missing ad leaves the keys out, as the last block shows.
    PB::PostBidPartner::AddPostBidValue(AdType::Rewarded, rv);
    EXPECT_EQ(std::get<std::string>(*rv.Find("postbid_ad_network")), "");
    EXPECT_EQ(std::get<double>(*rv.Find("postbid_value")), 0.0);

    // Clearing the entry returns the format to the state without a competing ad.
    m->UpdateAdInfo(AdType::Interstitial, std::nullopt);
    PB::Parameters none;
    PB::PostBidPartner::AddPostBidValue(AdType::Interstitial, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(SdkBaseTest, AuctionEventsCarryTheirParametersInOrder) {
    // Events are dropped until the logger is initialised; without this line the recorder would
    // stay empty.
    PB::EventLogger::Init();
    auto* p = engine::GameObject::Create("p")->AddComponent<BidMachineDirect>();
    p->TrackSend(AdType::Rewarded, 0.5, "mediation");
    // A failed answer with no reason: the flag becomes the text "fail", and the missing reason is
    // sent as an empty string, so the key set stays the same.
    p->TrackResponse(AdType::Interstitial, false, 0.5, 0, "pb_knx_prebid", std::nullopt);
    p->TrackShown(AdType::Banner, 0.5, 0.75, "mediation");
    ASSERT_EQ(firebase.size(), 3u);
    EXPECT_EQ(firebase[0].name, "postbid_send");
    // Comparing the key lists as vectors checks the order as well as the names.
    EXPECT_EQ(Keys(firebase[0].params),
              (std::vector<std::string>{"format", "partner", "bid_from_partner", "bid_value"}));
    EXPECT_EQ(std::get<std::string>(*firebase[0].params.Find("format")), "rv");
    EXPECT_EQ(std::get<std::string>(*firebase[0].params.Find("partner")), "pb_bm_pdb");
    EXPECT_EQ(std::get<double>(*firebase[0].params.Find("bid_value")), 0.5);
    EXPECT_EQ(firebase[1].name, "postbid_response");
    EXPECT_EQ(Keys(firebase[1].params),
              (std::vector<std::string>{"format", "result", "partner", "bid_response",
                                        "bid_from_partner", "bid_value", "reason"}));
    EXPECT_EQ(std::get<std::string>(*firebase[1].params.Find("result")), "fail");
    EXPECT_EQ(std::get<std::string>(*firebase[1].params.Find("reason")), "");
    EXPECT_EQ(firebase[2].name, "postbid_shown");
    EXPECT_EQ(Keys(firebase[2].params),
              (std::vector<std::string>{"format", "partner", "win_bid_value", "bid_from_partner",
                                        "bid_value"}));
    // The second number passed to TrackShown is the winning bid, so 0.75 and not 0.5 has to arrive
    // here. Both are doubles, so the compiler would not notice a swap.
    EXPECT_EQ(std::get<double>(*firebase[2].params.Find("win_bid_value")), 0.75);
}

// ---- analytics routes ----

TEST_F(SdkBaseTest, NothingIsSentBeforeInitAndEachListedServiceGetsTheEvent) {
    const PB::Parameters params{{"a", PB::ParamValue(int32_t{1})}};
    // Dropped for good, not queued: after Init the first recorded event is "twice".
    PB::EventLogger::TrackEvent("early", params, {EventLoggerType::Firebase});
    EXPECT_TRUE(firebase.empty());

    PB::EventLogger::Init();
    // The service list is not reduced to distinct entries, so naming Firebase twice sends the
    // event twice.
    PB::EventLogger::TrackEvent("twice", params,
                                {EventLoggerType::Firebase, EventLoggerType::Firebase});
    // Missing parameters reach the handler as an empty set, so a handler needs no case of its own
    // for them.
    PB::EventLogger::TrackEvent("bare", std::nullopt, {EventLoggerType::Firebase});
    // Adjust and AppsFlyer slots are empty: dropped without harm.
    PB::EventLogger::TrackEvent("elsewhere", params,
                                {EventLoggerType::Adjust, EventLoggerType::Appsflyer});
    // Two from the doubled service, one bare, and none from the services without a handler.
    ASSERT_EQ(firebase.size(), 3u);
    EXPECT_EQ(firebase[0].name, "twice");
    EXPECT_EQ(firebase[1].name, "twice");
    EXPECT_EQ(firebase[1].params, params);
    EXPECT_EQ(firebase[2].name, "bare");
    EXPECT_TRUE(firebase[2].params.empty());
}

// The logger and the slots take the same values in different orders. Most of them are strings, so
// a mix-up would compile; the distinct values here reveal it.
TEST_F(SdkBaseTest, AdRevenueRoutesReachTheirSlotsInTheirOrder) {
    std::vector<std::string> adjust;
    int dud360 = 0;
    PB::EventLogger::Init();
    // With no handler attached the call has to do nothing, so it runs before the slot is filled.
    PB::EventLogger::TrackEventAdRevenueAdjust(0.5, "admob", "USD", "interstitial",
                                               "Match");  // no slot
    PB::PostBidListener::Analytics::Adjust::OnTriggerEventAdRevenue().Add(
        [&](const std::string& source, double revenue, const std::string& network,
            const std::string& format, const std::string& currency, const std::string& placement) {
            // The handler receives format before currency, while the logger takes currency before
            // format. The first value, "postbid_sdk", is added by the logger and is not an
            // argument.
            adjust = {source, std::to_string(revenue), network, format, currency, placement};
        });
    PB::PostBidListener::Analytics::Appsflyer::OnTriggerEventDUD360().Add(
        [&](const std::string& network, PB::MediationNetwork type, double revenue,
            const std::string& currency, const PB::StringParameters& p) {
            ++dud360;
            // The expectations sit inside the handler and would pass unnoticed if it did not run;
            // the counter checks below close that gap.
            EXPECT_EQ(network, "bm");
            EXPECT_EQ(type, PB::MediationNetwork::Custom);
            EXPECT_EQ(revenue, 0.25);
            EXPECT_EQ(currency, "USD");
            EXPECT_EQ(*p.Find("country"), "VN");
        });
    PB::EventLogger::TrackEventAdRevenueAdjust(0.5, "admob", "USD", "interstitial", "Match");
    EXPECT_EQ(adjust, (std::vector<std::string>{"postbid_sdk", std::to_string(0.5), "admob",
                                                "interstitial", "USD", "Match"}));
    // Without parameters the event is dropped before the slot is called, although the handler is
    // attached.
    PB::EventLogger::TrackEventDUD360Appsflyer(std::nullopt, 0.25, "bm", "USD",
                                               PB::MediationNetwork::Custom);
    EXPECT_EQ(dud360, 0);  // no parameters: nothing
    PB::EventLogger::TrackEventDUD360Appsflyer(PB::StringParameters{{"country", "VN"}}, 0.25, "bm",
                                               "USD", PB::MediationNetwork::Custom);
    EXPECT_EQ(dud360, 1);
}

// Has no members of its own; it exists to have a runtime type that differs from its base.
class DerivedKnorexAdInfo : public PB::KnorexAdInfo {};

// The parameter set is chosen by the exact type of the record, and the same event can carry
// different keys: a click has six for the older record and five for the current one.
TEST_F(SdkBaseTest, LifeCycleParametersFollowTheRecordsExactType) {
    PB::EventLogger::Init();
    // Supplies the "location" value, which comes from the host and not from the ad record.
    PB::PostBidListener::Analytics::GetLastLocationShowAd().Add(
        [] { return std::string("Match"); });
    PB::BidMachineAdInfo bm;
    bm.AdFormat = "interstitial";
    bm.AdNetwork = "bidmachine";
    QvxSDK::Tracking::EventTracking::TrackEventAdStart(bm);
    PB::AdmobAdInfo admob;
    admob.InstanceId = "unit-1";
    QvxSDK::Tracking::EventTracking::TrackEventAdEnd(admob);
    PB::MediationImpressionData older;
    older.creativeId = "c-9";
    older.adUnit = "rewarded_video";
    QvxSDK::Tracking::EventTracking::TrackEventAdClick(older);
    PB::MediationAdInfo current;
    current.AdUnitId = "unit-7";
    QvxSDK::Tracking::EventTracking::TrackEventAdClick(current);
    DerivedKnorexAdInfo derived;
    // A lookup that accepted base classes would send a fifth event here; the count of 4 below
    // proves that the type has to match exactly.
    QvxSDK::Tracking::EventTracking::TrackEventAdStart(derived);  // no strategy of its own

    ASSERT_EQ(firebase.size(), 4u);
    EXPECT_EQ(firebase[0].name, "ad_start");
    EXPECT_EQ(Keys(firebase[0].params),
              (std::vector<std::string>{"creative_id", "location", "ad_format", "ad_network"}));
    // The BidMachine record was given no creative id, yet its key is sent with an empty string.
    EXPECT_EQ(std::get<std::string>(*firebase[0].params.Find("creative_id")), "");  // missing
    EXPECT_EQ(std::get<std::string>(*firebase[0].params.Find("location")), "Match");
    EXPECT_EQ(firebase[1].name, "ad_end");
    EXPECT_EQ(Keys(firebase[1].params),
              (std::vector<std::string>{"instance_id", "location", "ad_format", "ad_network"}));
    EXPECT_EQ(firebase[2].name, "user_ad_click");
    EXPECT_EQ(Keys(firebase[2].params),
              (std::vector<std::string>{"auction_id", "instance_id", "location", "ad_format",
                                        "ad_network", "creative_id"}));
    EXPECT_EQ(std::get<std::string>(*firebase[2].params.Find("creative_id")), "c-9");
    // For both mediation records the "ad_format" value is the ad unit: adUnit in the older one,
    // AdUnitId in the current one.
    EXPECT_EQ(std::get<std::string>(*firebase[2].params.Find("ad_format")), "rewarded_video");
    // The current record has no member "CreativeId".
    EXPECT_EQ(Keys(firebase[3].params),
              (std::vector<std::string>{"auction_id", "instance_id", "location", "ad_format",
                                        "ad_network"}));
    EXPECT_EQ(std::get<std::string>(*firebase[3].params.Find("ad_format")), "unit-7");
}

// Members are looked up by a name given as text, so a misspelt or wrongly cased name is not caught
// by the compiler and has to be reported at run time.
TEST_F(SdkBaseTest, MembersAreFoundByNameOnlyWhereTheTypeHasThem) {
    PB::MediationImpressionData older;
    PB::MediationAdInfo current;
    EXPECT_TRUE(PB::ReflectionHelper::HasFieldOrProperty(&older, "creativeId"));
    EXPECT_FALSE(PB::ReflectionHelper::HasFieldOrProperty(&older, "CreativeId"));  // exact name
    EXPECT_FALSE(PB::ReflectionHelper::HasFieldOrProperty(&older, ""));
    EXPECT_FALSE(PB::ReflectionHelper::HasFieldOrProperty(nullptr, "creativeId"));
    EXPECT_FALSE(PB::ReflectionHelper::HasFieldOrProperty(&current, "CreativeId"));
    // The member exists but is unset, so the lookup gives nothing, while HasFieldOrProperty above
    // says true. A caller that must tell "no such member" from "no value" needs both calls.
    EXPECT_FALSE(PB::ReflectionHelper::GetValue(&older, "creativeId"));  // holds none
    EXPECT_TRUE(PB::ReflectionHelper::SetValue(&older, "creativeId", std::string("c-1")));
    EXPECT_EQ(PB::ReflectionHelper::GetValue(&older, "creativeId"), "c-1");
    // Writing to an absent member is reported through the return value.
    EXPECT_FALSE(PB::ReflectionHelper::SetValue(&current, "CreativeId", std::string("x")));
}

// ---- utilities ----

TEST_F(SdkBaseTest, LogLinesAreTaggedAndStampedWithTheLocalTime) {
    // LogLine takes the time as an argument, which makes the stamp testable: 9:05:07 has to come
    // out padded as 09:05:07.
    EXPECT_EQ(PB::Utilities::LogLine(engine::DateTime(2027, 1, 2, 9, 5, 7), "ready"),
              "<color=cyan>[PostBidSDK]</color> [09:05:07] ready");
    PB::Utilities::LogWarning("careful");
    ASSERT_FALSE(LogLines().empty());
    const std::string& line = LogLines().back();
    // LogWarning stamps the current time, so only the text around it can be checked. Finding the
    // prefix at position 0 means that the line starts with it.
    EXPECT_EQ(line.rfind("<color=cyan>[PostBidSDK]</color> [", 0), 0u) << line;
    // The tail "] careful" is nine characters long, hence the 9.
    EXPECT_EQ(line.substr(line.size() - 9), "] careful") << line;
}

TEST_F(SdkBaseTest, DebugStringsJoinEntriesInOrder) {
    EXPECT_EQ(PB::Utilities::ToDebugString(PB::Parameters{}), "{}");
    const PB::Parameters p{{"b", PB::ParamValue(int32_t{2})},
                           {"a", PB::ParamValue(std::string("x"))},
                           {"c", PB::ParamValue(true)},
                           {"d", PB::ParamValue(0.5)}};
    // Entries keep insertion order, so b comes before a. Booleans print with a capital letter, and
    // strings have no quotes.
    EXPECT_EQ(PB::Utilities::ToDebugString(p), "{b=2,a=x,c=True,d=0.5}");
    // An empty value still prints its key and the equals sign.
    EXPECT_EQ(PB::Utilities::ToDebugString(PB::StringParameters{{"k", ""}}), "{k=}");
}

TEST_F(SdkBaseTest, TabletTest) {
    struct Case {
        int w, h;
        float dpi;
        bool tablet;
    };
    // The 2048x1536 screen at 264 dpi has a diagonal of 2560 pixels, about 9.7 inches, and is a
    // tablet either way round; 1280x720 at 320 dpi is about 4.6 inches. At 1 dpi the 799x600
    // screen would be about 999 inches, yet it is no tablet, so physical size alone does not
    // decide.
    for (const Case c :
         {Case{1280, 720, 320, false}, Case{2048, 1536, 264, true}, Case{799, 600, 1, false},
          Case{600, 799, 1, false}, Case{1536, 2048, 264, true}}) {
        EXPECT_EQ(PB::PostBidSDKUtilities::IsTablet(c.w, c.h, c.dpi), c.tablet)
            << c.w << "x" << c.h;
    }
}

// Compares addresses, not contents: a second request with the same key has to return the same
// object.
TEST_F(SdkBaseTest, WaitObjectsAreSharedPerDurationAndPredicate) {
    using C = PB::YieldInstructionCaching;
    EXPECT_EQ(&C::GetWaitForSeconds(0.5f), &C::GetWaitForSeconds(0.5f));
    EXPECT_NE(&C::GetWaitForSeconds(0.5f), &C::GetWaitForSeconds(0.25f));
    // Scaled and realtime waits of equal length are kept apart; sharing one object would mix up
    // their realtime flags.
    EXPECT_NE(&C::GetWaitForSeconds(0.5f), &C::GetWaitForSecondsRealtime(0.5f));
    EXPECT_TRUE(C::GetWaitForSecondsRealtime(0.5f).realtime());
    EXPECT_FALSE(C::GetWaitForSeconds(0.5f).realtime());
    auto pred = std::make_shared<std::function<bool()>>([] { return true; });
    // Behaves like the first predicate but is a separate function object. Predicates are matched
    // by identity, so it gets a wait object of its own.
    auto other = std::make_shared<std::function<bool()>>([] { return true; });
    EXPECT_EQ(&C::GetWaitUntil(pred), &C::GetWaitUntil(pred));
    EXPECT_NE(&C::GetWaitUntil(pred), &C::GetWaitUntil(other));
    // A local type nobody else asks for, so the shared object is created on demand from the type
    // alone.
    struct Marker {
        int n = 7;
    };
    EXPECT_EQ(&C::Get<Marker>(), &C::Get<Marker>());
}

TEST_F(SdkBaseTest, SlotsCallEveryHandlerInOrderAndAnswerWithTheLast) {
    PB::Slot<int(int)> slot;
    std::vector<int> calls;
    // The comma operator records the call and then returns the sum. Add returns the id that Remove
    // needs later.
    const int first = slot.Add([&](int x) { return calls.push_back(1), x + 1; });
    slot.Add([&](int x) { return calls.push_back(2), x + 2; });
    // The handlers compute 11 and 12; both run, and the caller receives the last result.
    EXPECT_EQ(slot.Invoke(10), 12);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    slot.Remove(first);
    // The second handler survives the removal of the first.
    EXPECT_EQ(slot.Count(), 1u);
    // Slots start empty with every engine.
    PB::PostBidListener::Analytics::GetCountryCode().Add([] { return std::string("VN"); });
    // Without this reset a handler added by one test would still answer in the next one.
    Restart();
    EXPECT_TRUE(PB::PostBidListener::Analytics::GetCountryCode().Empty());
}

}  // namespace
}  // namespace postbid_test
