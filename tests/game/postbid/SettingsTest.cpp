#include <gtest/gtest.h>

#include "PostBidFixture.h"
#include "PostbidFixtures.h"
#include "game/postbid/core/BannerConfig.h"
#include "game/postbid/core/PostBidSettings.h"

namespace postbid_test {
namespace {

using PB::Partner;
namespace fx = fixtures;

const AdType kFormats[] = {AdType::Rewarded, AdType::Interstitial, AdType::Banner};
const Partner kPartners[] = {Partner::Admob, Partner::BidMachine, Partner::Knorex};

class SettingsTest : public PostBidFixture {
protected:
    PB::PostBidRemoteConfigManager Loaded(const std::string& text) {
        SetPostbid(text);
        PB::PostBidRemoteConfigManager m;
        m.FetchData();
        return m;
    }
};

TEST_F(SettingsTest, AnEmptyRecordLeavesEveryFormatOff) {
    const auto m = Loaded("");
    for (AdType t : kFormats) {
        EXPECT_FALSE(m.IsEnabled(t));
        EXPECT_FALSE(m.IsUsePartner(t));
        EXPECT_EQ(m.GetMultiplyValue(t), 1.0f);
        EXPECT_EQ(m.GetAddValue(t), 0.0f);
        for (Partner p : kPartners) EXPECT_FALSE(m.IsAdFormatEnabled(t, p));
    }
    EXPECT_EQ(m.GetKnorexAbTestFlag(), -1);
    EXPECT_FALSE(m.IsKeepLastWinBid());
    EXPECT_TRUE(m.HasRecord());  // the built-in default is held
}

TEST_F(SettingsTest, BeforeTheFirstLoadQueriesAnswerFromTheDefaultAndTheTextSaysNullSetting) {
    PB::PostBidRemoteConfigManager m;
    EXPECT_EQ(m.ToJson(), "null setting");
    EXPECT_EQ(m.ToString(), "null setting");
    EXPECT_FALSE(m.IsEnabled(AdType::Interstitial));
    EXPECT_TRUE(m.HasRecord());  // the query took and kept the default
    EXPECT_NE(m.ToJson(), "null setting");
    // A later good load still replaces it.
    SetPostbid(fx::kPartial);
    m.FetchData();
    EXPECT_TRUE(m.IsEnabled(AdType::Interstitial));
}

TEST_F(SettingsTest, AValidRecordAnswersEveryQuestion) {
    const auto m = Loaded(fx::kValid);
    for (AdType t : kFormats) EXPECT_TRUE(m.IsEnabled(t));
    EXPECT_TRUE(m.IsAdFormatEnabled(AdType::Rewarded, Partner::Knorex));
    EXPECT_FALSE(m.IsAdFormatEnabled(AdType::Banner, Partner::Knorex));
    EXPECT_EQ(m.GetMultiplyValue(AdType::Rewarded), 1.25f);
    EXPECT_EQ(m.GetAddValue(AdType::Rewarded), 0.5f);
    EXPECT_EQ(m.GetRotateStep(AdType::Interstitial), 2);
    EXPECT_TRUE(m.IsKnorexUseLiveServerHost());
    EXPECT_EQ(m.GetKnorexAbTestFlag(), 3);
    EXPECT_TRUE(m.IsBidMachinePreventZeroBid());
    EXPECT_TRUE(m.IsKeepLastWinBid());
    EXPECT_TRUE(m.IsTestMode(Partner::Knorex));
    EXPECT_FALSE(m.IsTestMode(Partner::BidMachine));
}

TEST_F(SettingsTest, PartnerEligibilityNeedsEnableUsePartnersAndTheExactName) {
    {
        const auto m = Loaded(fx::kEnabledWithoutPartners);
        EXPECT_TRUE(m.IsEnabled(AdType::Rewarded));
        for (Partner p : kPartners) EXPECT_FALSE(m.IsAdFormatEnabled(AdType::Rewarded, p));
    }
    {
        const auto m = Loaded(fx::kLowerCaseAdmob);
        EXPECT_TRUE(m.IsEnabled(AdType::Banner));
        EXPECT_TRUE(m.IsUsePartner(AdType::Banner));
        for (Partner p : kPartners) EXPECT_FALSE(m.IsAdFormatEnabled(AdType::Banner, p));
    }
}

TEST_F(SettingsTest, MissingKeysKeepTheirDefaultsAndTheAbFlagTellsAbsentFromDefault) {
    const auto partial = Loaded(fx::kPartial);
    EXPECT_TRUE(partial.IsEnabled(AdType::Interstitial));
    EXPECT_FALSE(partial.IsUsePartner(AdType::Interstitial));
    EXPECT_EQ(partial.GetMultiplyValue(AdType::Interstitial), 1.0f);
    EXPECT_FALSE(partial.IsEnabled(AdType::Rewarded));  // a missing format reads as its defaults
    EXPECT_EQ(partial.GetKnorexAbTestFlag(), -2);       // additional_settings without the flag
    EXPECT_TRUE(partial.IsKeepLastWinBid());
    EXPECT_EQ(Loaded(fx::kEnabledWithoutPartners).GetKnorexAbTestFlag(),
              -1);  // no additional_settings
}

TEST_F(SettingsTest, TextThatDoesNotReadKeepsTheRecordHeldBefore) {
    for (const char* bad :
         {fx::kMalformedTruncated, fx::kMalformedWrongKind, fx::kMalformedRoot,
          R"({"rv":{"add_value":1e39}})", R"({"inter":{"rotate_step":2.5}})",
          R"({"inter":{"rotate_step":4294967296}})", R"({"partners_test_mode":[1]})"}) {
        SCOPED_TRACE(bad);
        SetPostbid(fx::kPartial);
        PB::PostBidRemoteConfigManager m;
        m.FetchData();
        SetPostbid(bad);
        m.FetchData();
        EXPECT_TRUE(m.IsEnabled(AdType::Interstitial));
        EXPECT_TRUE(m.IsKeepLastWinBid());
        // An empty value keeps it too.
        SetPostbid("");
        m.FetchData();
        EXPECT_TRUE(m.IsEnabled(AdType::Interstitial));
    }
    // At the first load a bad text leaves the built-in default.
    const auto first = Loaded(fx::kMalformedWrongKind);
    EXPECT_FALSE(first.IsEnabled(AdType::Interstitial));
}

TEST_F(SettingsTest, NoStringGetterReadsAsAnEmptyValue) {
    PB::PostBidListener::RemoteConfig::GetStringValue().Clear();
    PB::PostBidRemoteConfigManager m;
    m.FetchData();
    EXPECT_FALSE(m.IsEnabled(AdType::Banner));
    EXPECT_TRUE(m.HasRecord());
}

TEST_F(SettingsTest, AFormatOutsideTheThreeGetsTheFallbacks) {
    const auto m = Loaded(fx::kValid);
    const auto other = static_cast<AdType>(7);
    EXPECT_FALSE(m.IsEnabled(other));
    EXPECT_FALSE(m.IsUsePartner(other));
    EXPECT_FALSE(m.IsAdFormatEnabled(other, Partner::Admob));
    EXPECT_EQ(m.GetMultiplyValue(other), 1.0f);
    EXPECT_EQ(m.GetAddValue(other), 0.0f);
    EXPECT_EQ(m.GetRotateStep(other), 0);
}

TEST_F(SettingsTest, TheJsonWritesBackToTheSameRecord) {
    for (const char* text : {fx::kValid, fx::kPartial, fx::kLowerCaseAdmob, "{}"}) {
        SCOPED_TRACE(text);
        const auto read = PB::PostBidAdSettings::FromJson(text);
        ASSERT_TRUE(read);
        const auto back = PB::PostBidAdSettings::FromJson(read->ToJson());
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == *read);
    }
    // A float keeps its shortest text in the JSON.
    const auto read = PB::PostBidAdSettings::FromJson(R"({"rv":{"multiply_value":1.1}})");
    EXPECT_NE(read->ToJson().find("\"multiply_value\": 1.1,"), std::string::npos);
    EXPECT_NE(read->ToJson().find("\"additional_settings\": null"), std::string::npos);
}

TEST_F(SettingsTest, TheTextFormListsEachFormatAndTheSwitches) {
    const auto m = Loaded(fx::kValid);
    EXPECT_EQ(m.ToString(),
              "- Segment: whales\n"
              "- Rewarded Ad: Enable: True, Use Partners: True, Add Value: 0.5, Multiply Value: "
              "1.25, Rotate Step: 0, Partners: BidMachine, Knorex, Admob\n"
              "- Interstitial Ad: Enable: True, Use Partners: True, Add Value: 0, Multiply Value: "
              "1, Rotate Step: 2, Partners: BidMachine, Knorex, Admob\n"
              "- Banner Ad: Enable: True, Use Partners: True, Add Value: 0, Multiply Value: 1, "
              "Rotate Step: 0, Partners: BidMachine, Admob\n"
              "- Test Mode: Knorex\n"
              "- Additional Settings: Knorex use live server host: TrueKnorex ab test flag: "
              "3BidMachine prevent zero bid: TrueKeep last win bid: True\n");
}

TEST_F(SettingsTest, BannerRefreshStartsAtItsDefaultsWithEachEngine) {
    PB::BannerConfig::BannerManualRefreshRate = 40;
    PB::BannerConfig::BannerManualEnable = true;
    Restart();
    EXPECT_EQ(PB::BannerConfig::BannerManualRefreshRate, 15);
    EXPECT_FALSE(PB::BannerConfig::BannerManualEnable);
}

}  // namespace
}  // namespace postbid_test
