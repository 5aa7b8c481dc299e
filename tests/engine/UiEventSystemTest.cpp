/*
 * Drives the UI event system with injected pointer input and checks which object is hit, which
 * handlers run and in what order. Tests build a small tree of canvases and images with the
 * fixture's helpers, queue input through InputInjector, then step frames so that it is processed.
 * Recorder, DragLogger and DropTarget append "name:event" strings to the fixture's shared events
 * list, which is compared whole, so both a missing and an extra event fail a test. Raycast tests
 * skip the input path and ask EventSystem for the topmost graphic directly. Several tests run a
 * table of cases; some rebuild the scene for each case, others let each case continue from the
 * state the previous one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records the pointer events its object receives, by name.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Must be set before the first event arrives, since Add dereferences it unchecked; the
    // fixture's Record does this.
    std::vector<std::string>* log = nullptr;
    void Add(const char* what) { log->push_back(gameObject().name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
};

// A draggable object and a drop target, logging their drag events in order.
class DragLogger : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
public:
    // Points at a list owned by the fixture and has to be assigned right after AddComponent,
    // because Add does not test for null.
    std::vector<std::string>* log = nullptr;
    void Add(const char* what) { log->push_back(gameObject().name() + ":" + what); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    // Left out of the log because the number of drag calls depends on how many moves and frames a
    // test runs. The object is not moved either, so it can be picked up again at the same place.
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    // Tells apart a drop that carries the dragged object from one that arrives without it, so a
    // wrong pointerDrag shows up in the compared log.
    void OnDrop(PointerEventData& e) override { Add(e.pointerDrag ? "drop" : "drop without drag"); }
};
// Receives drops only, with no drag handlers of its own, and logs what was dropped on it, as in
// "Basket:drop of Item". This proves that the dragged object is still known to the event when the
// drop is delivered.
class DropTarget : public Behaviour, public IDropHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnDrop(PointerEventData& e) override {
        log->push_back(gameObject().name() + ":drop of " +
                       (e.pointerDrag ? e.pointerDrag->name() : std::string("nothing")));
    }
};

// Fixes the screen at 1000x1000 so that positions can be worked out by hand: an image at {-300, 0}
// has its centre at screen point {200, 500}. Y grows upwards, so {0, 300} lies at {500, 800}.
class UiEventSystemTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the screen size is changed and
        // reset inside its lifetime.
        EngineFixture::SetUp();
        Screen::SetSize(1000, 1000);
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    // Adds a GraphicRaycaster along with the canvas, because images on a canvas without an enabled
    // one are not hit. Tests about missing raycasters therefore build their canvas by hand.
    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* c = GameObject::CreateUI(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        c->AddComponent<GraphicRaycaster>();
        return c;
    }
    // An image of size at a position relative to the screen centre.
    GameObject* MakeImage(const std::string& name, GameObject* parent, Vec2 at = {},
                          Vec2 size = {200, 200}) {
        // The position is an offset from the parent's centre, which is the screen centre for a
        // direct child of a canvas. With the defaults the image covers 400 to 600 on both axes and
        // so contains centre. A later sibling is drawn over an earlier one, so the order of the
        // calls matters.
        GameObject* go = GameObject::CreateUI(name, &parent->transform());
        go->rectTransform()->anchoredPosition = at;
        go->rectTransform()->sizeDelta = size;
        go->AddComponent<Image>();
        return go;
    }
    // Can be called before or after other components are added to the object, as handlers are
    // found when the event is sent. The returned pointer may be ignored.
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &events;
        return r;
    }
    // Returns the object whose graphic was hit, not the one that would handle a click: a label
    // inside a button yields the label. No frame is stepped, so a change made just before the call
    // must already count.
    GameObject* HitAt(Vec2 p) {
        Graphic* g = EventSystem::RaycastTopmost(p);
        return g ? &g->gameObject() : nullptr;
    }
    // Queues the press and the release together, then runs two frames to get them handled. Tests
    // that look at the state in between, or that drag, inject and step by hand instead.
    void Tap(Vec2 p) {
        InputInjector::PointerDown(p);
        InputInjector::PointerUp(p);
        Step(2);
    }
    // Components keep raw pointers to this list. As a fixture member it outlives TearDown, so they
    // stay valid for the whole test.
    std::vector<std::string> events;
    const Vec2 centre{500, 500};
};

TEST_F(UiEventSystemTest, TopmostRaycastTargetWinsAndBlockersAreSkipped) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture. They get both canvases as
        // arguments because these are created anew for each case.
        void (*arrange)(GameObject* top, GameObject* canvas2);
        const char* expect;  // name of the object hit, or "" for none
    };
    // Two canvases: "Under" (order 0) holds Back then Front; "Over" (order 5) holds Shield.
    const Case cases[] = {
        {"higher sorting order on top", [](GameObject*, GameObject*) {}, "Shield"},
        {"raycast target off lets through",
         [](GameObject*, GameObject* over) {
             // Shield covers the whole screen, so once it stops taking raycasts the hit falls to
             // Front, the later sibling on the lower canvas.
             over->transform().Find("Shield")->gameObject().GetComponent<Image>()->raycastTarget =
                 false;
         },
         "Front"},
        {"invisible shield still blocks",
         [](GameObject*, GameObject* over) {
             // Transparency alone does not let a touch through: with alpha 0 the image is
             // invisible but is still the topmost target.
             over->transform().Find("Shield")->gameObject().GetComponent<Image>()->color.a = 0;
         },
         "Shield"},
        {"disabled canvas takes nothing",
         [](GameObject*, GameObject* over) { over->GetComponent<Canvas>()->SetEnabled(false); },
         "Front"},
        {"canvas without an enabled raycaster takes nothing",
         [](GameObject*, GameObject* over) {
             over->GetComponent<GraphicRaycaster>()->SetEnabled(false);
         },
         "Front"},
        {"canvas group not blocking raycasts",
         [](GameObject*, GameObject* over) {
             // The group sits on the canvas object itself and governs Shield below it, though
             // Shield's own raycastTarget stays on.
             over->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "Front"},
        {"inactive object",
         [](GameObject*, GameObject* over) {
             over->transform().Find("Shield")->gameObject().SetActive(false);
         },
         "Front"},
        {"disabled image",
         [](GameObject*, GameObject* over) {
             over->transform().Find("Shield")->gameObject().GetComponent<Image>()->SetEnabled(
                 false);
         },
         "Front"},
        {"later sibling drawn on top; reorder puts Back in front",
         [](GameObject* under, GameObject* over) {
             // Over is taken away first so that sibling order within Under decides the result.
             // Back then becomes the last sibling and covers Front, which has the same size and
             // place.
             over->SetActive(false);
             under->transform().Find("Back")->SetAsLastSibling();
         },
         "Back"},
        {"lower sorting order goes under",
         [](GameObject*, GameObject* over) { over->GetComponent<Canvas>()->sortingOrder = -1; },
         "Front"},
        {"all blocked: nothing",
         [](GameObject* under, GameObject* over) {
             over->SetActive(false);
             // Turns off both images of the remaining canvas through one group, leaving no target
             // at all.
             under->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh engine per case keeps one arrangement from reaching the next. The screen size is
        // set again afterwards, so that centre is the middle of the screen whatever the restart
        // did to it.
        Restart();
        Screen::SetSize(1000, 1000);
        GameObject* under = MakeCanvas("Under", 0);
        MakeImage("Back", under);
        MakeImage("Front", under);
        GameObject* over = MakeCanvas("Over", 5);
        MakeImage("Shield", over, {}, {1000, 1000});
        k.arrange(under, over);
        GameObject* hit = HitAt(centre);
        // A miss becomes an empty string, which matches the "" in the table and avoids reading the
        // name of a null object.
        EXPECT_EQ(hit ? hit->name() : std::string(), k.expect);
    }
}

TEST_F(UiEventSystemTest, GroupIgnoringParentsBlocksAgainAndMasksClip) {
    GameObject* canvas = MakeCanvas("C");
    // Blocking is switched off at the root, so the panel can be hit only while its own group stops
    // listening to its parents.
    canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject* panel = MakeImage("Panel", canvas, {}, {400, 400});
    auto* own = panel->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(HitAt(centre), panel);
    // The panel's own group still blocks, but now the parent's setting counts as well, and one
    // group that does not block is enough to lose the hit.
    own->ignoreParentGroups = false;
    EXPECT_EQ(HitAt(centre), nullptr);

    own->ignoreParentGroups = true;
    panel->AddComponent<RectMask2D>();
    // A wide child sticks out of the 400x400 mask: hit inside it, not outside.
    MakeImage("Wide", panel, {}, {900, 50});
    EXPECT_EQ(HitAt({500, 500})->name(), "Wide");
    // Wide spans x from 50 to 950, so the point lies within its rectangle, but the mask ends at
    // 700. The panel does not reach that far either, hence no hit at all.
    EXPECT_EQ(HitAt({900, 500}), nullptr);
}

TEST_F(UiEventSystemTest, SubCanvasNeedsOverrideSortingAndItsOwnRaycaster) {
    GameObject* canvas = MakeCanvas("Main");
    MakeImage("Board", canvas, {}, {1000, 1000});
    GameObject* sub = GameObject::CreateUI("Highlighted", &canvas->transform());
    // Stretches the nested canvas over its parent: anchors at opposite corners with a zero
    // sizeDelta give it the parent's full size.
    sub->rectTransform()->anchorMin = {0, 0};
    sub->rectTransform()->anchorMax = {1, 1};
    sub->rectTransform()->sizeDelta = {};
    auto* subCanvas = sub->AddComponent<Canvas>();
    MakeImage("Button", sub);
    // A plain nested canvas draws in its parent's order and is hit through its raycaster.
    EXPECT_EQ(HitAt(centre)->name(), "Button");
    // Sorting on its own (below the board's root order it would be at 0 too) needs a raycaster.
    subCanvas->overrideSorting = true;
    subCanvas->sortingOrder = 101;
    // Although 101 puts the button above the board, the main canvas's raycaster no longer covers a
    // canvas that sorts on its own, so the touch goes through to the board.
    EXPECT_EQ(HitAt(centre)->name(), "Board");
    sub->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitAt(centre)->name(), "Button");
    // A shield on the root canvas at order 100 stays under it.
    GameObject* top = MakeCanvas("Tutorial", 100);
    MakeImage("Dark", top, {}, {1000, 1000});
    EXPECT_EQ(HitAt(centre)->name(), "Button");
    // One below the root canvas at 100, so the shield now wins. Together with 101 above, this
    // shows that the nested order is compared with root canvases directly.
    subCanvas->sortingOrder = 99;
    EXPECT_EQ(HitAt(centre)->name(), "Dark");
}

TEST_F(UiEventSystemTest, ClickGoesToNearestHandlerAboveTheHitObject) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* button = MakeImage("Button", canvas);
    Record(button);
    // Lies on top of the button at the centre and is the graphic that gets hit, but it has no
    // handler, so the log names only the button.
    GameObject* label = MakeImage("Label", button, {}, {100, 40});
    label->GetComponent<Image>()->raycastTarget = true;
    Tap(centre);
    // Enter goes to every object entered (leaf first), the press to the nearest handler.
    EXPECT_EQ(events, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up",
                                                "Button:click", "Button:exit"}));
}

TEST_F(UiEventSystemTest, ReleaseOutsideSendsUpToPressedObjectButNoClick) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* a = MakeImage("A", canvas, {-300, 0});
    GameObject* b = MakeImage("B", canvas, {300, 0});
    Record(a);
    Record(b);
    auto* button = a->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The centre of A, which covers x from 100 to 300. B covers 700 to 900, so the later move to
    // 800 crosses empty space and lands on B's centre.
    InputInjector::PointerDown({200, 500});
    Step();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    InputInjector::PointerMove({800, 500});  // slide off A onto B
    Step();
    // Leaving the object ends the pressed look but not the selection that the press gave it.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    InputInjector::PointerUp({800, 500});
    Step();
    // The up goes to A, which took the press, although the pointer is over B by then. B sees only
    // enter and exit, and the exit comes on release because a lifted touch is over nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up",
                                                "B:exit"}));
    EXPECT_EQ(clicks, 0);

    // Sliding back over the pressed object before releasing still clicks.
    events.clear();
    InputInjector::PointerDown({200, 500});
    Step();
    InputInjector::PointerMove({800, 500});
    Step();
    InputInjector::PointerMove({200, 500});
    Step();
    InputInjector::PointerUp({200, 500});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.back(), "A:exit");
}

TEST_F(UiEventSystemTest, ButtonClickFollowsInteractableAndShowsStateColours) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* go = MakeImage("Play", canvas);
    auto* button = go->AddComponent<Button>();
    // Both colours differ from the image's red, so a tint can come only from the button's state.
    button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    button->colors.pressedColor = {0.7f, 0.7f, 0.7f, 1};
    Record(go);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* image = go->GetComponent<Image>();
    image->color = {1, 0, 0, 1};

    button->SetInteractable(false);
    // Checked without stepping a frame: SetInteractable updates the tint at once, unlike the group
    // change further down, which is given a frame.
    EXPECT_EQ(image->tint(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    Tap(centre);
    // Only onClick is held back by the disabled state.
    EXPECT_EQ(clicks, 0);
    // The events still arrive (game buttons react to a press of a disabled button).
    EXPECT_EQ(events, (std::vector<std::string>{"Play:enter", "Play:down", "Play:up", "Play:click",
                                                "Play:exit"}));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);

    button->SetInteractable(true);
    InputInjector::PointerDown(centre);
    Step();
    EXPECT_EQ(image->tint(), (Color{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));  // the game's own colour stays
    InputInjector::PointerUp();
    Step();
    EXPECT_EQ(clicks, 1);

    // A canvas group that is not interactable disables the button too.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Step();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    Step();
    // Compared only with Disabled, since the earlier presses may have left the button selected
    // rather than in its normal state.
    EXPECT_NE(button->currentSelectionState(), SelectionState::Disabled);
}

// The controls' states are refreshed only when a group above one may have changed: each way a
// group changes must still reach the button within the frame.
TEST_F(UiEventSystemTest, ButtonStateFollowsEveryKindOfGroupChange) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* outer = MakeImage("Outer", canvas, {}, {600, 600});
    GameObject* inner = MakeImage("Inner", outer, {}, {400, 400});
    GameObject* side = MakeImage("Side", canvas, {300, 300}, {100, 100});
    GameObject* go = MakeImage("Play", inner);
    auto* button = go->AddComponent<Button>();
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    auto* sideGroup = side->AddComponent<CanvasGroup>();
    // Locked from the start but not above the button, so the Normal state asserted below also
    // shows that a group elsewhere has no effect.
    sideGroup->interactable = false;
    Step();
    ASSERT_EQ(button->currentSelectionState(), SelectionState::Normal);
    struct Case {
        const char* what;
        // A std::function, because these lambdas capture the groups and objects that all the cases
        // share.
        std::function<void()> change;
        bool disabled;
    };
    // The cases build on each other and must keep their order. For example, the outer lock set in
    // the second case is still on when the inner group starts to ignore its parents, which is why
    // that frees the button and why listening again disables it.
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"outer group locked by its field", [&] { outerGroup->interactable = false; }, true},
        {"inner group ignores its parents", [&] { innerGroup->ignoreParentGroups = true; }, false},
        {"inner group listens again", [&] { innerGroup->ignoreParentGroups = false; }, true},
        {"outer group switched off", [&] { outerGroup->SetEnabled(false); }, false},
        {"outer group switched on", [&] { outerGroup->SetEnabled(true); }, true},
        {"outer group unlocked", [&] { outerGroup->interactable = true; }, false},
        {"button moved under a locked group",
         [&] { go->transform().SetParent(&side->transform(), false); }, true},
        {"locked group's object deactivated and the button moved back",
         [&] {
             // The button leaves before its old parent is deactivated, so it is never inactive
             // itself. Both changes fall into one frame and must still end in a refresh.
             go->transform().SetParent(&inner->transform(), false);
             side->SetActive(false);
         },
         false},
        {"inner group locked and destroyed in one frame",
         [&] {
             // The lock never shows: by the time the frame has run the group is gone, and the
             // button must not keep a disabled state taken from it.
             innerGroup->interactable = false;
             GameObject::Destroy(innerGroup);
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        Step();
        EXPECT_EQ(button->currentSelectionState() == SelectionState::Disabled, k.disabled);
    }
}

// A move changes a control's state only when it changes what lies above the control: a move
// of any ancestor counts, however far up, and so does one control leaving while another moves;
// moves elsewhere (a pooled object, a sibling's order) change nothing.
TEST_F(UiEventSystemTest, ControlsFollowMovesOfTheirAncestors) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* outer = MakeImage("Outer", canvas, {}, {600, 600});
    GameObject* mid = MakeImage("Mid", outer, {}, {500, 500});
    GameObject* inner = MakeImage("Inner", mid, {}, {400, 400});
    GameObject* locked = MakeImage("Locked", canvas, {}, {600, 600});
    GameObject* spare = MakeImage("Spare", canvas, {}, {100, 100});
    // The only lock in the scene. Everything that moves below this object becomes disabled, and it
    // becomes enabled again on leaving.
    locked->AddComponent<CanvasGroup>()->interactable = false;
    Button* deep = MakeImage("Deep", inner)->AddComponent<Button>();
    Button* near = MakeImage("Near", outer)->AddComponent<Button>();
    Button* gone = MakeImage("Gone", locked)->AddComponent<Button>();
    // Gives one digit per button, Deep first and then Near, so "10" means that only Deep is
    // disabled. Gone is left out because it stays under the lock throughout.
    auto disabled = [&] {
        std::string out;
        for (Button* b : {deep, near})
            out += b->currentSelectionState() == SelectionState::Disabled ? '1' : '0';
        return out;
    };
    Step();
    ASSERT_EQ(disabled(), "00");  // Deep, Near
    // Confirms that the lock works before any object moves; otherwise the "00" results would prove
    // little.
    ASSERT_EQ(gone->currentSelectionState(), SelectionState::Disabled);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* disabled;
    };
    // Each case starts where the previous one ended. Moving Mid takes Deep along, two levels
    // further down, but not Near, which hangs directly under Outer: "10". Once Mid is back, moving
    // Outer takes both: "11".
    const Case cases[] = {
        {"an object holding no control moves under the lock",
         [&] { spare->transform().SetParent(&locked->transform(), false); }, "00"},
        {"the middle object moves under the lock",
         [&] { mid->transform().SetParent(&locked->transform(), false); }, "10"},
        {"the siblings under the lock change order", [&] { mid->transform().SetAsFirstSibling(); },
         "10"},
        {"the middle object moves back",
         [&] { mid->transform().SetParent(&outer->transform(), false); }, "00"},
        {"the outermost object moves under the lock",
         [&] { outer->transform().SetParent(&locked->transform(), false); }, "11"},
        {"one control leaves as the outermost object moves back",
         [&] {
             // The set of controls shrinks in the same frame in which the others move, so a
             // refresh cannot rely on the set staying as it was. Deep and Near must both come
             // free.
             gone->SetEnabled(false);
             outer->transform().SetParent(&canvas->transform(), false);
         },
         "00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        Step();
        EXPECT_EQ(disabled(), k.disabled);
    }
}

// Raycasts go down only the branches that hold an enabled raycaster: each way one comes, goes
// or moves must be seen by the next raycast.
TEST_F(UiEventSystemTest, RaycastsFollowRaycastersAsTheyComeGoAndMove) {
    // Two plain objects above the canvas, so that the raycaster's branch can be moved from one
    // root to another.
    GameObject* holder = GameObject::Create("Holder");
    GameObject* other = GameObject::Create("Other");
    GameObject* canvas = GameObject::CreateUI("C", &holder->transform());
    // Added by hand instead of through MakeCanvas, because the first case needs a canvas with no
    // raycaster.
    canvas->AddComponent<Canvas>();
    MakeImage("Target", canvas);
    // Filled in by the second case and captured by reference, so the later cases see the pointer
    // and must run after it.
    GraphicRaycaster* raycaster = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* hit;  // "" for none
    };
    // A running sequence, with the raycast made right after each change and no frame between them,
    // except after the destroy. Deactivating the old holder must not matter, as the canvas already
    // hangs under the other object by then.
    const Case cases[] = {
        {"no raycaster yet", [] {}, ""},
        {"a raycaster added", [&] { raycaster = canvas->AddComponent<GraphicRaycaster>(); },
         "Target"},
        {"it is switched off", [&] { raycaster->SetEnabled(false); }, ""},
        {"it is switched on", [&] { raycaster->SetEnabled(true); }, "Target"},
        {"its canvas moved under another object",
         [&] { canvas->transform().SetParent(&other->transform(), false); }, "Target"},
        {"the old holder deactivated", [&] { holder->SetActive(false); }, "Target"},
        {"its canvas deactivated", [&] { canvas->SetActive(false); }, ""},
        {"its canvas activated again", [&] { canvas->SetActive(true); }, "Target"},
        {"the raycaster destroyed",
         [&] {
             // Here one frame is run before the raycast, so that the destruction has been carried
             // out when the result is read.
             GameObject::Destroy(raycaster);
             Step();
         },
         ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        GameObject* hit = HitAt(centre);
        EXPECT_EQ(hit ? hit->name() : "", k.hit);
    }
}

TEST_F(UiEventSystemTest, ListenersCanBeRemovedById) {
    GameObject* canvas = MakeCanvas("C");
    auto* button = MakeImage("B", canvas)->AddComponent<Button>();
    std::vector<int> calls;
    int first = button->onClick.AddListener([&] { calls.push_back(1); });
    button->onClick.AddListener([&] { calls.push_back(2); });
    // Zero is never expected as an id, so callers can use it to mean that there is no listener.
    EXPECT_NE(first, 0);
    button->onClick.RemoveListener(first);
    Tap(centre);
    // Removing the first listener must leave the second in place, so one tap gives exactly one
    // entry. After everything is removed, the second tap adds none.
    EXPECT_EQ(calls, (std::vector<int>{2}));
    button->onClick.RemoveAllListeners();
    Tap(centre);
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(UiEventSystemTest, DragOnScrollViewCancelsTheClickOfAButtonInside) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* view = MakeImage("View", canvas, {}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", &view->transform());
    // Three times as tall as the view. With both centred, the content can move (1200 - 400) / 2 =
    // 400 px either way before an edge shows, which gives the limit checked after the glide.
    content->rectTransform()->sizeDelta = {400, 1200};
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    GameObject* item = MakeImage("Item", content, {}, {300, 100});
    Record(item);
    int clicks = 0;
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    // Moves queued together land in one frame: step between them to drag.
    InputInjector::PointerDown(centre);
    Step();
    InputInjector::PointerMove({500, 530});
    Step();
    InputInjector::PointerMove({500, 560});
    Step();
    // The content follows the finger: up 60 px (canvas scale 1).
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y, 60, 1e-3f);
    InputInjector::PointerUp({500, 560});
    Step();
    EXPECT_EQ(clicks, 0);
    // The item took the press and still gets its up, but the drag that the scroll view took over
    // removes the click.
    EXPECT_EQ(events,
              (std::vector<std::string>{"Item:enter", "Item:down", "Item:up", "Item:exit"}));
    // Released while moving, it glides on, slows down and stops.
    float released = content->rectTransform()->anchoredPosition.y;
    EXPECT_GT(released, 60);
    // Long enough for the glide to die out. The content must have moved on from where it was
    // released, yet have come to a full stop with zero velocity.
    StepSeconds(5);
    EXPECT_EQ(scroll->velocity, (Vec2{}));
    float rest = content->rectTransform()->anchoredPosition.y;
    EXPECT_GT(rest, released);
    EXPECT_LE(rest, 400.001f);  // never past the content's bottom edge

    // A small wobble under the drag threshold still clicks.
    Vec2 at = ScreenCenterOf(*item);
    InputInjector::PointerDown(at);
    Step();
    // A move of {3, 4} is 5 px long, against the 30 px first step that started the drag above.
    InputInjector::PointerMove(at + Vec2{3, 4});
    Step();
    InputInjector::PointerUp();
    Step();
    EXPECT_EQ(clicks, 1);
}

// A scripted tap is refused exactly where a real touch would miss: a button scrolled out of its
// list's masked view is named with the mask, not with whatever lies below it, and a touch there
// clicks nothing.
TEST_F(UiEventSystemTest, AButtonOutsideItsMaskIsRefusedAsARealTouchMissesIt) {
    struct Case {
        const char* what;
        bool maskAboveCanvas;  // the mask sits on a plain object holding the canvas
        void (*change)(GameObject& view, GameObject& content);
        // The exact text expected from WhyNotTappable. An empty text means that the card can be
        // tapped, and the checks below derive the expected hit and click count from that.
        const char* reason;
    };
    const Case cases[] = {
        {"below the view", false, [](GameObject&, GameObject&) {},
         "it is outside the view of the mask C/View"},
        {"below a graphic mask", false,
         [](GameObject& view, GameObject&) {
             // Replaces the rectangle mask by one that works through the view's image. The
             // clipping and the reason given must be the same for both kinds.
             view.GetComponent<RectMask2D>()->SetEnabled(false);
             view.AddComponent<Mask>();
         },
         "it is outside the view of the mask C/View"},
        {"mask off", false,
         [](GameObject& view, GameObject&) { view.GetComponent<RectMask2D>()->SetEnabled(false); },
         ""},
        {"scrolled into view", false,
         [](GameObject&, GameObject& content) {
             content.rectTransform()->anchoredPosition.y += 400;
         },
         ""},
        {"mask outside any canvas", true, [](GameObject&, GameObject&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Something behind the list everywhere, so a missed touch still lands on UI.
        GameObject* holder = nullptr;
        GameObject* canvas = nullptr;
        if (c.maskAboveCanvas) {
            holder = GameObject::CreateUI("Holder");
            holder->rectTransform()->sizeDelta = {400, 400};
            holder->AddComponent<RectMask2D>();
            canvas = GameObject::CreateUI("C", &holder->transform());
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<GraphicRaycaster>();
        } else {
            canvas = MakeCanvas("C");
        }
        GameObject* back = MakeImage("Back", canvas, {}, {1000, 1000});
        GameObject* view = MakeImage("View", canvas, {}, {400, 400});
        // When the mask sits above the canvas the view gets none, so the only mask in the scene is
        // the one expected to have no effect.
        if (!c.maskAboveCanvas) view->AddComponent<RectMask2D>();
        view->AddComponent<ScrollRect>()->horizontal = false;
        GameObject* content = GameObject::CreateUI("Content", &view->transform());
        content->rectTransform()->sizeDelta = {400, 1200};
        view->GetComponent<ScrollRect>()->content = content->rectTransform();
        // Its centre is 400 below the view's centre, while the view reaches only 200 down. The
        // card spans 350 to 450 and is wholly outside until the content is raised by 400, which
        // brings it to the middle.
        GameObject* card = MakeImage("Card", content, {0, -400}, {300, 100});
        int clicks = 0;
        card->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
        c.change(*view, *content);
        Step();

        EXPECT_EQ(WhyNotTappable(*card), c.reason);
        const bool reachable = *c.reason == '\0';
        // Compares the driver's answer with a real raycast at the same point: a card that is
        // clipped away must reveal Back, not take the hit itself.
        EXPECT_EQ(HitAt(ScreenCenterOf(*card)), reachable ? card : back);
        Tap(ScreenCenterOf(*card));
        EXPECT_EQ(clicks, reachable ? 1 : 0);
    }
}

TEST_F(UiEventSystemTest, DropReachesTheTargetUnderThePointerBeforeTheDragEnds) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* item = MakeImage("Item", canvas, {-300, 0}, {100, 100});
    item->AddComponent<DragLogger>()->log = &events;
    // The target's handler sits on its parent: the drop goes to the nearest handler above
    // the hit object.
    GameObject* basket = MakeImage("Basket", canvas, {300, 0}, {200, 200});
    basket->AddComponent<DropTarget>()->log = &events;
    MakeImage("Label", basket, {}, {50, 50});
    GameObject* elsewhere = MakeImage("Elsewhere", canvas, {0, 300}, {200, 200});
    elsewhere->AddComponent<DropTarget>()->log = &events;
    elsewhere->GetComponent<DropTarget>()->SetEnabled(false);

    // Starts at the item's centre, moves 100 px to begin the drag and then goes to the goal, with
    // a frame after each step so that the moves are not merged. The log is cleared first, so each
    // call can be checked alone.
    auto drag = [&](Vec2 to) {
        events.clear();
        InputInjector::PointerDown({200, 500});
        Step();
        InputInjector::PointerMove({300, 500});
        Step();
        InputInjector::PointerMove(to);
        Step();
        InputInjector::PointerUp(to);
        Step();
    };
    drag({800, 500});  // onto the basket's label
    EXPECT_EQ(events, (std::vector<std::string>{"Item:begin", "Basket:drop of Item", "Item:end"}));
    drag({500, 800});  // a target whose handler is disabled takes nothing
    EXPECT_EQ(events, (std::vector<std::string>{"Item:begin", "Item:end"}));
    drag({500, 100});  // onto nothing
    EXPECT_EQ(events, (std::vector<std::string>{"Item:begin", "Item:end"}));

    // A press and release without a drag drops nothing.
    events.clear();
    InputInjector::PointerDown({800, 500});
    Step();
    InputInjector::PointerUp({800, 500});
    Step();
    // The press lands on the basket's label, whose parent does accept drops, so an empty log shows
    // that a drop needs a drag and not just a release.
    EXPECT_TRUE(events.empty());
}

TEST_F(UiEventSystemTest, EventTriggerRunsEntriesOfTheirType) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* go = MakeImage("T", canvas);
    auto* trigger = go->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // Each entry has one event type and its own callback. The tap also causes enter, up and exit,
    // for which there is no entry, so exactly two strings are expected.
    EventTrigger::Entry down;
    down.eventID = EventTriggerType::PointerDown;
    down.callback.AddListener([&](PointerEventData& e) {
        seen.push_back("down at " + std::to_string(static_cast<int>(e.position.x)));
    });
    trigger->triggers.push_back(down);
    EventTrigger::Entry click;
    click.eventID = EventTriggerType::PointerClick;
    click.callback.AddListener([&](PointerEventData&) { seen.push_back("click"); });
    trigger->triggers.push_back(click);
    Tap(centre);
    EXPECT_EQ(seen, (std::vector<std::string>{"down at 500", "click"}));
}

TEST_F(UiEventSystemTest, PointerOverUiAndSelection) {
    GameObject* canvas = MakeCanvas("C");
    GameObject* go = MakeImage("B", canvas);
    go->AddComponent<Button>();
    // Well outside the image, which covers 400 to 600, and the canvas alone does not count as UI
    // under the pointer.
    InputInjector::PointerMove({10, 10});
    Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    InputInjector::PointerMove(centre);
    Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());

    Tap(centre);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), go);
    Tap({10, 10});  // a press on nothing clears the selection
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
    // Selecting from code shows in the button's state at once, with no frame stepped.
    EventSystem::current().SetSelectedGameObject(go);
    EXPECT_EQ(go->GetComponent<Button>()->currentSelectionState(), SelectionState::Selected);
}

TEST_F(UiEventSystemTest, DriverClicksByPathAndHitsWhatIsOnTop) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeImage("Close", canvas, {200, -300}, {80, 80});
    int clicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(Click("Canvas/Close"));
    Step(2);
    EXPECT_EQ(clicks, 1);
    // An unknown path is reported by the return value and also logged with the path, so a script
    // can see which name failed.
    EXPECT_FALSE(Click("Canvas/Missing"));
    EXPECT_TRUE(Logged("Canvas/Missing"));

    GameObject* shield = MakeCanvas("Busy", 10);
    MakeImage("Shield", shield, {}, {1000, 1000});
    // True means that the tap was sent, not that the object received it. The shield at order 10
    // covers the button and takes the tap, so the count stays at 1.
    EXPECT_TRUE(ClickObject(*go));
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, StateDoesNotLeakIntoTheNextEngine) {
    GameObject* canvas = MakeCanvas("C");
    MakeImage("B", canvas)->AddComponent<Button>();
    // The press is never released, so the restart happens with a pointer held down over the
    // button. Hover, the pressed object and the input queue must all be empty afterwards.
    InputInjector::PointerDown(centre);
    Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    Restart();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    EXPECT_EQ(EventSystem::current().pointer().pointerPress, nullptr);
    EXPECT_EQ(InputInjector::pending(), 0);
}

}  // namespace
