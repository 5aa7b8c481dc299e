#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ThemeCollectionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/components/RewardAnimController.h"
#include "game/screens/components/ThemePieceAnimController.h"
#include "game/screens/home/StateHome.h"
#include "game/shop/StateLevelChest.h"
#include "game/shop/StateOpenChest.h"
#include "game/shop/StateRewardAnim.h"
#include "game/shop/StateStarChest.h"
#include "game/shop/themes/ThemeCollectionManager.h"
#include "game/shop/themes/ThemePieceViews.h"
#include "support/level/RemoteConfigProbe.h"
#include "tests/support/screens/HomeProbe.h"

namespace {

using testing_support::HomeProbe;

using engine::PlayerPrefs;

class ChestTest : public shop_test::ThemeCollectionFixture {
protected:
    // Every unlocked theme complete: no chest can roll a piece.
    void NoPieceToGive() { themes->ImportSyncData("2047,511,511,511,511"); }
    StateHome* Home() { return states->StateHome.get(); }
    StateOpenChest* Chest() { return PopupAs<StateOpenChest>("OpenChest"); }
    int Boosters() {
        int n = 0;
        for (BoosterType b : {BoosterType::Hint, BoosterType::Freeze, BoosterType::ExtraBox,
                              BoosterType::TileReturn})
            n += BoosterTypeExtensions::GetTotal(b);
        return n;
    }
};

TEST_F(ChestTest, InfoPopupsShowTheProgressOfANotReadyChest) {
    GameData::ForceUpdateLevel(7);
    PlayerPrefs::SetInt("LevelChestReward", 2);
    GameData::SetStarChestProgress(999);
    Home()->OnLevelChestClicked();
    StepSeconds(0.5);
    ASSERT_EQ(TopPopup(), "StateLevelChest");
    auto* level = PopupAs<StateLevelChest>("StateLevelChest");
    EXPECT_EQ(level->levelText->text, "Reach <color=#CB3204>level 10</color> to open!");
    EXPECT_EQ(level->progressText->text, "8/10");
    EXPECT_NEAR(level->progressBar->fillAmount(), 0.6f, 1e-5);
    level->OnCloseClick();
    StepSeconds(0.5);
    // 999 stars are not a chest.
    Home()->OnStarChestClicked();
    StepSeconds(0.5);
    ASSERT_EQ(TopPopup(), "StateStarChest");
    auto* star = PopupAs<StateStarChest>("StateStarChest");
    EXPECT_EQ(star->progressText->text, "999/1000");
    EXPECT_NEAR(star->progressBar->fillAmount(), 0.999f, 1e-5);
}

TEST_F(ChestTest, AReadyChestIsUsedUpOnlyWhenItsContentsAreClaimed) {
    NoPieceToGive();
    GameData::ForceUpdateLevel(11);  // level 12 shown; the chest was due at 10
    PlayerPrefs::SetInt("LevelChestReward", 2);
    GameData::SetGem(0);
    const int boosters = Boosters();
    Home()->OnLevelChestClicked();
    StepSeconds(1.5);
    ASSERT_EQ(TopPopup(), "OpenChest");
    EXPECT_FALSE(StateOpenChest::IsStarChest);
    // Open but not claimed: leaving the game now keeps the chest.
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 2);
    StateOpenChest* chest = Chest();
    EXPECT_GE(chest->coinReward, 6);
    EXPECT_LE(chest->coinReward, 19);
    ASSERT_EQ(chest->rewards.size(), 2u);
    EXPECT_EQ(chest->TextCoinQuanlity->text, "+" + std::to_string(chest->coinReward));
    const int coins = chest->coinReward;
    EXPECT_TRUE(Click("ScreensCanvas/OpenChest/Panel/ButtonClaim"));
    EXPECT_EQ(GameData::GetGem(), coins);
    EXPECT_EQ(Boosters(), boosters + 2);
    // One chest for the skipped one too; the next is at 15.
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 3);
    EXPECT_EQ(HomeProbe(Home()).TextLevelChestProgress()->text, "12/15");
    // A second claim of the same showing gives nothing.
    chest->OnClaimClick();
    EXPECT_EQ(GameData::GetGem(), coins);
    StepSeconds(0.3);
    EXPECT_EQ(TopPopup(), "StateRewardAnim");

    // The star chest is emptied at its claim, not at its opening.
    StepSeconds(3);
    GameData::SetStarChestProgress(1000);
    Home()->OnStarChestClicked();
    StepSeconds(1.5);
    ASSERT_EQ(TopPopup(), "OpenChest");
    EXPECT_TRUE(StateOpenChest::IsStarChest);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    Chest()->OnClaimClick();
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
}

TEST_F(ChestTest, ContentsFollowTheUnlockedBoosters) {
    NoPieceToGive();
    struct Case {
        int storedLevel;
        std::vector<BoosterType> allowed;
    };
    const Case cases[] = {
        {4, {}},
        {5, {BoosterType::Hint}},
        {8, {BoosterType::Hint, BoosterType::TileReturn}},
        {30,
         {BoosterType::Hint, BoosterType::TileReturn, BoosterType::Freeze, BoosterType::ExtraBox}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        GameData::ForceUpdateLevel(c.storedLevel);
        for (int roll = 0; roll < 8; ++roll) {
            Open("OpenChest");
            StateOpenChest* chest = Chest();
            EXPECT_FALSE(chest->isCollectThemePiece);
            EXPECT_GE(chest->coinReward, 6);
            EXPECT_LE(chest->coinReward, 19);
            EXPECT_EQ(chest->rewards.size(), c.allowed.empty() ? 0u : 2u);
            for (BoosterType b : chest->rewards)
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), b), c.allowed.end());
            states->ExitPopUp();
            StepSeconds(0.5);
        }
    }
}

