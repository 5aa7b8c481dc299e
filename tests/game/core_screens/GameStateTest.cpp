#include <gtest/gtest.h>

#include <vector>

#include "ScreenTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/state/GameState.h"
#include "game/core/state/GameStateBackground.h"
#include "game/core/state/GameStateNodeHelper.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "support/EngineFixture.h"

using screens_test::AddNode;
using screens_test::RecordingNode;

namespace {

// A background that records the delays of its fades.
class RecordingBackground : public GameStateBackground {
public:
    std::vector<float> fadeIns, fadeOuts;
    void FadeInAnimation(float d, bool) override { fadeIns.push_back(d); }
    void FadeOutAnimation(float d) override { fadeOuts.push_back(d); }
};

class GameStateTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        screen = GameState::CreateScreen<GameState>("Screen");
        screen->moveablePanel->anchorMin = {0.1f, 0.1f};
        screen->moveablePanel->anchorMax = {0.9f, 0.9f};
        screen->Init();
    }
    GameState* screen = nullptr;
};

TEST_F(GameStateTest, NodesFadeInOneAfterAnother) {
    std::vector<RecordingNode*> nodes;
    for (const char* n : {"N1", "N2", "N3"}) nodes.push_back(AddNode(*screen, n, 0.3f, 0.2f));
    EXPECT_FLOAT_EQ(screen->FadeInDuration(), 0.65f);
    screen->OnEnter(true);
    const float expected[] = {0, 0.15f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(nodes[i]->fadeIns.size(), 1u);
        EXPECT_FLOAT_EQ(nodes[i]->fadeIns[0], expected[i]);
        EXPECT_TRUE(nodes[i]->fadeInAnims[0]);
    }
}

TEST_F(GameStateTest, AnimatedExitFadesNodesOutInReverseThenCloses) {
    auto* bg = screen->gameObject().AddComponent<RecordingBackground>();
    screen->background = bg;
    std::vector<RecordingNode*> nodes;
    for (const char* n : {"N1", "N2", "N3"}) nodes.push_back(AddNode(*screen, n, 0.3f, 0.2f));
    screen->SetCanvasEnabled(true);
    screen->OnEnter(true);
    StepSeconds(0.5);

    screen->OnExit(true);
    EXPECT_FALSE(screen->Raycaster()->enabled());  // no input from the first moment
    EXPECT_FLOAT_EQ(nodes[2]->fadeOuts.at(0), 0.0f);
    EXPECT_FLOAT_EQ(nodes[1]->fadeOuts.at(0), 0.1f);
    EXPECT_FLOAT_EQ(nodes[0]->fadeOuts.at(0), 0.2f);
    EXPECT_FLOAT_EQ(bg->fadeOuts.at(0), 0.4f);

    EXPECT_FLOAT_EQ(screen->FadeOutDuration(), 0.5f);
    // Reading it starts the fade-outs again, 0.1 s later each.
    EXPECT_FLOAT_EQ(nodes[2]->fadeOuts.at(1), 0.1f);
    EXPECT_FLOAT_EQ(nodes[1]->fadeOuts.at(1), 0.2f);
    EXPECT_FLOAT_EQ(nodes[0]->fadeOuts.at(1), 0.3f);

    StepSeconds(0.38);
    EXPECT_TRUE(screen->CanvasEnabled());
    EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha, 1.0f);
    StepSeconds(0.15);  // the scale-and-fade starts at 0.4 s and takes 0.1 s
    EXPECT_FALSE(screen->CanvasEnabled());
    EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha, 0.0f);
    EXPECT_NEAR(screen->moveablePanel->localScale().x, 0.9f, 1e-5);
}

TEST_F(GameStateTest, WithoutNodesTheDurationsAreTheScreensOwn) {
    EXPECT_FLOAT_EQ(screen->FadeInDuration(), 0.2f);
    EXPECT_FLOAT_EQ(screen->FadeOutDuration(), 0.1f);
}

