// The board's lessons as they stand on a real merge board (the board template with its panels):
// the first tutorial starts as the mode opens unless recorded, resumes a saved phase, and steps
// aside for the energy panel that a bucket tap without hearts opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiDriver.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/ItemInfoPanel.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"
#include "game/merge/shell/tutorials/MergeBoardTutorials.h"
#include "support/EngineFixture.h"
#include "support/merge/CustomerFixtures.h"

namespace {

using MergeGame::MergeBoardTutorials;
using MergeGame::MergeGameAccessor;
using MergeGame::MergeModeState;

class MergeBoardTutorialsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* scene = engine::GameObject::Create("Merge");
        MergeModeState::KeepInventory(*scene);
        accessor = scene->AddComponent<MergeGameAccessor>();
        for (auto* e : {&accessor->OnStartOpen, &accessor->OnOpened, &accessor->OnStartExit,
                        &accessor->OnExited})
            *e = std::make_shared<SoSystem::GameEvent>();
        // The board with its lessons, as the game scene registers it.
        auto onOpened = accessor->OnOpened;
        auto* built = &lessons;
        engine::Resources::RegisterPrefab(
            accessor->_templateName,
            engine::Prefab("MergeBoard", [onOpened, built](engine::GameObject& board) {
                MergeGame::MergeBoardTemplate::Build(board);
                *built = MergeBoardTutorials::Build(board, onOpened, 800);
            }));
        serializer = MergeModeState::Register();
        serializer->SetUserIdSource([] { return std::string("me"); });
        state = MergeModeState::Shared();
    }
    void OpenBoard(const std::vector<std::shared_ptr<MergeGame::Board::BoardObjectPresence>>& at) {
        state.objects->Init(at, true);
        state.customers->Init({});
        accessor->Open();
        const double end = engine::Time::time() + accessor->_openDelay;
        while (engine::Time::time() < end - 1e-6) Step();
        Step(3);
    }
    bool DimOn() const { return lessons.overlay.blocker && lessons.overlay.blocker->IsOn(); }
    std::string FirstText() const {
        const auto& boxes = lessons.mergeAndMission->TextBoxes();
        if (boxes.empty() || !boxes[0]) return "";
        const auto& typer = boxes[0]->_continuousDisplayText;
        return typer && typer->_text ? typer->_text->text : "";
    }
    static engine::GameObject* OnCanvas(const std::string& path) {
        return engine::GameObject::Find("MergeBoard(Clone)/MergeCanvas/" + path);
    }

    MergeGameAccessor* accessor = nullptr;
    std::shared_ptr<MergeGame::MergeGameDataSerializer> serializer;
    MergeModeState state;
    MergeBoardTutorials::Parts lessons;
};

TEST_F(MergeBoardTutorialsTest, TheFirstLessonStartsAsTheBoardOpensUnlessRecorded) {
    struct Case {
        const char* name;
        bool recorded;
    };
    for (const Case c : {Case{"fresh", false}, Case{"recorded", true}}) {
        SCOPED_TRACE(c.name);
        state.tutorialRecord->Clear();
        if (c.recorded) state.tutorialRecord->Add(1);
        state.mainStep->SetValue(0);
        state.subStep->SetValue(0);
        OpenBoard({merge_support::Object("Base", 1, 1, 1)});
        ASSERT_NE(lessons.mergeAndMission, nullptr);
        EXPECT_EQ(DimOn(), !c.recorded);
        EXPECT_EQ(lessons.mergeAndMission->Highlighters().size(), c.recorded ? 0u : 1u);
        EXPECT_EQ(state.subStep->Value(), c.recorded ? 0 : 1);
        if (!c.recorded) {
            EXPECT_EQ(FirstText(), "Look, there's a filled bucket!\n Tap it to get what's inside!");
            // The pointing hand's 0.1 and 0.3 are world units of the merge interface: on its
            // screen canvas, the board camera's canvas units per world unit.
            const auto& hands = lessons.mergeAndMission->TutorialHands();
            ASSERT_EQ(hands.size(), 1u);
            const float unit = lessons.overlay.blocker->GetPixelPerWorldUnit();
            ASSERT_GT(unit, 10.0f);
            const float x = OnCanvas("SeedGenerator")->transform().position().x;
            EXPECT_NEAR(hands[0]->Point1().x, x + 0.1f * unit, 1e-2f);
            EXPECT_NEAR(hands[0]->Point2().x, x + 0.3f * unit, 1e-2f);
        }
        accessor->ExitWithoutTransition();
        StepSeconds(accessor->_exitDelay + 0.1);
        ASSERT_EQ(MergeGameAccessor::FullObject(), nullptr);
    }
}

