#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/shop/OfferContents.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

using namespace OfferContentsConfig;

std::vector<std::string> Lines(const std::optional<std::vector<RewardData>>& lines) {
    std::vector<std::string> out;
    if (lines)
        for (const auto& l : *lines) out.push_back(l.ToString());
    return out;
}

class OfferContentsTest : public testing_support::EngineFixture {
protected:
    // The remote service's values as a finished fetch leaves them.
    void Remote(const std::string& key, const std::string& text) {
        auto& remote = sdk::LocalRemoteConfig::Shared();
        remote.SetServerValue(key, text);
        bool fetched = false, activated = false;
        remote.Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
        for (int i = 0; i < 600 && !fetched; ++i) Step();
        remote.Activate([&](bool) { activated = true; });
        for (int i = 0; i < 600 && !activated; ++i) Step();
        ASSERT_TRUE(fetched && activated);
        testing_support::RemoteConfigProbe::Values().isFinish = true;
    }
    std::vector<std::string> Order(bool more) {
        const Audience* audience = OfferContentsRemoteConfigManager::GetAudience();
        if (!audience) return {"(none)"};
        return more ? audience->More : audience->Default;
    }
};

TEST_F(OfferContentsTest, BuiltInOrderAndContentsServeBeforeRemoteValues) {
    OfferContentsRemoteConfigManager::FetchConfig();
    EXPECT_TRUE(Logged("Bundle location load default value"));
    EXPECT_EQ(Order(false), (std::vector<std::string>{"starter", "master", "coinfree", "packcoin2",
                                                      "packcoin3"}));
    EXPECT_EQ(Order(true).size(), 17u);
    EXPECT_EQ(Order(true).front(), "eventoffer");

    struct Case {
        const char* key;
        std::vector<std::string> lines;
    } cases[] = {
        {"Master",
         {"C,500, False", "H,5, False", "F,5, False", "B,5, False", "R,5, False", "T,5, False",
          "E,5, False"}},
        {"Legend",
         {"C,8000, False", "H,80, False", "F,80, False", "B,80, False", "R,80, False",
          "T,80, False", "E,80, False"}},
        {"Pack 1", {"C,150, False"}},
        {"FreePack", {"C,10, False"}},
        {"RemoveAdsOffer", {"C,200, False"}},
        {"VideoAds", {"C,10, False"}},
        {"RemoveAds", {}},
        {"EventOffer", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(OfferContentsValueManager::GetRewardData2(c.key)), c.lines) << c.key;

    testing_support::RemoteConfigProbe::Values().ShopGetFreeCoin = 35;
    EXPECT_EQ(Lines(OfferContentsValueManager::GetRewardData2("VideoAds")),
              (std::vector<std::string>{"C,35, False"}))
        << "the video package follows the remote value at the time of the lookup";
}

TEST_F(OfferContentsTest, ConfigurationNamesMapToPackageKeys) {
    struct Case {
        const char* name;
        const char* key;
    } cases[] = {{"starter", "Beginner"},
                 {"legendary", "Legend"},
                 {"noad", "RemoveAds"},
                 {"packcoin6", "Pack 6"},
                 {"coinfreevideo", "VideoAds"},
                 {"weeklyoffer", "WeeklyChallenge"},
                 {"Master", ""},
                 {"unknown", ""}};
    for (const Case& c : cases) EXPECT_EQ(PackageLocation::GetPackageName(c.name), c.key) << c.name;
}

TEST_F(OfferContentsTest, RemoteContentsReplaceOnlyTheKeysTheyList) {
    Remote(
        "InAppPurchaseValues",
        R"({"ProductValues":[{"ProductId":"Master","RewardList":{"Rewards":[{"RewardName":"C","Quantity":700}]}},)"
        R"({"ProductId":"Super","RewardList":{"Rewards":[]}}]})");
    OfferContentsRemoteConfigManager::FetchConfig();
    ASSERT_TRUE(OfferContentsRemoteConfigManager::IsInitialized());
    EXPECT_EQ(Lines(OfferContentsValueManager::GetRewardData2("Master")),
              (std::vector<std::string>{"C,700, False"}));
    EXPECT_EQ(Lines(OfferContentsValueManager::GetRewardData2("Super")).front(), "C,1000, False")
        << "an empty remote list counts as absent";
    EXPECT_EQ(Lines(OfferContentsValueManager::GetRewardData2("Pack 2")),
              (std::vector<std::string>{"C,500, False"}));

    Remote("InAppPurchaseValues", "");
    OfferContentsRemoteConfigManager::FetchConfig();
    EXPECT_FALSE(OfferContentsRemoteConfigManager::IsInitialized());
    EXPECT_EQ(Lines(OfferContentsValueManager::GetRewardData2("Master")).front(), "C,500, False");

    Remote("InAppPurchaseValues", "{broken");
    OfferContentsRemoteConfigManager::FetchConfig();
    EXPECT_FALSE(OfferContentsRemoteConfigManager::IsInitialized());
    EXPECT_TRUE(Logged("InAppPurchaseValues: "));
}

TEST_F(OfferContentsTest, ARemoteOrderStaysWhenTheValueLaterEmptiesAndABrokenOneFallsBack) {
    Remote(
        "BundleLocation",
        R"({"Audiences":[{"AudienceType":"NonPurchaser","Default":["mega"],"More":["giant"]}]})");
    OfferContentsRemoteConfigManager::FetchConfig();
    EXPECT_EQ(Order(false), (std::vector<std::string>{"mega"}));
    Remote("BundleLocation", "");
    OfferContentsRemoteConfigManager::FetchConfig();
    EXPECT_EQ(Order(false), (std::vector<std::string>{"mega"}));
    Remote("BundleLocation", "[1,2");
    OfferContentsRemoteConfigManager::FetchConfig();
    EXPECT_EQ(Order(false).front(), "starter");
}

TEST_F(OfferContentsTest, QuantityTextsFollowTheirObjectsNames) {
    std::vector<engine::ui::Text*> texts;
    for (const char* name : {"C", "H", "TTime"})
        texts.push_back(engine::GameObject::CreateUI(name)->AddComponent<engine::ui::Text>());
    OfferContentsValueManager::SetTextValues("Super", texts);
    EXPECT_EQ(texts[0]->text, "1000");
    EXPECT_EQ(texts[1]->text, "10");
    EXPECT_EQ(texts[2]->text, "0");
    OfferContentsValueManager::SetTextValues("RemoveAds", texts);
    for (auto* t : texts) EXPECT_EQ(t->text, "0");
}

}  // namespace
