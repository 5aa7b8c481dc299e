/*
 * Exercises the panel stack of UIController: opening, closing, refreshing and dimming of panels,
 * then the delays and transitions of their elements. The fixture builds panels under one canvas
 * from a list of element settings; a test binds each to a controller with Init before opening it.
 * Opening puts a panel on the controller's stack, and its status becomes Opened or Closed only
 * when its elements have finished. That is why many tests look once right after a call and again
 * after some steps. Delays and transition times are chosen so that each look falls clearly before
 * or after an expected change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/core/ui/UITransition.h"
#include "support/EngineFixture.h"
#include "support/merge/MergeLogCapture.h"

using MergeGame::TransitionType;
using MergeGame::UIController;
using MergeGame::UIElement;
using MergeGame::UIPanel;
using MergeGame::UITransition;
using Status = MergeGame::UIPanel::PanelStatus;

namespace {

// An aggregate with defaults, so the tests can write short lists: {{}} is one element without
// delays, {0, 0.1f} sets a hide delay, and an empty {} gives a panel no elements.
struct ElementSetup {
    float showDelay = 0;
    float hideDelay = 0;
    bool blocker = false;  // carries the panel's dimming image
};

class PanelStackTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::CreateUI("Canvas");
        root->AddComponent<engine::ui::Canvas>();
    }
    // The time scale is static and some tests set it to 0, so it is put back here, which also
    // happens when an assertion ends a test early.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        EngineFixture::TearDown();
    }

    // Automatic opening is switched off, so a test decides when panels open. The test of the init
    // panels switches it on again before its first step.
    UIController* MakeController(const std::string& name, bool global = false) {
        auto* c = engine::GameObject::Create(name)->AddComponent<UIController>();
        c->_isGlobalUI = global;
        c->_showInitUIFromStart = false;
        return c;
    }

    // A panel with its canvas, group and raycaster; a blocker element's image has alpha 0.6.
    UIPanel* MakePanel(const std::string& name, std::vector<ElementSetup> elements,
                       bool init = false) {
        auto* go = engine::GameObject::CreateUI(name, &root->transform());
        go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::CanvasGroup>();
        go->AddComponent<engine::ui::GraphicRaycaster>();
        auto* panel = go->AddComponent<UIPanel>();
        // Marks an init panel: the controller opens it by itself at the start, and the closing
        // calls that spare init panels stop at it.
        panel->_showFromStart = init;
        int i = 0;
        for (const auto& setup : elements) {
            // Elements are named after the panel with a running number and keep the order of the
            // list.
            auto* e = engine::GameObject::CreateUI(name + "Element" + std::to_string(i++),
                                                   &go->transform());
            if (setup.blocker) e->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
            auto* element = e->AddComponent<UIElement>();
            element->_showDelay = setup.showDelay;
            element->_hideDelay = setup.hideDelay;
            panel->_elements.emplace_back(element);
        }
        return panel;
    }

    // Reads the first element, so a panel's blocker must come first in its list. Without a blocker
    // there is no image to read, and the call must not be made.
    static float BlockerAlpha(UIPanel* panel) {
        return panel->_elements[0]->GetComponent<engine::ui::Image>()->color.a;
    }

    engine::GameObject* root = nullptr;
};

// At most one blocker of a stack dims at a time. A popup with its own blocker takes the dimming
// over from the panel below; a popup without one leaves it there.
TEST_F(PanelStackTest, OnlyTheFrontMostBlockerDimsAndTheOneBelowReturnsWhenThePopupHasHidden) {
    struct Case {
        const char* name;
        bool popupHasBlocker;
        float lowerAlphaWhilePopupOpen;
    };
    for (const Case c :
         {Case{"popup with blocker", true, 0.0f}, Case{"popup without blocker", false, 0.6f}}) {
        SCOPED_TRACE(c.name);
        auto* ui = MakeController("UI");
        auto* a = MakePanel("A", {{0, 0, true}});
        // The popup's elements hide after 0.2 s and 0.5 s, which leaves a span in which one is
        // gone and the other still shown.
        std::vector<ElementSetup> popup = {{0, 0.2f, c.popupHasBlocker}, {0, 0.5f, false}};
        auto* b = MakePanel("B", popup);
        a->Init(ui);
        b->Init(ui);
        a->Open();
        Step(2);
        ASSERT_EQ(a->Status(), Status::Opened);
        EXPECT_FLOAT_EQ(BlockerAlpha(a), 0.6f);

        b->Open();
        // Read without a step in between: the dimming changes hands within Open, so no frame shows
        // two dimmed layers.
        EXPECT_FLOAT_EQ(BlockerAlpha(a), c.lowerAlphaWhilePopupOpen);
        // A popup built without a blocker has no image to read.
        if (c.popupHasBlocker) {
            EXPECT_FLOAT_EQ(BlockerAlpha(b), 0.6f);
        }
        Step(2);
        ASSERT_EQ(b->Status(), Status::Opened);
        EXPECT_EQ(ui->UIStack(), (std::vector<std::string>{"A", "B"}));

        b->Close();
        EXPECT_EQ(ui->ShowingPanelCount(), 1);  // B leaves the stack at once
        StepSeconds(0.3);                       // one of B's elements still shown
        EXPECT_EQ(b->Status(), Status::IsClosing);
        EXPECT_FLOAT_EQ(BlockerAlpha(a), c.lowerAlphaWhilePopupOpen);
        // 0.6 s after the close both delays are over. Only now does the lower panel dim again,
        // though the popup had left the stack at the start of its closing.
        StepSeconds(0.3);
        EXPECT_EQ(b->Status(), Status::Closed);
        EXPECT_FLOAT_EQ(BlockerAlpha(a), 0.6f);
        if (c.popupHasBlocker) {
            EXPECT_FLOAT_EQ(BlockerAlpha(b), 0.0f);
        }
        // The next case builds objects with the same names, so this case's objects are destroyed
        // and a step is run before it begins.
        engine::GameObject::Destroy(&ui->gameObject());
        engine::GameObject::Destroy(&a->gameObject());
        engine::GameObject::Destroy(&b->gameObject());
        Step();
    }
}

TEST_F(PanelStackTest,
       AGlobalPanelsBlockerHidesTheTopBlockerOfOtherControllersUntilItsStackEmpties) {
    auto* screen = MakeController("Screen");
    // Each controller keeps its own stack; the global flag is what lets this one reach the blocker
    // of the other.
    auto* global = MakeController("Global", true);
    auto* a = MakePanel("A", {{0, 0, true}});
    auto* g = MakePanel("G", {{0, 0, true}});
    a->Init(screen);
    g->Init(global);
    a->Open();
    Step(2);
    g->Open();
    // A is still the top of its own stack, yet its blocker goes dark within the call that opens G.
    EXPECT_FLOAT_EQ(BlockerAlpha(a), 0.0f);
    EXPECT_FLOAT_EQ(BlockerAlpha(g), 0.6f);
    Step(2);
    // The global stack is empty from here on, but A's dimming must wait until G's element has
    // hidden.
    g->Close();
    EXPECT_FLOAT_EQ(BlockerAlpha(a), 0.0f);  // until G has hidden
    Step(2);
    EXPECT_EQ(g->Status(), Status::Closed);
    EXPECT_FLOAT_EQ(BlockerAlpha(a), 0.6f);
}

// Compares the controller's three closing calls, recording the order in which panels start to
// hide.
TEST_F(PanelStackTest, ClosingOperationsOfTheController) {
    auto* ui = MakeController("UI");
    auto* init = MakePanel("Init", {{}}, true);
    auto* a = MakePanel("A", {{0, 0.1f}});
    auto* b = MakePanel("B", {{0, 0.1f}});
    std::vector<std::string> hides;
    for (auto* p : {init, a, b}) {
        // p is captured by value because it changes with each turn of the loop; hides is shared by
        // the listeners and so captured by reference.
        p->_onStartHide.AddListener([&hides, p] { hides.push_back(p->gameObject().name()); });
        p->Init(ui);
        p->Open();
        // Each panel has finished opening before the next is opened on top of it.
        Step(2);
    }
    ASSERT_EQ(ui->UIStack(), (std::vector<std::string>{"Init", "A", "B"}));

    ui->CloseTopPanelExceptInitPanel();  // B
    // Gives B's hide delay of 0.1 s time to run out before the next call.
    Step(12);
    ui->CloseAllButInitPanels();  // A, and stops at the init panel
    EXPECT_EQ(hides, (std::vector<std::string>{"B", "A"}));
    // A has a hide delay too, but it is off the stack as soon as its closing starts.
    EXPECT_EQ(ui->UIStack(), (std::vector<std::string>{"Init"}));
    // With the init panel on top this call has nothing to close and leaves it open.
    ui->CloseTopPanelExceptInitPanel();
    EXPECT_EQ(init->Status(), Status::Opened);

    // A top that is still opening is not closed by the back control.
    b->Open();
    EXPECT_EQ(b->Status(), Status::IsOpening);
    // The status stays IsOpening and the panel keeps its place on the stack, so pressing back too
    // early has no effect.
    ui->CloseTopPanel();
    EXPECT_EQ(b->Status(), Status::IsOpening);
    EXPECT_TRUE(ui->IsOnTop(b));
}

// A single call, with no step in between, must start closing both panels above the init panel, B
// before A.
TEST_F(PanelStackTest, CloseAllButInitPanelsClosesTheWholeStackAboveTheInitPanelTopFirst) {
    auto* ui = MakeController("UI");
    auto* init = MakePanel("Init", {{}}, true);
    auto* a = MakePanel("A", {{}});
    auto* b = MakePanel("B", {{}});
    std::vector<std::string> hides;
    for (auto* p : {init, a, b}) {
        p->_onStartHide.AddListener([&hides, p] { hides.push_back(p->gameObject().name()); });
        p->Init(ui);
        p->Open();
        Step(2);
    }
    ui->CloseAllButInitPanels();
    EXPECT_EQ(hides, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(ui->IsOnTop(init));
    EXPECT_EQ(ui->ShowingPanelCount(), 1);
}

// A top panel that is already closed does not take the usual way off the stack. The call must
// still remove it, since a loop waiting for the top to change would never return.
TEST_F(PanelStackTest, ATopThatCannotCloseDoesNotHoldCloseAllButInitPanelsForEver) {
    auto* ui = MakeController("UI");
    auto* init = MakePanel("Init", {{}}, true);
    auto* a = MakePanel("A", {{}});
    for (auto* p : {init, a}) {
        p->Init(ui);
        p->Open();
        Step(2);
    }
    // Changes the panel's status without telling the controller, which leaves status and stack out
    // of step on purpose.
    a->ForcePanelToClosedState();  // closed, but still the top of the stack
    ASSERT_TRUE(ui->IsOnTop(a));
    ui->CloseAllButInitPanels();
    EXPECT_TRUE(ui->IsOnTop(init));
    EXPECT_EQ(ui->UIStack(), (std::vector<std::string>{"Init"}));
}

// The stack is cleared from its top. A finishes closing while B covers it, so the count stays 2;
// when B goes, the closed A beneath goes with it and the count falls from 2 to 0.
TEST_F(PanelStackTest, APanelClosedUnderAPopupStaysOnTheStackUntilThePopupLeaves) {
    auto* ui = MakeController("UI");
    auto* a = MakePanel("A", {{}});
    auto* b = MakePanel("B", {{}});
    for (auto* p : {a, b}) {
        p->Init(ui);
        p->Open();
        Step(2);
    }
    a->Close();
    Step(2);
    EXPECT_EQ(a->Status(), Status::Closed);
    EXPECT_EQ(ui->ShowingPanelCount(), 2);
    b->Close();
    EXPECT_EQ(ui->ShowingPanelCount(), 0);
}

// The other panel waits for the slowest element, not the first one.
TEST_F(PanelStackTest, CloseAndOpenOtherOpensTheOtherOnlyOnceEveryElementHasHidden) {
    auto* ui = MakeController("UI");
    auto* a = MakePanel("A", {{0, 0.2f}, {0, 0.5f}});
    auto* b = MakePanel("B", {{}});
    a->Init(ui);
    b->Init(ui);
    a->Open();
    Step(2);
    a->CloseAndOpenOther(b);
    // 0.3 s lies between the hide delays of 0.2 s and 0.5 s: one element has hidden, and B has not
    // been touched.
    StepSeconds(0.3);
    EXPECT_EQ(b->Status(), Status::None);
    StepSeconds(0.3);
    EXPECT_EQ(a->Status(), Status::Closed);
    // B has at least begun to open. Whether it is still opening or already open depends on the
    // frame, so the check accepts both.
    EXPECT_NE(b->Status(), Status::None);
    EXPECT_TRUE(ui->IsOnTop(b));
}

// With _refreshWhenReopen set, a second Open raises the refresh event alone: no second show and no
// second entry on the stack.
TEST_F(PanelStackTest, ReopeningAnOpenPanelOnlyRefreshes) {
    auto* ui = MakeController("UI");
    auto* a = MakePanel("A", {{}});
    a->_refreshWhenReopen = true;
    int refreshes = 0, shows = 0;
    a->_onRefresh.AddListener([&] { ++refreshes; });
    a->_onStartShow.AddListener([&] { ++shows; });
    a->Init(ui);
    a->Open();
    Step(2);
    a->Open();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(ui->ShowingPanelCount(), 1);
}

TEST_F(PanelStackTest, InitPanelsOpenInListOrderTwoFramesApartAndAMissingEntryIsLogged) {
    MergeLogCapture log;
    auto* ui = MakeController("UI");
    auto* first = MakePanel("First", {{}}, true);
    auto* second = MakePanel("Second", {{}}, true);
    auto* plain = MakePanel("Plain", {{}});
    // The gap at index 1 must be logged with its position and skipped, without keeping the panels
    // after it from opening.
    ui->_UIPanels = {first, nullptr, second, plain};
    std::vector<int64_t> opened;
    // Notes the frame in which each init panel starts to show, which gives both their order and
    // their distance.
    for (auto* p : {first, second})
        p->_onStartShow.AddListener([&opened] { opened.push_back(engine::Time::frameCount()); });
    // Set after the list is filled and before the first step, so the controller finds both when it
    // starts.
    ui->_showInitUIFromStart = true;
    Step(8);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Panel at index [1] is null"}));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_GE(opened[1] - opened[0], 2);
    // A listed panel that is not an init panel is bound to the controller but left unopened, ready
    // for a later Open.
    EXPECT_EQ(plain->Status(), Status::None);
    EXPECT_EQ(plain->Controller(), ui);
    EXPECT_EQ(ui->UIStack(), (std::vector<std::string>{"First", "Second"}));
}

// Two separate reasons to refuse: Empty has a controller but no elements, and Lone has an element
// but was never given to a controller. Either way the status stays None and the stack stays empty.
TEST_F(PanelStackTest, APanelWithoutElementsOrControllerNeitherOpensNorCloses) {
    auto* ui = MakeController("UI");
    auto* empty = MakePanel("Empty", {});
    auto* lone = MakePanel("Lone", {{}});
    empty->Init(ui);
    EXPECT_TRUE(Logged("No element found in Empty"));
    for (auto* p : {empty, lone}) {
        p->Open();
        EXPECT_EQ(p->Status(), Status::None);
    }
    EXPECT_EQ(ui->ShowingPanelCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// Elements and transitions

TEST_F(PanelStackTest, AnElementWithoutTransitionShowsAfterItsDelayOnUnscaledTime) {
    // The same waits must give the same result at a time scale of 0, so that panels still open
    // while the game is paused.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        auto* ui = MakeController("UI");
        auto* a = MakePanel("A", {{0.5f, 0}});
        a->Init(ui);
        // Init has already scaled the element to zero, which hides it until its delay is over.
        auto& element = a->_elements[0]->transform();
        EXPECT_EQ(element.localScale(), (engine::Vec3{0, 0, 0}));
        a->Open();
        // Just short of the 0.5 s delay; the next 0.1 s carries it past. Without a transition the
        // element jumps from scale 0 to 1, and the panel counts as opened with it.
        StepSeconds(0.45);
        EXPECT_EQ(element.localScale(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(a->Status(), Status::IsOpening);
        StepSeconds(0.1);
        EXPECT_EQ(element.localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(a->Status(), Status::Opened);
        engine::GameObject::Destroy(&a->gameObject());
        Step();
    }
}

class TransitionTest : public PanelStackTest {
protected:
    // Adds a transition to the panel's first element, with linear easing and 0.2 s each way. The
    // tests call it before Init and then change the values they care about.
    UITransition* AddTransition(UIPanel* panel, TransitionType type) {
        auto* t = panel->_elements[0]->gameObject().AddComponent<UITransition>();
        t->_transitionType = type;
        t->_showTransitionTime = 0.2f;
        t->_hideTransitionTime = 0.2f;
        t->_showEaseType = engine::Ease::Linear;
        t->_hideEaseType = engine::Ease::Linear;
        return t;
    }
};

TEST_F(TransitionTest, ZoomShowsUniformlyToXAndHidesToAllThreeAxes) {
    auto* ui = MakeController("UI");
    auto* a = MakePanel("A", {{}});
    auto* t = AddTransition(a, TransitionType::Zoom);
    t->_showFrom = {0, 0, 0};
    // The y and z targets of 5 are there to be ignored: showing takes x for the three axes, so the
    // result is 1.2 on each.
    t->_showTo = {1.2f, 5, 5};
    // Hiding, by contrast, uses the axes separately, so x goes to 0 while y and z end at 1.
    t->_hideTo = {0, 1, 1};
    a->Init(ui);
    a->Open();
    EXPECT_EQ(t->transform().localScale(), (engine::Vec3{0, 0, 0}));
    StepSeconds(0.4);
    ASSERT_EQ(a->Status(), Status::Opened);
    const engine::Vec3 shown = t->transform().localScale();
    EXPECT_FLOAT_EQ(shown.x, 1.2f);
    EXPECT_FLOAT_EQ(shown.y, 1.2f);
    EXPECT_FLOAT_EQ(shown.z, 1.2f);
    // Hiding: read before the close resets the elements to the panel's own scale.
    engine::Vec3 hidden{-1, -1, -1};
    // hidden keeps its -1 values if this listener never runs, and the final check then fails.
    t->_onFinishHide.AddListener([&] { hidden = t->transform().localScale(); });
    a->Close();
    StepSeconds(0.4);
    EXPECT_EQ(a->Status(), Status::Closed);
    EXPECT_EQ(hidden, (engine::Vec3{0, 1, 1}));
}

TEST_F(TransitionTest, AFadeSetsItsStartAlphaBeforeTheDelayAndAFadeWithoutGroupNeverReports) {
    auto* ui = MakeController("UI");
    auto* a = MakePanel("A", {{0.3f, 0}});
    auto* t = AddTransition(a, TransitionType::Fade);
    auto* group = t->gameObject().AddComponent<engine::ui::CanvasGroup>();
    t->_showFrom = {0, 0, 0};
    t->_showTo = {1, 0, 0};
    a->Init(ui);
    a->Open();
    // The start alpha is in place before the 0.3 s delay has passed, so the element does not flash
    // at full opacity first.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // The 0.3 s delay and the 0.2 s fade end at 0.5 s. A fade reads the x of its from and to
    // vectors as alpha.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(a->Status(), Status::Opened);

    auto* b = MakePanel("B", {{}});
    AddTransition(b, TransitionType::Fade);
    b->Init(ui);
    b->Open();
    // Well past the 0.2 s fade: with no group to fade, the transition does not report its end, and
    // the panel is left opening.
    StepSeconds(0.5);
    EXPECT_TRUE(Logged("a fade transition needs a group component on this object"));
    EXPECT_EQ(b->Status(), Status::IsOpening);
    b->Close();  // finishes the pending open at once; the hide never reports either
    EXPECT_EQ(b->Status(), Status::IsClosing);
    b->Open();  // finishes the pending close at once
    EXPECT_EQ(b->Status(), Status::IsOpening);
}

// Closing part-way must stop the running show, so it never reports as finished, and the hide
// reports exactly once.
TEST_F(TransitionTest, ClosingDuringAMoveShowStopsTheShowAndReportsHiddenOnce) {
    auto* ui = MakeController("UI");
    auto* a = MakePanel("A", {{}});
    auto* t = AddTransition(a, TransitionType::Move);
    t->_showFrom = {0, -500, 0};
    t->_showTo = {0, 0, 0};
    t->_hideTo = {0, 800, 0};
    // Long enough for the close at 0.3 s to fall in the middle of the move.
    t->_showTransitionTime = 1.0f;
    int shown = 0, hidden = 0;
    engine::Vec3 at{};
    t->_onFinishShow.AddListener([&] { ++shown; });
    t->_onFinishHide.AddListener([&] {
        ++hidden;
        at = t->transform().localPosition();
    });
    a->Init(ui);
    a->Open();
    StepSeconds(0.3);
    a->Close();
    // Longer than the 0.2 s hide and also than the 0.7 s the show had left, so a show still
    // running would have raised its event by now.
    StepSeconds(1.5);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(at, (engine::Vec3{0, 800, 0}));
    EXPECT_EQ(a->Status(), Status::Closed);
}

TEST_F(TransitionTest, AnAnimationOnUnscaledTimeReportsAfterItsClipAlsoAtTimeScaleZero) {
    // Set before anything is created, so the whole opening and closing runs while scaled time
    // stands still.
    engine::Time::SetTimeScale(0);
    auto* ui = MakeController("UI");
    auto* a = MakePanel("A", {{}});
    AddTransition(a, TransitionType::Animation);
    auto* animator = a->_elements[0]->gameObject().AddComponent<engine::ui::Animator>();
    // The clip lengths differ from the 0.2 s of the transition. At 0.4 s the panel is still
    // opening, so it is the clip's 0.5 s that counts.
    animator->SetState("Open", 0.5f);
    animator->SetState("Close", 0.25f);
    a->Init(ui);
    a->Open();
    Step();  // the element's delay of 0 ends on the next frame
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_EQ(animator->updateMode, engine::ui::Animator::UpdateMode::UnscaledTime);
    StepSeconds(0.4);
    EXPECT_EQ(a->Status(), Status::IsOpening);
    StepSeconds(0.2);
    EXPECT_EQ(a->Status(), Status::Opened);
    a->Close();
    Step();
    EXPECT_EQ(animator->CurrentState(), "Close");
    // Longer than the 0.25 s closing clip, after which the panel counts as closed.
    StepSeconds(0.35);
    EXPECT_EQ(a->Status(), Status::Closed);
}

}  // namespace