TEST_F(ChestTest, AVideoDoublesTheContentsAndThenClaims) {
    NoPieceToGive();
    GameData::ForceUpdateLevel(30);
    GameData::SetGem(0);
    testing_support::RemoteConfigProbe::Values().enableDoubleChest = true;
    ASSERT_TRUE(RewardedReady());
    Open("OpenChest");
    StepSeconds(0.5);
    EXPECT_TRUE(engine::GameObject::Find("ScreensCanvas/OpenChest/Panel/Option2Buttons"));
    EXPECT_FALSE(engine::GameObject::Find("ScreensCanvas/OpenChest/Panel/ButtonClaim"));
    StateOpenChest* chest = Chest();
    const int coins = chest->coinReward;
    std::vector<BoosterType> once = chest->rewards;
    const int boosters = Boosters();
    ASSERT_TRUE(Click("ScreensCanvas/OpenChest/Panel/Option2Buttons/ButtonClaimDouble"));
    for (int i = 0; i < 600 && chest->rewardsAreAvailable; ++i) Step();
    EXPECT_FALSE(chest->rewardsAreAvailable);
    EXPECT_EQ(GameData::GetGem(), 2 * coins);
    EXPECT_EQ(Boosters(), boosters + 4);
    testing_support::RemoteConfigProbe::Values().enableDoubleChest = false;
}

TEST_F(ChestTest, AThemePieceIsTheWholeChestAndIsCollectedOnClaim) {
    themes->ImportSyncData("2047,5");
    GameData::ForceUpdateLevel(9);  // the second theme is unlocked at level 10
    GameData::SetGem(0);
    ThemeCollectionManager::CheatGenThemePiece = true;
    testing_support::RemoteConfigProbe::Values().enableDoubleChest = true;
    Open("OpenChest");
    StepSeconds(0.5);
    StateOpenChest* chest = Chest();
    ASSERT_TRUE(chest->isCollectThemePiece);
    EXPECT_EQ(chest->_themePieceReward.first, 1);
    const int piece = chest->_themePieceReward.second;
    EXPECT_TRUE(piece != 0 && piece != 2 && piece >= 0 && piece < 9) << piece;
    EXPECT_TRUE(chest->rewards.empty());
    // The piece shows its own frame over its own third of the theme's picture.
    ThemePieceRewardUI* view = chest->themePieceRewardUI.get();
    ASSERT_TRUE(view && view->gameObject().activeInHierarchy());
    EXPECT_EQ(view->pieceImg->sprite.path, "Sprites/Theme/piece_" + std::to_string(piece));
    EXPECT_EQ(view->backgroundImg->sprite.path, "Theme/bg_beach");
    const engine::Vec2 at = view->backgroundImg->gameObject().rectTransform()->anchoredPosition;
    EXPECT_NEAR(at.x, (1 - piece % 3) * 180 * 0.8f, 1e-3);
    EXPECT_NEAR(at.y, (piece / 3 - 1) * 320 * 0.8f, 1e-3);
    // No doubling with a piece.
    EXPECT_FALSE(engine::GameObject::Find("ScreensCanvas/OpenChest/Panel/Option2Buttons"));
    chest->OnClaimClick();
    EXPECT_EQ(GameData::GetGem(), 0);
    EXPECT_TRUE(themes->Theme(1)->HasPiece(piece));
    EXPECT_EQ(themes->ExportDataToSync(), "2047," + std::to_string(5 | 1 << piece) + ",0,0,0");
    // The piece flies to the collection tab, and the fly-in closes itself a second later.
    StepSeconds(0.5);
    ASSERT_EQ(TopPopup(), "StateRewardAnim");
    auto* flyIn = PopupAs<StateRewardAnim>("StateRewardAnim");
    ASSERT_TRUE(flyIn->shield->raycastTarget);
    auto* flight = flyIn->rewardAnimController->themePieceAnimController.get();
    ASSERT_TRUE(flight && flight->collectionButton);
    EXPECT_EQ(flight->pieceRewardUI->pieceImg->sprite.path,
              "Sprites/Theme/piece_" + std::to_string(piece));
    StepSeconds(1.0);
    EXPECT_NE(TopPopup(), "StateRewardAnim");
    EXPECT_FALSE(flyIn->shield->raycastTarget);
    testing_support::RemoteConfigProbe::Values().enableDoubleChest = false;
}

TEST_F(ChestTest, ShownRewardBlocksSitCentredWithoutGaps) {
    NoPieceToGive();
    GameData::ForceUpdateLevel(40);
    Open("OpenChest");
    StepSeconds(1.5);
    StateOpenChest* chest = Chest();
    std::vector<float> xs;
    for (engine::ui::Text* text :
         {chest->TextCoinQuanlity.get(), chest->TextHintQuanlity.get(),
          chest->TextTileReturnQuanlity.get(), chest->TextFreezeQuanlity.get(),
          chest->TextExtraBoxQuanlity.get()}) {
        engine::GameObject& block = text->transform().parent()->gameObject();
        if (block.activeSelf())
            xs.push_back(block.transform().position().x - block.transform().parent()->position().x);
    }
    // Coins and one or two kinds of booster.
    ASSERT_GE(xs.size(), 2u);
    ASSERT_LE(xs.size(), 3u);
    std::sort(xs.begin(), xs.end());
    const float step = xs[1] - xs[0];
    EXPECT_GT(step, 0);
    EXPECT_NEAR(xs.front() + xs.back(), 0, 0.01f * step) << "the row is centred";
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], step, 0.01f * step) << "no gaps";
}

}  // namespace
