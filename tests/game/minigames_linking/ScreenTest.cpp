#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/minigames/host/LinkingLevelItem.h"
#include "game/minigames/host/LinkingLevelItemGenerator.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/LogicShowPopup.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/config.h"

namespace {

class LinkingScreenTest : public LinkingBoardFixture {
protected:
    // A popup that shows by its object being on.
    static GamePopup* Popup(const char* name) {
        engine::GameObject* go = engine::GameObject::CreateUI(name);
        go->SetActive(false);
        return go->AddComponent<GamePopup>();
    }
    void Cards(int n) {
        screen->ResetAll();
        for (int i = 0; i < n; ++i) screen->SetupBallGoal(i % 5, 10);
        screen->SetLayoutBallGoal();
    }
    float CardWidth() const { return screen->goalCardRectTransform->rect().width; }
    float Padding() const {
        return screen->goalCardHorizontalLayout->padding.left +
               screen->goalCardHorizontalLayout->padding.right;
    }
};

TEST_F(LinkingScreenTest, LevelOneOnAFirstPlayOpensTheMatchTutorialALittleLater) {
    GamePopup* tutorial = Popup("Tutorial");
    PopupController::instance()->SetPopup(PopupController::PopupName::Tutorial, tutorial);
    Pellarin::CurrentUserData().currentLevel = 1;
    board->StartGame();
    EXPECT_EQ(screen->levelText->text, "Level 1");
    EXPECT_TRUE(config::NoAction);
    StepSeconds(0.5);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    StepSeconds(0.15);
    EXPECT_TRUE(tutorial->gameObject().activeSelf());
    // The buttons wait for the popup.
    GamePopup* settings = Popup("Setting");
    screen->SetPopup(GameUIManager::PopUpType::Setting, settings);
    screen->showSettingPopup();
    EXPECT_FALSE(settings->gameObject().activeSelf());
}

TEST_F(LinkingScreenTest, ALaterPlayOfLevelOneOpensNothing) {
    GamePopup* tutorial = Popup("Tutorial");
    PopupController::instance()->SetPopup(PopupController::PopupName::Tutorial, tutorial);
    Pellarin::SaveGameManager::instance()->addLevelTutorial(1);
    board->StartGame();
    StepSeconds(1);
    EXPECT_FALSE(config::NoAction);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

TEST_F(LinkingScreenTest, WithoutATutorialPopupTheButtonsAreFreedAgain) {
    PopupController::instance()->SetPopup(PopupController::PopupName::Tutorial, nullptr);
    board->StartGame();
    EXPECT_TRUE(config::NoAction);
    StepSeconds(0.7);
    EXPECT_FALSE(config::NoAction);
}

TEST_F(LinkingScreenTest, TheCardRowFitsAPhoneAndKeepsItsLookOnAWiderScreen) {
    board->StartGame();
    Cards(5);  // 1080 x 1920: aspect 0.5625
    EXPECT_FLOAT_EQ(screen->parentHorizontalLayout->spacing, 20);
    EXPECT_FLOAT_EQ(screen->goalCardHorizontalLayout->spacing, 5);
    EXPECT_FLOAT_EQ(screen->goalCardHorizontalLayout->transform().localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(screen->goalCardPanel->sizeDelta.x,
                    0.9f * (CardWidth() * 5 + 5 * 4 + Padding()));
    Cards(6);
    EXPECT_FLOAT_EQ(screen->goalCardHorizontalLayout->spacing, 4);
    EXPECT_FLOAT_EQ(screen->goalCardHorizontalLayout->transform().localScale().x, 0.8f);
    Cards(1);
    EXPECT_FLOAT_EQ(screen->goalCardPanel->sizeDelta.x, 175);
    EXPECT_FLOAT_EQ(screen->goalCardHorizontalLayout->spacing, 10);
    EXPECT_FLOAT_EQ(screen->parentHorizontalLayout->spacing, 30);
    Cards(3);
    EXPECT_FLOAT_EQ(screen->goalCardPanel->sizeDelta.x, CardWidth() * 3 + 10 * 2 + Padding());

    // Aspect 0.75: the row keeps what it has and only the width is fitted.
    engine::Screen::SetSize(1440, 1920);
    screen->goalCardHorizontalLayout->spacing = 12;
    screen->goalCardHorizontalLayout->transform().SetLocalScale({1, 1, 1});
    Cards(5);
    EXPECT_FLOAT_EQ(screen->goalCardHorizontalLayout->spacing, 12);
    EXPECT_FLOAT_EQ(screen->goalCardHorizontalLayout->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(screen->parentHorizontalLayout->spacing, 30);
    EXPECT_FLOAT_EQ(screen->goalCardPanel->sizeDelta.x, CardWidth() * 5 + 12 * 4 + Padding());
}

TEST_F(LinkingScreenTest, CardsShowTheirCountsAndTheAllDotsCardIsMadeWhenMissing) {
    board->StartGame();
    screen->ResetAll();
    screen->SetupBallGoal(2, 9);
    screen->UpdateBallCount(30, 0);
    ASSERT_EQ(screen->ballGoals.size(), 2u);
    EXPECT_EQ(screen->goalRainbow.get(), screen->ballGoals[1].get());
    EXPECT_EQ(screen->goalRainbow->Data.id, -1);
    screen->UpdateBallCount(29, 0);
    EXPECT_EQ(screen->ballGoals.size(), 2u);  // not made twice
    screen->UpdateBallGoal(2, 4, 0);
    Step(2);
    EXPECT_EQ(screen->ballGoals[0]->_goalTxt->text, "4");
    EXPECT_EQ(screen->goalRainbow->_goalTxt->text, "29");
    EXPECT_EQ(screen->getBallGoal(2), &screen->ballGoals[0]->transform());
    EXPECT_EQ(screen->getBallGoal(3), nullptr);
    screen->ResetAll();
    EXPECT_TRUE(screen->ballGoals.empty());
    EXPECT_EQ(screen->listBallGoals->Count(), 0);
}

TEST_F(LinkingScreenTest, AShopButtonOpensItsShopOnlyWhenTheBoardIsIdleAndItsPlusShows) {
    board->StartGame();
    GamePopup* shop = Popup("ShopHammer");
    screen->_listPopup[static_cast<size_t>(GameUIManager::PopUpType::ShopHammerBooster)] = shop;
    engine::GameObject* plus = engine::GameObject::CreateUI("Plus");
    board->isAction = true;
    screen->onClickCheckShowHammerShopBooster(plus);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    board->isAction = false;
    plus->SetActive(false);
    screen->onClickCheckShowHammerShopBooster(plus);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_FALSE(config::IsPopup);
    plus->SetActive(true);
    screen->onClickCheckShowHammerShopBooster(plus);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(config::IsPopup);
}

TEST_F(LinkingScreenTest, APopupThatDoesNotExistLeavesTheBoardOpen) {
    screen->_listPopup[static_cast<size_t>(GameUIManager::PopUpType::Setting)] = nullptr;
    board->StartGame();
    config::NoAction = false;
    screen->showSettingPopup();
    EXPECT_FALSE(config::IsPopup);
    config::Tutorial = true;
    GamePopup* settings = Popup("Setting");
    screen->SetPopup(GameUIManager::PopUpType::Setting, settings);
    screen->showSettingPopup();
    EXPECT_FALSE(settings->gameObject().activeSelf());
    config::Tutorial = false;
    screen->showSettingPopup();
    EXPECT_TRUE(settings->gameObject().activeSelf());
}

TEST_F(LinkingScreenTest, ARestartSlidesTheBoardBackIn) {
    board->StartGame();
    engine::Transform& slide = *screen->parentBoardAndDots;
    board->restartGame();
    struct Mark {
        double at;
        float x;
    };
    double now = 0;
    for (const Mark& m : {Mark{0.45, 0}, Mark{0.55, 11}, Mark{0.95, -2}, Mark{1.3, 0}}) {
        StepSeconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(slide.localPosition().x, m.x, 0.05f) << m.at;
    }
}

TEST_F(LinkingScreenTest, HomeClosesTheGameAndTheSceneGoesBackToThePool) {
    board->StartGame();
    screen->OnHomeBtnClick();
    EXPECT_FALSE(scene->activeSelf());
    EXPECT_TRUE(screen->ballGoals.empty());
    // Opened again from the pool, the same scene starts the next level.
    Pellarin::CurrentUserData().currentLevel = 2;
    PellarinManager* again = LinkingGameScene::Open();
    EXPECT_EQ(again, board);
    EXPECT_TRUE(scene->activeSelf());
    EXPECT_EQ(screen->levelText->text, "Level 2");
}

TEST_F(LinkingScreenTest, CollectiblesInALevelAreFoundByItsGoalsOrTiles) {
    LevelDesign none = Design(nullptr);
    EXPECT_FALSE(LogicShowPopup::CheckCollectibleInLevel(none));
    EXPECT_FALSE(LogicShowPopup::CheckCollectibleInLevel(Design(Asset({"RR"}))));
    EXPECT_TRUE(LogicShowPopup::CheckCollectibleInLevel(Design(Asset({"Rc"}))));
    auto asset = Asset({"RR"});
    PellarinMatch3Kit::LevelGoalData goal;
    goal.Type = PellarinMatch3Kit::GoalType::CollectCollectibles;
    asset->Goals.push_back(goal);
    EXPECT_TRUE(LogicShowPopup::CheckCollectibleInLevel(Design(asset)));
}

class LinkingHubRowTest : public testing_support::EngineFixture {};

TEST_F(LinkingHubRowTest, PlayingARowOfTheHubsListOpensTheGameAtThatLevel) {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* row = engine::GameObject::CreateUI("Row");
    LinkingLevelItem::Build(*row);
    auto* item = row->GetComponent<LinkingLevelItem>();
    const LinkingLevelItem::LinkingLevelItemData data{LinkingLevelItem::LevelItemState::Unlock, 4,
                                                      0, 3};
    item->UpdateUI(&data);
    item->OnClick();
    EXPECT_EQ(Pellarin::CurrentUserData().currentLevel, 4);
    EXPECT_EQ(Pellarin::CurrentUserData().coinReward, 3);
    ASSERT_TRUE(PellarinManager::IsInstanceValid());
    PellarinManager* board = PellarinManager::I();
    EXPECT_TRUE(board->gameObject().activeInHierarchy());
    EXPECT_EQ(board->m_GameUIManager->levelText->text, "Level 4");
    EXPECT_EQ(board->m_ListBall.size(), static_cast<size_t>(board->m_DefaultLevelDesign.width *
                                                            board->m_DefaultLevelDesign.height));
}

}  // namespace
