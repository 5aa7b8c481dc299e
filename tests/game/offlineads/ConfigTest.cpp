// The remote value "OfflineAds": what each text turns into, what is warned about, and what the
// remote-configuration manager does with it after a fetch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"
#include "sdk/offlinead/OfflineAdNetwork.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

namespace {

using P = OfflineAdsConfig::Provider;

class OfflineAdsConfigTest : public testing_support::EngineFixture {};

struct Case {
    const char* text;
    bool enable;
    P provider;
    int coins, stars, cap;
    const char* warning;  // a fragment of the one warning expected, or none
};

TEST_F(OfflineAdsConfigTest, EachTextParsesToItsRecordAndWarnsOnlyWhereItMust) {
    const Case cases[] = {
        {"", false, P::None, 25, 120, 10, nullptr},
        {"  \n\t", false, P::None, 25, 120, 10, nullptr},
        {R"({"enable":true,"provider":"playgap"})", true, P::PlayGap, 25, 120, 10, nullptr},
        {R"({"enable":true,"provider":"CROSSPROMO","coinInterValue":0,"starInterValue":7,
            "dailyInterCap":0})",
         true, P::CrossPromo, 0, 7, 0, nullptr},
        {R"({"enable":true,"provider":1})", true, P::None, 25, 120, 10, nullptr},
        {R"({"provider":"7"})", false, P::None, 25, 120, 10, nullptr},
        {R"({"provider":"2"})", false, P::CrossPromo, 25, 120, 10, nullptr},
        {R"({"provider":"Other"})", false, P::None, 25, 120, 10, nullptr},
        {R"({"enable":"true"})", false, P::None, 25, 120, 10,
         "OfflineAds config: invalid enable value. Using default."},
        {R"({"coinInterValue":-5})", false, P::None, 25, 120, 10,
         "OfflineAds config: negative coinInterValue value. Using default."},
        {R"({"coinInterValue":3.5})", false, P::None, 25, 120, 10,
         "OfflineAds config: invalid coinInterValue value. Using default."},
        {R"({"starInterValue":"9"})", false, P::None, 25, 120, 10,
         "OfflineAds config: invalid starInterValue value. Using default."},
        {R"({"dailyInterCap":-1})", false, P::None, 25, 120, 10,
         "OfflineAds config: negative dailyInterCap value. Using default."},
        // What was read before the error is dropped.
        {R"({"enable":true,"provider":"PlayGap","coinInterValue":5,"starInterValue":4294967296})",
         false, P::None, 25, 120, 10, "OfflineAds config parse failed. Using defaults. Error: "},
        {R"([1,2])", false, P::None, 25, 120, 10,
         "OfflineAds config parse failed. Using defaults. Error: "},
        {"not json", false, P::None, 25, 120, 10,
         "OfflineAds config parse failed. Using defaults. Error: "},
        {"null", false, P::None, 25, 120, 10,
         "OfflineAds config parse failed. Using defaults. Root json is invalid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLog();
        const OfflineAdsConfig got = OfflineAdsRuntimeConfig::ParseJson(c.text);
        EXPECT_EQ(got.enable, c.enable);
        EXPECT_EQ(got.provider, c.provider);
        EXPECT_EQ(got.coinInterValue, c.coins);
        EXPECT_EQ(got.starInterValue, c.stars);
        EXPECT_EQ(got.dailyInterCap, c.cap);
        int warnings = 0;
        for (const auto& line : LogLines())
            if (line.find("OfflineAds config") != std::string::npos) ++warnings;
        if (c.warning) {
            EXPECT_EQ(warnings, 1);
            EXPECT_TRUE(Logged(c.warning));
        } else {
            EXPECT_EQ(warnings, 0);
        }
    }
}

TEST_F(OfflineAdsConfigTest, EnabledOnlyWithAProviderAndSanitizeClampsWhatCannotHold) {
    OfflineAdsConfig c;
    c.enable = true;
    EXPECT_FALSE(c.IsEnabled());
    c.provider = P::CrossPromo;
    EXPECT_TRUE(c.IsEnabled());
    EXPECT_TRUE(c.IsEnabled(P::CrossPromo));
    EXPECT_FALSE(c.IsEnabled(P::PlayGap));
    c.provider = static_cast<P>(9);
    c.coinInterValue = -1;
    c.starInterValue = -2;
    c.dailyInterCap = -3;
    c.Sanitize();
    EXPECT_EQ(c.provider, P::None);
    EXPECT_EQ(c.coinInterValue, 0);
    EXPECT_EQ(c.starInterValue, 0);
    EXPECT_EQ(c.dailyInterCap, 0);
}

TEST_F(OfflineAdsConfigTest, ApplyKeepsTheTextAndReplacesTheRecord) {
    EXPECT_EQ(OfflineAdsRuntimeConfig::ConfigJson(), OfflineAdsRuntimeConfig::DefaultJson);
    OfflineAdsRuntimeConfig::ApplyJson(
        R"({"enable":true,"provider":"PlayGap","coinInterValue":3})");
    EXPECT_EQ(OfflineAdsRuntimeConfig::Current().coinInterValue, 3);
    EXPECT_TRUE(OfflineAdsRuntimeConfig::Current().IsEnabled(P::PlayGap));
    OfflineAdsRuntimeConfig::ApplyJson("  ");
    EXPECT_EQ(OfflineAdsRuntimeConfig::ConfigJson(), OfflineAdsRuntimeConfig::DefaultJson);
    EXPECT_FALSE(OfflineAdsRuntimeConfig::Current().IsEnabled());
    OfflineAdsRuntimeConfig::ApplyJson("{oops");
    EXPECT_EQ(OfflineAdsRuntimeConfig::ConfigJson(), "{oops");
    EXPECT_EQ(OfflineAdsRuntimeConfig::Current().coinInterValue, 25);
}

// The fetched value reaches the configuration (the getters still answer defaults while the
// fetch is ending), and the network's integration is on exactly when PlayGap is enabled.
TEST_F(OfflineAdsConfigTest, AFetchAppliesTheRemoteValueAndSetsTheIntegrationSwitch) {
    struct Switch {
        const char* text;
        bool on;
    };
    const Switch cases[] = {
        {R"({"enable":true,"provider":"PlayGap","coinInterValue":40})", true},
        {R"({"enable":true,"provider":"CrossPromo"})", false},
        {R"({"enable":false,"provider":"PlayGap"})", false},
    };
    for (const Switch& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        sdk::LocalRemoteConfig::Shared().SetServerValue(OfflineAdsRuntimeConfig::RemoteConfigKey,
                                                        c.text);
        engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigMgr>();
        for (int i = 0; i < 240 && !FirebaseRemoteConfigMgr::isFinish; ++i) Step();
        ASSERT_TRUE(FirebaseRemoteConfigMgr::isFinish);
        EXPECT_EQ(OfflineAdsRuntimeConfig::ConfigJson(), c.text);
        EXPECT_EQ(sdk::IOfflineAdNetwork::Current().MediationIntegration(), c.on);
    }
    EXPECT_EQ(OfflineAdsRuntimeConfig::Current().enable, false);
}

}  // namespace
