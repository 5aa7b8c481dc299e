/*
 * Checks the small pieces that the cross promotion ads have in common: event subscriptions, the
 * log line, the cache of wait objects and the context built from a creative record. Each test
 * calls the static functions directly and compares what comes back. The event test also reads the
 * fixture's seen list, which gathers the dispatched events that reached a subscriber.
 */
#include "CrossPromoRig.h"

namespace crosspromo_test {
namespace {

class SharedTest : public CrossPromoRig {};

TEST_F(SharedTest, EachSubscriptionRunsAndOneUnsubscribeRemovesOne) {
    int calls = 0;
    const EventAction count = [&calls](NativeRewardedVideoEventInfo) { ++calls; };
    const int first = CrossPromotionAdEvents::Closed().Subscribe(count);
    CrossPromotionAdEvents::Closed().Subscribe(count);
    CrossPromotionAdEvents::Dispatch(AdFormat::Interstitial, "closed", "", "c0");
    EXPECT_EQ(calls, 2);
    // Both subscriptions hold the same callable, so the id is what picks the one to remove: the
    // next dispatch adds one call, 2 to 3.
    CrossPromotionAdEvents::Closed().Unsubscribe(first);
    CrossPromotionAdEvents::Dispatch(AdFormat::Interstitial, "closed", "", "c0");
    EXPECT_EQ(calls, 3);
    // Types route by exact name; an unknown one reaches nobody.
    seen.clear();
    CrossPromotionAdEvents::Dispatch(AdFormat::Rewarded, "Closed", "", "");
    CrossPromotionAdEvents::Dispatch(AdFormat::Rewarded, "show_success", "m", "");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "show_success");
    EXPECT_EQ(seen[0].message, "m");
}

TEST_F(SharedTest, TheLogLineCarriesTheTagAndTheLocalTime) {
    const engine::DateTime at(2027, 3, 4, 14, 5, 9, engine::DateTimeKind::Local);
    EXPECT_EQ(CrossPromotionAdLog::Line("Selected game: com.a.b", at),
              "<color=orange>[CrossPromoSDK]</color> [14:05:09] Selected game: com.a.b");
}

TEST_F(SharedTest, WaitsOfOneLengthAreSharedAndZeroLengthOnesAreNot) {
    EXPECT_EQ(WaitForSecondsCache::Get(5), WaitForSecondsCache::Get(5));
    EXPECT_NE(WaitForSecondsCache::Get(5), WaitForSecondsCache::Get(6));
    // These compare the returned pointers, so two requests for zero seconds must give two separate
    // objects.
    EXPECT_NE(WaitForSecondsCache::Get(0), WaitForSecondsCache::Get(0));
    EXPECT_DOUBLE_EQ(WaitForSecondsCache::Get(5)->seconds(), 5.0);
}

TEST_F(SharedTest, AContextTrimsTheRecordAndTakesTheHostsIds) {
    CrossPromotionListener::Parameter::GetSourceProjectId() = [] { return "proj"; };
    // The empty field and the one of two blanks both come out as no value, not as an empty string.
    const CreativeContext::Record r{" c0 ", " https://v.example/a.mp4 ", "", "Game", "  "};
    const auto c = CreativeContext::BuildCreativeContext(&r, " com.a.b ", AdFormat::Interstitial);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->CreativeId, "c0");
    EXPECT_EQ(c->VideoUrl, "https://v.example/a.mp4");
    EXPECT_FALSE(c->EndCardUrl.has_value());
    EXPECT_FALSE(c->IconUrl.has_value());
    EXPECT_EQ(c->StoreTarget, " com.a.b ");  // untrimmed
    EXPECT_EQ(c->SourceProjectId, "proj");
    EXPECT_EQ(c->SourceAuthId, "");
    EXPECT_EQ(c->CampaignName, "inter");
    // A video address that is blank after trimming gives no context at all, the same result as a
    // null record.
    const CreativeContext::Record noVideo{"c0", " ", "e", "g", "i"};
    EXPECT_FALSE(CreativeContext::BuildCreativeContext(&noVideo, "com.a.b", AdFormat::Rewarded));
    EXPECT_FALSE(CreativeContext::BuildCreativeContext(nullptr, "com.a.b", AdFormat::Rewarded));
}

}  // namespace
}  // namespace crosspromo_test
