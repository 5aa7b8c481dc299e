#include <fstream>
#include <sstream>

#include "CrossPromoRig.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "support/ScriptedRandom.h"

namespace crosspromo_test {
namespace {

class RemoteConfigTest : public CrossPromoRig {
protected:
    // The settings file as it stands on disk now.
    Json SettingsOnDisk() {
        std::ifstream in(engine::Files::InData("settings.json"));
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str(), nullptr, false);
    }
    std::vector<std::string> Batch(AdFormat format, std::string* app = nullptr) {
        std::string appId;
        std::vector<std::string> ids;
        for (const auto& c : RemoteConfigLoader::Instance().GetCreativeBatch(format, 0, appId))
            ids.push_back(c.creativeId);
        if (app) *app = appId;
        return ids;
    }
};

TEST_F(RemoteConfigTest, AnAcceptedRecordIsKeptVerbatimAndFlushedAndServesAfterARestart) {
    // Key order and spacing as received, not as a writer would put them.
    const std::string record =
        "{ \"games\": [" + GameOf("com.qorvex.garden", 1, {"c0", "c1"}).dump() + "], \"x\": 1 }";
    Provide(AdFormat::Rewarded, record);
    const Json disk = SettingsOnDisk();
    ASSERT_TRUE(disk.is_object());
    EXPECT_EQ(disk["string"]["CrossPromotion.RemoteConfig.Rewarded"], record);
    EXPECT_FALSE(disk["string"].contains("CrossPromotion.RemoteConfig.Interstitial"));

    Provide(AdFormat::Rewarded, "{}");
    EXPECT_TRUE(Logged("Invalid remote config payload for ad type Rewarded."));
    EXPECT_EQ(RemoteConfigLoader::Instance().HeldJson(AdFormat::Rewarded), record);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CrossPromotion.RemoteConfig.Rewarded"), record);
    Provide(AdFormat::Rewarded, R"({"games": [)");  // not JSON
    EXPECT_TRUE(Logged("Error loading config data. Reason: "));
    EXPECT_EQ(RemoteConfigLoader::Instance().HeldJson(AdFormat::Rewarded), record);

    Restart();
    std::string app;
    EXPECT_EQ(Batch(AdFormat::Rewarded, &app), (std::vector<std::string>{"c0", "c1"}));
    EXPECT_EQ(app, "com.qorvex.garden");
    EXPECT_TRUE(Batch(AdFormat::Interstitial).empty());
    EXPECT_TRUE(Logged("No games available in remote config for ad type Interstitial."));
}

TEST_F(RemoteConfigTest, ACreativeIsValidOnlyWithEverySixTextsAndARateOfZeroOrMore) {
    struct Case {
        const char* name;
        const char* key;
        Json value;  // null removes the key
        bool valid;
    };
    const Case cases[] = {
        {"complete", nullptr, nullptr, true},
        {"empty creativeName", "creativeName", "", false},
        {"blank videoUrl", "videoUrl", " \t", false},
        {"absent iconUrl", "iconUrl", nullptr, false},
        {"showRate -1", "showRate", -1, false},
        {"showRate 0", "showRate", 0, true},
        {"showRate absent", "showRate", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json creative = Creative("c0");
        if (c.key && c.value.is_null())
            creative.erase(c.key);
        else if (c.key)
            creative[c.key] = c.value;
        CrossPromoConfigData data;
        ASSERT_TRUE(RemoteConfigParser::TryParse(Record({Game("com.a.b", 1, {creative})}), data));
        EXPECT_EQ(RemoteConfigParser::IsConfigValid(&data), c.valid);
    }
}

TEST_F(RemoteConfigTest, TheReaderRefusesWrongTypesAndKeepsAbsentEntriesInPlace) {
    CrossPromoConfigData data;
    EXPECT_FALSE(RemoteConfigParser::TryParse(R"({"games": {"a": 1}})", data));
    EXPECT_FALSE(RemoteConfigParser::TryParse(R"({"games": [{"showRate": "high"}]})", data));
    EXPECT_FALSE(RemoteConfigParser::TryParse("[]", data));
    ASSERT_TRUE(RemoteConfigParser::TryParse(
        Record({nullptr, GameOf("com.a.b", 1, {"c0"}), Json{{"unknown", true}}}), data));
    ASSERT_EQ(data.games.size(), 3u);
    EXPECT_FALSE(data.games[0].has_value());
    EXPECT_TRUE(RemoteConfigParser::IsConfigValid(&data));
}

TEST_F(RemoteConfigTest, TheWeightedDrawPicksByRunningSumsAndFallsBackToTheFirstValidGame) {
    const std::string weighted =
        Record({GameOf("com.g.one", 0, {"a"}), GameOf("com.g.two", 2, {"b"}),
                GameOf("com.g.three", 6, {"c"})});
    Provide(AdFormat::Rewarded, weighted);
    const struct {
        double r;
        const char* game;
    } draws[] = {{0, "com.g.two"}, {1.99, "com.g.two"}, {2, "com.g.three"}, {8, "com.g.three"}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.r);
        testing_support::ScriptedRandom script({d.r});
        std::string app;
        Batch(AdFormat::Rewarded, &app);
        EXPECT_EQ(app, d.game);
    }
    // No positive rate: the first game that has a valid creative, with no draw at all.
    Json broken = Creative("x");
    broken["creativeName"] = "";
    Provide(AdFormat::Interstitial,
            Record({Game("com.g.broken", 0, {broken}), GameOf("com.g.zero", 0, {"z"}),
                    GameOf("com.g.negative", -3, {"n"})}));
    testing_support::ScriptedRandom noDraws({});
    for (int i = 0; i < 3; ++i) {
        std::string app;
        EXPECT_EQ(Batch(AdFormat::Interstitial, &app), std::vector<std::string>{"z"});
        EXPECT_EQ(app, "com.g.zero");
    }
}

TEST_F(RemoteConfigTest, TheBatchSkipsInvalidAndRepeatedIdsAndHonoursTheLimit) {
    Json blankId = Creative("  ");
    Json invalid = Creative("bad");
    invalid["showRate"] = -1;
    Provide(AdFormat::Rewarded, Record({Game("com.a.b", 1,
                                             {Creative("c0"), Creative(" c0 "), Creative("C0"),
                                              blankId, invalid, Creative("c1")})}));
    EXPECT_EQ(Batch(AdFormat::Rewarded), (std::vector<std::string>{"c0", "C0", "c1"}));
    std::string app;
    EXPECT_EQ(RemoteConfigLoader::Instance().GetCreativeBatch(AdFormat::Rewarded, 2, app).size(),
              2u);
    EXPECT_EQ(RemoteConfigLoader::GetWeightedIndex({}), -1);
    EXPECT_EQ(RemoteConfigLoader::GetWeightedIndex({0, -1}), -1);
}

}  // namespace
}  // namespace crosspromo_test
