#include <gtest/gtest.h>

#include <string>

#include "game/merge/shell/cloud/FireStoreFusionFlower.h"
#include "game/merge/shell/cloud/FireStoreFusionFlowerStats.h"
#include "game/merge/shell/cloud/FireStoreUserFlower.h"
#include "game/merge/shell/cloud/FireStoreUserOtherData.h"

using namespace MergeGame::Cloud;
using nlohmann::json;

namespace {

TEST(CloudRecordsTest, ADocumentLackingFieldsReadsAsTheRecordsDefaults) {
    const FireStoreUserOtherData other = FireStoreUserOtherData::FromDocument(
        {{"LastSessionStartTime", {{"$ts", {5, 0}}}}, {"Goal", 2}});
    EXPECT_EQ(other.Goal, 2);
    EXPECT_TRUE(other.BoardObjectPresences.empty());
    EXPECT_TRUE(other.CustomerProgress.empty());
    EXPECT_FALSE(other.Currency.has_value());
    EXPECT_FALSE(other.LastSessionEndTime.has_value());
    EXPECT_FALSE(other.ClaimedDailyMissionReward);
    EXPECT_EQ(other.RemainSecondsForNextFreeGreenHeart, 0.0f);

    const FireStoreUserFlower album = FireStoreUserFlower::FromDocument({{"UserId", "p"}});
    EXPECT_EQ(album.UserId, "p");
    EXPECT_EQ(album.Capacity, 0);
    EXPECT_FALSE(album.FlowerCode.has_value());
    EXPECT_TRUE(album.Flowers.empty());

    const FireStoreFusionFlower flower = FireStoreFusionFlower::FromDocument(json::object());
    EXPECT_EQ(flower.Genre, "");
    EXPECT_EQ(flower.Order, 0);
    EXPECT_FALSE(flower.ImageAvailable);
}

TEST(CloudRecordsTest, IntegersReadBackAs32BitsAndOtherKindsAsDefaults) {
    struct Case {
        json stored;
        int read;
    };
    const Case cases[] = {
        {2147483647, 2147483647},
        {-2147483648LL, -2147483648LL},
        {2147483648LL, 0},
        {-2147483649LL, 0},
        {"7", 0},
        {1.5, 0},
        {true, 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FireStoreFusionFlowerStats::FromDocument({{"Count", c.stored}}).Count, c.read)
            << c.stored.dump();
    }
}

TEST(CloudRecordsTest, EveryRecordWritesItsStoredNamesAndReadsThemBack) {
    FireStoreUserOtherData other;
    other.BoardObjectPresences = {{"Rose", 3, 1, 2, 4, 7}};
    other.FlowerContainer = {{"Tulip", 9}};
    other.ClaimedDailyMissionReward = true;
    other.CustomerProgress = {{5, 2, {{"Rose", 3, 2}}, {0, 1}, {25, 2}}};
    other.Currency = FireStoreUserCurrency{40, 500, 12};
    other.DailyGemPurchaseCount = 3;
    other.Goal = 6;
    other.Dirties = {true};
    other.TutorialMainStep = 4;
    other.TutorialSubStep = 1;
    other.ContainerSlot = 5;
    other.LastSessionEndTime = "05/01/2027 11:00:00 AM";
    other.RemainSecondsForNextFreeGreenHeart = 12.25f;
    const json d = other.ToDocument();
    EXPECT_EQ(d["BoardObjectPresences"][0], json({{"Branch", "Rose"},
                                                  {"Level", 3},
                                                  {"X", 1},
                                                  {"Y", 2},
                                                  {"Type", 4},
                                                  {"ActiveFactor", 7}}));
    EXPECT_EQ(d["CustomerProgress"][0],
              json({{"Id", 5},
                    {"Level", 2},
                    {"Orders", {{{"Branch", "Rose"}, {"Level", 3}, {"Quantity", 2}}}},
                    {"Rewards", {0, 1}},
                    {"RewardQuantities", {25, 2}}}));
    EXPECT_EQ(d["Currency"], json({{"GreenHeart", 40}, {"Coin", 500}, {"Gem", 12}}));
    EXPECT_EQ(FireStoreUserOtherData::FromDocument(d).ToDocument(), d);

    FireStoreUserOtherData empty;
    const json e = empty.ToDocument();
    EXPECT_TRUE(e["Currency"].is_null());
    EXPECT_TRUE(e["LastSessionEndTime"].is_null());
    EXPECT_EQ(FireStoreUserOtherData::FromDocument(e).ToDocument(), e);

    FireStoreUserFlower album{"p", 6, std::nullopt, {{"A_B", 2}, {"A_C", 1}}};
    const json a = album.ToDocument();
    EXPECT_TRUE(a["FlowerCode"].is_null());
    EXPECT_EQ(a["Flowers"][1], json({{"Genre", "A_C"}, {"Order", 1}}));
    EXPECT_EQ(FireStoreUserFlower::FromDocument(a).ToDocument(), a);
    FireStoreFusionFlowerStats stats{"A_B", 3};
    EXPECT_EQ(stats.ToDocument(), json({{"Genre", "A_B"}, {"Count", 3}}));
}

}  // namespace
