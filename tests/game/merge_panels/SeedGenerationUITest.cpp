#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/shell/SeedGenerationUI.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/InfoPanelsFixture.h"

namespace {

using MergeGame::SeedGenerationUI;
using MergeGame::Board::BoardObjectType;

class SeedGenerationUITest : public merge_panels::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        boards = MergeGame::Board::BoardDescriptionList::LoadBuiltIn();
        ASSERT_TRUE(boards);
        objects = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        auto* go = Node("SeedGenerationUI");
        go->SetActive(false);
        ui = go->AddComponent<SeedGenerationUI>();
        ui->_currentBoostLevel = boost;
        ui->_userBoardLevel = Int(1);
        ui->_spaceNeedToUnlockBoostButton = Int(24);
        ui->_boardObjects = objects;
        ui->_boardsDescription = boards;
        ui->_seedGenerationButton = UI<engine::ui::Image>("SeedGenerator", go);
        ui->_normalBoostSprite.path = "normal";
        ui->_activeBoostSprite.path = "active";
        ui->_boostLevelText = UI<engine::ui::Text>("BoostLevel", go);
        ui->_normalBoostIcon = Node("NormalIcon", go);
        ui->_onActiveBoostIcon = Node("ActiveIcon", go);
        ui->_boostButton = Node("BoostButton", go);
        ui->_boostButton->SetActive(false);
        // The first board is 5 x 7: use a 6 x 5 one of 30 cells.
        boards->AdjustConfigsForLevel(1, 6, 5, 6);
    }
    void Bushes(int n) {
        std::vector<MergeGame::Board::BoardObjectPresenceList::Record> list;
        for (int i = 0; i < n; ++i)
            list.push_back(
                merge_support::Object("Blocker", 0, i % 6, i / 6, BoardObjectType::LevelBlocker));
        list.push_back(merge_support::Object("Base", 1, 5, 4));
        objects->Init(list, true);
    }

    std::shared_ptr<SoSystem::IntegerVariable> boost = Int(1);
    std::shared_ptr<MergeGame::Board::BoardDescriptionList> boards;
    std::shared_ptr<MergeGame::Board::BoardObjectPresenceList> objects;
    SeedGenerationUI* ui = nullptr;
};

TEST_F(SeedGenerationUITest, BoostTwoAndAboveShowTheActiveIconAndTheLevel) {
    ui->gameObject().SetActive(true);  // takes the current level, 1
    struct Case {
        int level;
        bool active;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{0, false}, Case{5, true}}) {
        SCOPED_TRACE(c.level);
        boost->SetValue(c.level);
        EXPECT_EQ(ui->_onActiveBoostIcon->activeSelf(), c.active);
        EXPECT_EQ(ui->_boostLevelText->gameObject().activeSelf(), c.active);
        EXPECT_EQ(ui->_normalBoostIcon->activeSelf(), !c.active);
        EXPECT_EQ(ui->_seedGenerationButton->sprite.path, c.active ? "active" : "normal");
        EXPECT_EQ(ui->_boostLevelText->text, std::to_string(c.level));
    }
    // Switched off it no longer follows the level.
    ui->gameObject().SetActive(false);
    boost->SetValue(1);
    EXPECT_EQ(ui->_seedGenerationButton->sprite.path, "active");
    ui->gameObject().SetActive(true);
    EXPECT_EQ(ui->_seedGenerationButton->sprite.path, "normal");
}

TEST_F(SeedGenerationUITest, TheBoostButtonShowsTwoFramesLaterOnceEnoughCellsHaveNoBush) {
    ui->gameObject().SetActive(true);
    struct Case {
        int bushes;
        bool shown;
    };
    for (const Case c : {Case{7, false}, Case{6, true}}) {  // 30 cells, 24 needed
        SCOPED_TRACE(c.bushes);
        Bushes(c.bushes);
        ui->UpdateBoostButtonAppearance();
        Step();
        EXPECT_FALSE(ui->_boostButton->activeSelf());
        Step();
        EXPECT_EQ(ui->_boostButton->activeSelf(), c.shown);
    }
}

}  // namespace