TEST_F(GameStateTest, NonAnimatedExitSwitchesTheCanvasOffAtOnceAndRestoresAnchors) {
    screen->SetCanvasEnabled(true);
    screen->OnEnter(false);
    screen->moveablePanel->anchorMin = {0.5f, 0.1f};
    screen->moveablePanel->anchorMax = {1.3f, 0.9f};
    screen->OnExit(false);
    EXPECT_FALSE(screen->CanvasEnabled());
    EXPECT_FLOAT_EQ(screen->moveablePanel->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(screen->moveablePanel->anchorMax.x, 0.9f);
}

TEST_F(GameStateTest, AnimatedEntryFadesAndScalesInOverPointTwoSeconds) {
    screen->SetCanvasEnabled(true);
    screen->OnEnter(true);
    EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(screen->moveablePanel->localScale().x, 0.9f);
    EXPECT_TRUE(screen->Raycaster()->enabled());
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(screen->moveablePanel->localScale().x, 1.0f);
}

TEST_F(GameStateTest, EnteringAgainBeforeAnExitEndsKeepsTheScreenShown) {
    AddNode(*screen, "N1", 0.3f, 0.2f);  // the exit's close comes 0.2 s later
    screen->SetCanvasEnabled(true);
    screen->OnEnter(false);
    screen->OnExit(true);
    StepSeconds(0.1);
    screen->OnEnter(false);
    StepSeconds(0.5);
    EXPECT_TRUE(screen->CanvasEnabled());
    EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(screen->moveablePanel->localScale().x, 1.0f);
}

TEST_F(GameStateTest, TitleSlotJoinsTheNodesOnceAtTheFront) {
    auto* n1 = AddNode(*screen, "N1", 0.3f, 0.2f);
    auto* titleObject = engine::GameObject::CreateUI("Title", &screen->transform());
    auto* title = titleObject->AddComponent<GameStateTitleDetail>();
    screen->titleDetail = title;
    screen->OnEnter(false);
    screen->OnExit(false);
    screen->OnEnter(false);
    ASSERT_EQ(screen->AllStateNodes.size(), 2u);
    EXPECT_EQ(screen->AllStateNodes[0].get(), title);
    EXPECT_EQ(screen->AllStateNodes[1].get(), n1);
    EXPECT_FLOAT_EQ(n1->fadeIns.back(), title->durationIn * 0.5f);
}

TEST_F(GameStateTest, CanvasEnabledWritesEverySubCanvas) {
    auto* sub = engine::GameObject::CreateUI("Sub", &screen->moveablePanel->transform());
    auto* subCanvas = sub->AddComponent<engine::ui::Canvas>();
    screen->_subCanvas.push_back(subCanvas);
    screen->SetCanvasEnabled(false);
    EXPECT_FALSE(screen->CanvasEnabled());
    EXPECT_FALSE(subCanvas->enabled());
    screen->SetCanvasEnabled(true);
    EXPECT_TRUE(subCanvas->enabled());
    // OnExit only switches the main canvas off.
    screen->OnExit(false);
    EXPECT_FALSE(screen->CanvasEnabled());
    EXPECT_TRUE(subCanvas->enabled());
}

TEST_F(GameStateTest, GoBackSlidesThePanelToItsSavedAnchors) {
    screen->moveablePanel->anchorMin = {-0.9f, 0.1f};
    screen->moveablePanel->anchorMax = {-0.1f, 0.9f};
    screen->GoBack();
    StepSeconds(0.35);
    EXPECT_NEAR(screen->moveablePanel->anchorMin.x, 0.1f, 1e-4);
    EXPECT_NEAR(screen->moveablePanel->anchorMax.x, 0.9f, 1e-4);
}

TEST_F(GameStateTest, NodeHelperFadesItsListWithItsObject) {
    auto* holder = engine::GameObject::CreateUI("Holder");
    holder->SetActive(false);
    auto* helper = holder->AddComponent<GameStateNodeHelper>();
    std::vector<RecordingNode*> nodes;
    for (const char* n : {"H1", "H2"}) {
        auto* node = engine::GameObject::CreateUI(n)->AddComponent<RecordingNode>();
        node->durationIn = 0.4f;
        helper->gameStateList.push_back(node);
        nodes.push_back(node);
    }
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(nodes[0]->fadeIns.at(0), 0.0f);
    EXPECT_FLOAT_EQ(nodes[1]->fadeIns.at(0), 0.2f);
    holder->SetActive(false);
    EXPECT_EQ(nodes[0]->fadeOuts, std::vector<float>{0.0f});
    EXPECT_EQ(nodes[1]->fadeOuts, std::vector<float>{0.0f});

    helper->enableFadeOutNodes = false;
    holder->SetActive(true);
    holder->SetActive(false);
    EXPECT_EQ(nodes[0]->fadeOuts.size(), 1u);
}

}  // namespace
