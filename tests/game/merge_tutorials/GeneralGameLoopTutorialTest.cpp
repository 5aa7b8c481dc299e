#include <gtest/gtest.h>

#include <string>

#include "game/merge/core/ui/UIController.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"
#include "game/merge/shell/UIInforGetter.h"
#include "game/merge/shell/tutorials/GeneralGameLoopTutorial.h"
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"
#include "tests/game/merge_tutorials/MergeTutorialBaseFixture.h"

namespace {

using namespace merge_tutorials;
using MergeGame::GeneralGameLoopTutorial;
using MergeGame::UIPanel;

class GeneralGameLoopTutorialTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        auto* inspectObject =
            engine::GameObject::CreateUI("FusionFlowerInspecPanel", &ui->transform());
        inspect = inspectObject->AddComponent<MergeGame::FusionFlowerInspecPanel>();
        inspect->_viewAlbumButton = UiButton("ViewAlbum", {540, 500}, {300, 120}, inspectObject);
        inspect->_shareButton = UiButton("Share", {200, 500}, {120, 120}, inspectObject);
        inspect->_closeButton = UiButton("Close", {950, 1600}, {120, 120}, inspectObject);
        inspect->_viewAlbumButton->onClick.AddListener([this] { ++albumTaps; });
        inspect->_closeButton->onClick.AddListener([this] { ++closeTaps; });
        auto* albumObject = engine::GameObject::CreateUI("Album", &ui->transform());
        album = albumObject->AddComponent<MergeGame::FlowerCollectionPageContainer>();
        albumPanel = albumObject->AddComponent<UIPanel>();
        auto* info = MergeGame::UIInforGetter::Instance();
        info->_fusionFlowerInspecPanel = inspect;
        info->_flowerCollectionPageContainer = album;

        controller = engine::GameObject::Create("UI")->AddComponent<MergeGame::UIController>();
        controller->_showInitUIFromStart = false;
        general = GeneralGameLoopTutorial::BuildGeneralTutorialPanel(ui->transform());
        general->Init(controller);
        tutorial = Tutorial<GeneralGameLoopTutorial>("GeneralGameLoopTutorial");
        tutorial->_tutorialBlocker = overlay.blocker;
        tutorial->_tutorialNextPhaseSignal = albumOpened.event;
        tutorial->_generalTutorialPanel = general;
    }
    static engine::Vec2 At(const engine::ui::Button* b) {
        const engine::Vec3 p = b->transform().position();
        return {p.x, p.y};
    }
    bool CloseImageOn() const {
        return inspect->_closeButton->GetComponent<engine::ui::Image>()->enabled();
    }

    MergeGame::FusionFlowerInspecPanel* inspect = nullptr;
    MergeGame::FlowerCollectionPageContainer* album = nullptr;
    UIPanel* albumPanel = nullptr;
    UIPanel* general = nullptr;
    MergeGame::UIController* controller = nullptr;
    GeneralGameLoopTutorial* tutorial = nullptr;
    merge_board_test::EventLog albumOpened;
    int albumTaps = 0, closeTaps = 0;
};

TEST_F(GeneralGameLoopTutorialTest, ATransparentBlockerLetsOnlyTheViewAlbumButtonBeTouched) {
    tutorial->HighlightViewAlbumButton();
    StepSeconds(0.5);
    EXPECT_TRUE(BlockerOn());
    EXPECT_EQ(overlay.blocker->_blocker->color.a, 0.0f) << "not dimmed";
    ASSERT_EQ(tutorial->Highlighters().size(), 1u);
    EXPECT_NEAR(Size(*tutorial->Highlighters()[0]).x, 330, 1e-3f);
    EXPECT_FALSE(CloseImageOn());
    EXPECT_FALSE(inspect->_shareButton->interactable());
    Tap(At(inspect->_closeButton.get()));
    EXPECT_EQ(closeTaps, 0);
    Tap(At(inspect->_viewAlbumButton.get()));
    EXPECT_EQ(albumTaps, 1);

    EXPECT_TRUE(albumOpened.raised.empty());
    albumPanel->ForcePanelToOpenedState();
    Step();
    EXPECT_EQ(albumOpened.raised.size(), 1u);
    Step(5);
    EXPECT_EQ(albumOpened.raised.size(), 1u);

    tutorial->CleanUp();
    EXPECT_TRUE(CloseImageOn());
    EXPECT_TRUE(inspect->_shareButton->interactable());
    EXPECT_TRUE(tutorial->Highlighters().empty());
    StepSeconds(0.4);
    EXPECT_FALSE(BlockerOn());
    EXPECT_TRUE(overlay.blocker->BlockerVisible()) << "the next opening dims again";
}

TEST_F(GeneralGameLoopTutorialTest, ItsPhasesEndWithTheExplanationPanelClosed) {
    auto* executor = Executor();
    merge_board_test::EventLog flowerShown;
    auto* ok = engine::GameObject::Find("MergeCanvas/GeneralTutorialPanel/Window/OkButton");
    ASSERT_TRUE(ok);
    MergeGame::TutorialPhaseLists::GameLoop(*executor, *tutorial, flowerShown.event,
                                            ok->GetComponent<engine::ui::Button>());
    ASSERT_EQ(executor->_phases.size(), 2u);
    flowerShown.event->Raise();
    Step();
    EXPECT_EQ(started.Arg<std::string>(0, 0), "general");
    albumPanel->ForcePanelToOpenedState();
    StepSeconds(1);
    EXPECT_EQ(general->Status(), UIPanel::PanelStatus::Opened);
    EXPECT_TRUE(CloseImageOn()) << "cleaned up after the album opened";
    StepSeconds(1);
    EXPECT_FALSE(record->Contain(6)) << "the explanation waits for its OK";
    ASSERT_TRUE(Click("MergeCanvas/GeneralTutorialPanel/Window/OkButton"));
    StepSeconds(1);
    EXPECT_EQ(general->Status(), UIPanel::PanelStatus::Closed);
    EXPECT_TRUE(record->Contain(6));
}

}  // namespace
