#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/merge/shell/tutorials/BoostButtonTutorial.h"
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"
#include "tests/game/merge_tutorials/MergeTutorialBaseFixture.h"

namespace {

using namespace merge_tutorials;
using MergeGame::BoostButtonTutorial;
using MergeGame::TutorialHand;

class BoostButtonTutorialTest : public merge_tutorials::TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        boards->AdjustConfigsForLevel(1, 6, 5, 6);  // 30 cells
        boost = UiButton("BoostButton", {900, 300}, {160, 160});
        boost->gameObject().SetActive(false);
        iconParent = UiButton("BoostIconParent", {540, 700}, {400, 400});
        iconParent->gameObject().SetActive(false);
        icon = engine::GameObject::CreateUI("BoostIcon", &iconParent->transform())
                   ->AddComponent<engine::ui::Image>();
        icon->gameObject().rectTransform()->SetSizeDelta({120, 120});
        icon->raycastTarget = false;
        icon->gameObject().SetActive(false);
        star = engine::GameObject::Create("StarFx");
        star->SetActive(false);

        tutorial = Tutorial<BoostButtonTutorial>("BoostButtonTutorial");
        tutorial->_tutorialRecord = record;
        tutorial->_currentTutorialMainStep = mainStep;
        tutorial->_currentTutorialSubStep = subStep;
        tutorial->_boardObjects = model;
        tutorial->_boardsDescription = boards;
        tutorial->_userBoardLevel = level;
        tutorial->_spaceNeedToUnlockBoostButton = need;
        tutorial->_blocker = overlay.blocker;
        tutorial->_boostButton = boost;
        tutorial->_tutorialBoostIcon = icon;
        tutorial->_starFxTemplate = star;
        executor = Executor();
        MergeGame::TutorialPhaseLists::BoostButton(*executor, *tutorial, iconParent);
    }
    void Bushes(int n) {
        std::vector<Record> list;
        for (int i = 0; i < n; ++i)
            list.push_back(MakeRecord("Blocker", 0, {i % 6, i / 6}, BoardObjectType::LevelBlocker));
        model->Init(list, true);
    }
    std::vector<std::string> Announced(const merge_board_test::EventLog& log) const {
        std::vector<std::string> out;
        for (const auto& args : log.raised) out.push_back(std::any_cast<std::string>(args.at(0)));
        return out;
    }

    std::shared_ptr<SoSystem::IntegerVariable> need = Int(24);
    static std::shared_ptr<SoSystem::IntegerVariable> Int(int v) {
        auto i = std::make_shared<SoSystem::IntegerVariable>();
        i->SetValueWithoutNotify(v);
        return i;
    }
    engine::ui::Button* boost = nullptr;
    engine::ui::Button* iconParent = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::GameObject* star = nullptr;
    BoostButtonTutorial* tutorial = nullptr;
    MergeGame::TutorialExecutor* executor = nullptr;
};

TEST_F(BoostButtonTutorialTest, ItStartsOnceTheBoardHasEnoughCellsWithoutABush) {
    struct Case {
        int bushes;
        bool starts;
    };
    for (const Case c : {Case{7, false}, Case{6, true}}) {  // 30 cells, 24 needed
        SCOPED_TRACE(c.bushes);
        Bushes(c.bushes);
        tutorial->CheckNeedStartTutorial();
        Step();
        EXPECT_EQ(executor->TutorialIsOnProgress(), c.starts);
        EXPECT_EQ(mainStep->Value(), c.starts ? 3 : 0);
    }
    EXPECT_EQ(Announced(started), std::vector<std::string>{"boost"});
}

TEST_F(BoostButtonTutorialTest, AShownButtonDropsABoostTutorialLeftPartWayWithoutRecordingIt) {
    Bushes(6);
    boost->gameObject().SetActive(true);
    mainStep->SetValue(3);
    subStep->SetValue(2);
    tutorial->CheckNeedStartTutorial();
    Step();
    EXPECT_EQ(subStep->Value(), 0);
    EXPECT_FALSE(executor->TutorialIsOnProgress());
    EXPECT_FALSE(record->Contain(3));
    EXPECT_TRUE(started.raised.empty());

    mainStep->SetValue(4);  // another tutorial's progress is left alone
    subStep->SetValue(2);
    tutorial->CheckNeedStartTutorial();
    EXPECT_EQ(subStep->Value(), 2);
}

TEST_F(BoostButtonTutorialTest, TheIconFliesToTheButtonWhichIsThenHighlightedUntilTapped) {
    Bushes(6);
    tutorial->CheckNeedStartTutorial();
    Step();
    // The icon and its text: 200 units below the icon, without a background.
    EXPECT_TRUE(BlockerOn());
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_TRUE(iconParent->gameObject().activeSelf());
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    const auto& text = *tutorial->TextBoxes()[0];
    EXPECT_EQ(Content(text), "<color=\"yellow\">Boost</color> feature unlocked!");
    EXPECT_EQ(Anchored(text), (engine::Vec2{0, -200}));
    EXPECT_EQ(Size(text), (engine::Vec2{550, 160}));
    EXPECT_FALSE(BackgroundOn(text));
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    const auto& area = *tutorial->Highlighters()[0];
    EXPECT_EQ(area._maskImage->color.a, 0.0f) << "an invisible area";
    EXPECT_EQ(Size(area), (engine::Vec2{120, 120})) << "the icon's own size";

    Tap({540, 700});  // through the hidden area to the icon's parent
    EXPECT_TRUE(tutorial->Highlighters().empty());
    EXPECT_TRUE(tutorial->TextBoxes().empty());
    StepSeconds(0.5 + 0.9);  // the pause, then the 0.8 s fly-in
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_FALSE(iconParent->gameObject().activeSelf());
    EXPECT_TRUE(boost->gameObject().activeSelf());
    ASSERT_EQ(boost->transform().childCount(), 1);
    const engine::Transform& starShown = *boost->transform().GetChild(0);
    EXPECT_EQ(starShown.gameObject().name(), "StarFx(Clone)");
    EXPECT_TRUE(starShown.gameObject().activeSelf());
    EXPECT_EQ(starShown.localPosition(), (engine::Vec3{0, 0, 0}));

    StepSeconds(0.2);  // the 1 s pause after the fly-in's start
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    EXPECT_EQ(Size(*tutorial->Highlighters()[0]), (engine::Vec2{176, 176}));
    ASSERT_EQ(tutorial->TutorialHands().size(), 1u);
    const TutorialHand& hand = *tutorial->TutorialHands()[0];
    const engine::Vec3 at = boost->transform().position();
    EXPECT_NEAR(hand.Point1().x, at.x + 0.1f, 1e-3f);
    EXPECT_NEAR(hand.Point2().x, at.x + 0.3f, 1e-3f);
    EXPECT_EQ(hand.AnimationMoveType(), TutorialHand::MoveType::PingPong);
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);
    EXPECT_EQ(Content(*tutorial->TextBoxes()[0]),
              "Tap <color=\"yellow\">Boost</color> to speed things up!");
    EXPECT_EQ(Anchored(*tutorial->TextBoxes()[0]), (engine::Vec2{0, -350}));

    Tap({900, 300});
    StepSeconds(1);
    EXPECT_TRUE(record->Contain(3));
    EXPECT_EQ(Announced(completed), std::vector<std::string>{"boost"});
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(tutorial->TutorialHands().empty());
}

}  // namespace
