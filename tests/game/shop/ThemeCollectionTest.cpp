#include <gtest/gtest.h>

#include <string>

#include "ThemeCollectionFixture.h"
#include "game/core/data/GameData.h"
#include "game/shop/YorpRewardData.h"
#include "game/shop/themes/ThemeCollectionManager.h"

namespace {

using ThemeCollectionTest = shop_test::ThemeCollectionFixture;

TEST_F(ThemeCollectionTest, ThemeSaveTextReadsPartByPart) {
    struct Case {
        std::string stored;
        std::string exported;
    };
    const Case cases[] = {
        {"", "0,0,0,0,0"},  // an empty part leaves its theme alone
        {"2047,5", "2047,5,0,0,0"},
        {"2047,abc,7", "2047,0,7,0,0"},
        {"2047,5,1,1,1,1,1,1", "2047,5,1,1,1"},  // parts beyond the themes are ignored
        {"2047,1536", "2047,1536,0,0,0"},        // claimed and tracked, no pieces
        {"2047,4095", "2047,2047,0,0,0"},        // bits above 10 are dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        themes->DeleteThemeCollectionData();
        for (auto& theme : themes->themeDataList.itemDataList) theme.ClearData();
        themes->ImportSyncData(c.stored);
        EXPECT_EQ(themes->ExportDataToSync(), c.exported);
    }
    // A fresh collection: the first theme complete and claimed, and it is the background.
    themes->DeleteThemeCollectionData();
    EXPECT_EQ(themes->ExportDataToSync(), "2047,0,0,0,0");
    EXPECT_EQ(ThemeCollectionManager::GetCurrentThemeIndex(), 0);
    // Claimed but not complete: nothing to claim, and the text goes round unchanged.
    themes->ImportSyncData("2047,517");
    EXPECT_FALSE(themes->HasAnyThemeToClaim());
    themes->ImportSyncData(themes->ExportDataToSync());
    EXPECT_EQ(themes->ExportDataToSync(), "2047,517,0,0,0");
    themes->ImportSyncData("2047,511");
    EXPECT_TRUE(themes->HasAnyThemeToClaim());
}

TEST_F(ThemeCollectionTest, AChestPieceComesFromAnUnlockedThemeThatMissesIt) {
    themes->ImportSyncData("2047,5");
    GameData::ForceUpdateLevel(8);  // level 9 shown: only the first theme is unlocked
    EXPECT_FALSE(themes->HasAnyAvailablePiece());
    GameData::ForceUpdateLevel(9);
    ASSERT_TRUE(themes->HasAnyAvailablePiece());
    for (int roll = 0; roll < 20; ++roll) {
        const auto [theme, piece] = themes->RandomCollectionPiece();
        EXPECT_EQ(theme, 1);
        EXPECT_TRUE(piece >= 0 && piece < 9 && piece != 0 && piece != 2) << piece;
    }
    ThemeCollectionManager::CheatGenThemePiece = true;
    EXPECT_TRUE(ThemeCollectionManager::IsGenPieceReward());
}

TEST_F(ThemeCollectionTest, CompletingAThemeIsTrackedAndSelectingOneIsStored) {
    themes->ImportSyncData("2047,255");
    const size_t completes = Events("background_complete").size();
    const size_t selects = Events("background_select").size();
    themes->CollectPiece(1, 8);
    EXPECT_TRUE(themes->Theme(1)->IsComplete());
    EXPECT_EQ(Events("background_complete").size(), completes + 1);
    themes->ClaimRewards(1);
    EXPECT_EQ(themes->ExportDataToSync(), "2047,1023,0,0,0");
    themes->SelectTheme(1);
    EXPECT_EQ(ThemeCollectionManager::GetCurrentThemeIndex(), 1);
    EXPECT_EQ(Events("background_select").size(), selects + 1);
}

TEST(YorpRewardDataTest, TypesMapToRewardNamesAndItemTypes) {
    using EventTracking::ItemType;
    using YorpRewardData::RewardType;
    struct Case {
        RewardType type;
        std::string name;
        ItemType item;
        bool timed;
    };
    const Case cases[] = {
        {RewardType::Coin, "C", ItemType::Coin, false},
        {RewardType::TileReturn, "R", ItemType::TileReturn, false},
        {RewardType::ExtraTime, "E", ItemType::ExtraTime, false},
        {RewardType::Thunder, "T", ItemType::Thunder, false},
        {RewardType::UnlimitedExtraTime, "ETime", ItemType::ExtraTime, true},
        {RewardType::UnlimitedThunder, "TTime", ItemType::Thunder, true},
        {RewardType::Star, "Star", ItemType::Star, false},
        {static_cast<RewardType>(12), "", ItemType::Coin, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const YorpRewardData::YorpRewardData reward(c.type, 60);
        EXPECT_EQ(reward.GetRewardNameInGES(), c.name);
        EXPECT_EQ(reward.GetItemTypeTracking(), c.item);
        EXPECT_EQ(reward.IsRewardTimeType(), c.timed);
        EXPECT_EQ(reward.GetCorrespondingGesRewardData(),
                  QVXGameEvent::DynamicReward::RewardData(c.name, 60));
    }
    EXPECT_EQ(YorpRewardData::YorpRewardData(static_cast<RewardType>(-1), 1).GetRewardSpriteInGES(),
              nullptr);
}

}  // namespace