// Left at the merge instruction (phase 3), the next board opens on it, with the pair pointed at.
TEST_F(MergeBoardTutorialsTest, ABoardOpenedPartWayResumesAtTheSavedPhase) {
    state.mainStep->SetValue(1);
    state.subStep->SetValue(3);
    OpenBoard({merge_support::Object("Base", 1, 1, 1), merge_support::Object("Base", 1, 2, 1)});
    Step(2);
    EXPECT_TRUE(DimOn());
    EXPECT_EQ(state.subStep->Value(), 3);
    EXPECT_EQ(lessons.mergeAndMission->Highlighters().size(), 1u);
    EXPECT_EQ(FirstText().rfind("Merge those ", 0), 0u) << FirstText();
}

// A fresh player has no hearts: the bucket tap that ends the first step opens the energy panel,
// which lies under the lesson's overlay. The overlay steps aside (neither drawn nor touched) until
// the panel has closed, so the panel's buttons can be reached.
TEST_F(MergeBoardTutorialsTest, TheLessonStepsAsideWhileTheEnergyPanelIsOpen) {
    OpenBoard({merge_support::Object("Base", 1, 1, 1)});
    // The board's heart generator grants the hearts regenerated since the session's end as it
    // opens: the player has none left when the bucket is tapped.
    state.energy->SetValue(0);
    ASSERT_TRUE(DimOn());
    engine::GameObject* bucket = OnCanvas("SeedGenerator");
    ASSERT_NE(bucket, nullptr);
    Tap(engine::ui::ScreenCenterOf(*bucket));  // through the lesson's area
    StepSeconds(1);
    auto* panel = OnCanvas("OutOfEngergyPanel")->GetComponent<MergeGame::UIPanel>();
    ASSERT_EQ(panel->Status(), MergeGame::UIPanel::PanelStatus::Opened);
    EXPECT_TRUE(lessons.stepAside->SteppedAside());
    EXPECT_EQ(state.subStep->Value(), 2) << "the tap ended the first step";
    engine::GameObject* close = OnCanvas("OutOfEngergyPanel/Window/CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(engine::ui::WhyNotTappable(*close), "");

    Tap(engine::ui::ScreenCenterOf(*close));
    StepSeconds(1);
    EXPECT_NE(panel->Status(), MergeGame::UIPanel::PanelStatus::Opened);
    EXPECT_FALSE(lessons.stepAside->SteppedAside());
    EXPECT_TRUE(DimOn());
    EXPECT_EQ(engine::ui::WhyNotTappable(*bucket).rfind("it is covered by", 0), 0u)
        << "the dim is back over the board";
}

// The trade step: the first plain object and the info bar's sell button are seen through the dim;
// the sale ends the lesson, recorded, its dim and both holes gone.
TEST_F(MergeBoardTutorialsTest, TheTradeStepShowsTheSellButtonAndTheSaleEndsTheLesson) {
    state.mainStep->SetValue(1);
    state.subStep->SetValue(5);
    OpenBoard({merge_support::Object("Base", 1, 1, 1)});
    ASSERT_TRUE(DimOn());
    EXPECT_EQ(lessons.overlay.blocker->AreaCount(), 2);
    // The info bar offers its sell button once the object is selected; the hole is cut where
    // the button shows.
    engine::GameObject* bar = OnCanvas("ItemInfoPanel");
    ASSERT_NE(bar, nullptr);
    bar->GetComponent<MergeGame::ItemInfoPanel>()->_selectedCell->SetValue({1, 1});
    Step(3);
    engine::GameObject* sell = OnCanvas("ItemInfoPanel/TrashButton");
    ASSERT_NE(sell, nullptr);
    auto shaded = [&](engine::Vec2 p) {
        engine::GameObject& dim = lessons.overlay.blocker->gameObject();
        for (auto* piece : dim.GetComponentsInChildren<engine::ui::Image>(false))
            if (piece->tint().a > 0 && piece->ContainsScreenPoint(p)) return true;
        return false;
    };
    EXPECT_FALSE(shaded(engine::ui::ScreenCenterOf(*sell)));
    EXPECT_TRUE(shaded({540, 1900}));

    SoSystem::AssetLibrary::Load<SoSystem::GameEvent>("Merge/OnRequestSellSelectedObject")->Raise();
    StepSeconds(1);
    EXPECT_FALSE(DimOn());
    EXPECT_EQ(lessons.overlay.blocker->AreaCount(), 0);
    EXPECT_EQ(state.subStep->Value(), 0);
    EXPECT_TRUE(state.tutorialRecord->Contain(1));
}

}  // namespace
