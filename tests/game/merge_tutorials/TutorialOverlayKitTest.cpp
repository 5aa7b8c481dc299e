/*
 * Drives the tutorial overlay through simulated touches and frames of 1/60 s: a dimming blocker
 * with touchable areas, moving hands and text boxes. The fixture puts a full-screen button beneath
 * the overlay, so a touch that gets through shows up in belowClicks, while EventLog components
 * record what an area passes on to its target. Fades and strokes are checked after a chosen number
 * of frames. Areas, hands and text boxes go back to pools when dismissed, so several tests request
 * one again to see that no state is carried over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/shell/tutorials/TutorialOverlay.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::PointerEventData;
using MergeGame::HighlighterShape;
using MergeGame::TutorialBlocker;
using MergeGame::TutorialHand;
using MergeGame::TutorialInteractionArea;
using MergeGame::TutorialOverlay;

// Records which pointer events reached its own object.
class EventLog : public engine::Behaviour,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
public:
    // The names are appended in call order, so a test can compare the whole sequence and catch a
    // missing, repeated or misplaced event.
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

class TutorialOverlayKitTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before the canvases are built. The numbers in the tests rest on this size: {540,
        // 960} is the screen's centre and 1920 enters the pixels per world unit.
        engine::Screen::SetSize(1080, 1920);
        // A screen underneath with its own button, so a touch that gets through is seen.
        GameObject* below = GameObject::CreateUI("Below");
        below->AddComponent<engine::ui::Canvas>();
        below->AddComponent<engine::ui::GraphicRaycaster>();
        // Centred on the screen and as large as it, the button lies under whatever point a test
        // taps, so {100, 100} serves as well as the middle.
        belowButton = UiButton(below->transform(), "BelowButton", {540, 960}, {1080, 1920});
        belowButton->onClick.AddListener([this] { ++belowClicks; });
        overlay = TutorialOverlay::Build("TutorialCanvas");
        Step();
    }

    static engine::ui::Button* UiButton(engine::Transform& parent, const std::string& name,
                                        Vec2 screenCentre, Vec2 size) {
        GameObject* go = GameObject::CreateUI(name, &parent);
        // With both anchors in the parent's origin corner, the anchored position is an offset from
        // that corner and the size delta is the size itself, so callers can pass screen pixels.
        go->rectTransform()->anchorMin = go->rectTransform()->anchorMax = {0, 0};
        go->rectTransform()->SetAnchoredPosition(screenCentre);
        go->rectTransform()->SetSizeDelta(size);
        auto* image = go->AddComponent<engine::ui::Image>();
        image->flatColour = true;
        return go->AddComponent<engine::ui::Button>();
    }

    // Looks the blocker up in overlay on each call. A test that assigns a newly built overlay
    // therefore gets the new blocker here and through dim(), while pointers taken earlier still
    // lead to the old one.
    TutorialBlocker& blocker() { return *overlay.blocker; }
    engine::ui::Image& dim() { return *blocker()._blocker; }

    // An area at a screen point passing to a fresh object with an event log under a parent
    // that logs too.
    TutorialInteractionArea* Area(Vec2 centre, Vec2 size, HighlighterShape shape, EventLog** target,
                                  EventLog** parent = nullptr) {
        // Both objects are plain ones without a graphic, so an event in either log has come
        // through the blocker and not from a direct hit. The log on the parent shows whether
        // events also travel up the hierarchy.
        GameObject* p = GameObject::Create("TargetParent");
        GameObject* t = GameObject::Create("Target", &p->transform());
        *target = t->AddComponent<EventLog>();
        auto* parentLog = p->AddComponent<EventLog>();
        if (parent) *parent = parentLog;
        // The false and the null camera mean that the centre and size are screen pixels. The
        // world-space form passes true and a camera.
        return blocker().RequestInteractionArea({centre.x, centre.y, 0}, size, t, false, nullptr,
                                                shape);
    }

    TutorialOverlay::Parts overlay;
    engine::ui::Button* belowButton = nullptr;
    int belowClicks = 0;
};

// The expected share of a fade at progress t. At t = 0.5 it is 1 - cos(45 degrees), about 0.293,
// so the dim should stand near 0.264 of its 0.9; a linear fade would already be at 0.45, well
// outside the tolerance.
float InSine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }

TEST_F(TutorialOverlayKitTest, OpenFadesTheDimInOverItsTimeAndBlocksTouches) {
    blocker().Open();
    EXPECT_TRUE(dim().enabled());
    EXPECT_TRUE(dim().raycastTarget);
    Step(9);  // 0.15 s of the 0.3 s fade
    EXPECT_NEAR(dim().color.a, 0.9f * InSine(0.5f), 0.02f) << "an in-sine fade";
    // Twelve more frames make 21, or 0.35 s, which is past the end of the fade, so the alpha must
    // have settled.
    Step(12);
    EXPECT_FLOAT_EQ(dim().color.a, 0.9f);

    Tap({100, 100});
    EXPECT_EQ(belowClicks, 0) << "the dim takes every touch";

    blocker().StopBlockingInput();
    Tap({100, 100});
    EXPECT_EQ(belowClicks, 1) << "the dim still shows but lets touches through";
    EXPECT_FLOAT_EQ(dim().color.a, 0.9f);
    // The blocker is still open at this point, so this call must leave the blocking switched off
    // and the count goes on from 1 to 2.
    blocker().Open();
    Tap({100, 100});
    EXPECT_EQ(belowClicks, 2) << "an open blocker does not start blocking again";
}

TEST_F(TutorialOverlayKitTest, OpenDuringACloseFadeDoesNothingAndTheBlockerEndsClosed) {
    blocker().Open();
    Step(30);
    blocker().Close();
    // Six frames are 0.1 s, which is shorter than the closing fade, so the Open below falls in the
    // middle of it.
    Step(6);
    EXPECT_TRUE(dim().enabled()) << "still fading out";
    const float midway = dim().color.a;
    EXPECT_LT(midway, 0.9f);
    blocker().Open();
    // Had that Open been taken up, the dim would be back at 0.9 after these 30 frames. The close
    // runs to its end instead, and the tap then reaches the button beneath.
    Step(30);
    EXPECT_FALSE(dim().enabled());
    EXPECT_FLOAT_EQ(dim().color.a, 0.0f);
    Tap({100, 100});
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(TutorialOverlayKitTest, AHiddenBlockerIsTransparentButBlocksUntilAClosingEnds) {
    // Visibility is set before opening and must survive it: the image is enabled and takes
    // touches, but its alpha is still 0 after 0.5 s, when a visible dim would have reached 0.9.
    blocker().SetBlockerVisible(false);
    blocker().Open();
    Step(30);
    EXPECT_TRUE(dim().enabled());
    EXPECT_FLOAT_EQ(dim().color.a, 0.0f);
    Tap({100, 100});
    EXPECT_EQ(belowClicks, 0) << "transparent, still blocking";
    EXPECT_FALSE(blocker().BlockerVisible());

    blocker().Close();
    Step(6);
    EXPECT_FALSE(blocker().BlockerVisible()) << "only a completed closing shows it again";
    // Together with the six frames before, 26 frames or about 0.43 s have passed since Close,
    // enough for the closing to end. The next Open then reaches 0.9 without a call to
    // SetBlockerVisible(true).
    Step(20);
    EXPECT_TRUE(blocker().BlockerVisible());
    blocker().Open();
    Step(30);
    EXPECT_FLOAT_EQ(dim().color.a, 0.9f);
}

// A request of 120 by 80 becomes 120 by 120, giving a radius of 60 about {300, 400}. The limit
// itself is outside: x = 359.9 is a hit and x = 360 is not.
TEST_F(TutorialOverlayKitTest, ACircleTakesItsLargerSideAndHitsStrictlyInsideHalfItsWidth) {
    EventLog* target = nullptr;
    TutorialInteractionArea* area = Area({300, 400}, {120, 80}, HighlighterShape::Circle, &target);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->gameObject().activeSelf());
    EXPECT_EQ(area->gameObject().rectTransform()->sizeDelta, (Vec2{120, 120}));
    EXPECT_EQ(area->Shape(), HighlighterShape::Circle);
    EXPECT_EQ(area->_maskImage->color, (engine::Color{0, 0, 0, 1}));

    struct Case {
        Vec2 point;
        bool inside;
    };
    // Splits 59.9 over both axes, about 42.4 on each, so the diagonal point is also 59.9 from the
    // centre and must count as inside.
    const float d = 59.9f / std::sqrt(2.0f);
    for (const Case& c :
         {Case{{359.9f, 400}, true}, Case{{360, 400}, false}, Case{{300, 340.1f}, true},
          Case{{300, 340}, false}, Case{{300 + d, 400 + d}, true}}) {
        PointerEventData e;
        e.position = c.point;
        // The result is an optional index into the blocker's areas. An empty one means that no
        // area holds the point, which has to be kept apart from index 0.
        EXPECT_EQ(blocker().IsWithinInteractionArea(e).has_value(), c.inside)
            << c.point.x << ", " << c.point.y;
    }
}

TEST_F(TutorialOverlayKitTest, ARoundedRectangleTakesBothSidesAndItsRectangle) {
    EventLog* target = nullptr;
    TutorialInteractionArea* area =
        Area({300, 400}, {120, 80}, HighlighterShape::RectRound, &target);
    EXPECT_EQ(area->gameObject().rectTransform()->sizeDelta, (Vec2{120, 80}));
    // The half sizes are 60 and 40. {359, 439} is 59 and 39 from the centre, close to a corner,
    // and still hits, so the rounding of the drawn shape takes nothing from the touch area. An
    // offset of 45 in y or 65 in x is outside.
    for (auto [point, inside] : std::vector<std::pair<Vec2, bool>>{
             {{359, 439}, true}, {{241, 361}, true}, {{300, 445}, false}, {{365, 400}, false}}) {
        PointerEventData e;
        e.position = point;
        EXPECT_EQ(blocker().IsWithinInteractionArea(e).has_value(), inside)
            << point.x << ", " << point.y;
    }
}

// What the player sees of the dim: drawn at its colour everywhere but through the shown areas.
// A hidden area (the unlock highlight's) cuts nothing; a closed dim draws nothing.
TEST_F(TutorialOverlayKitTest, TheDimIsDrawnRoundEveryShownAreaAndNotThroughIt) {
    auto* cutOut = dim().gameObject().GetComponent<MergeGame::TutorialDimCutOut>();
    ASSERT_NE(cutOut, nullptr);
    // Whether an active shade piece of the dim's colour is drawn over a screen point.
    auto shaded = [&](Vec2 p) {
        // Passing false leaves inactive pieces out. The dim has to be skipped by hand, since it
        // keeps the colour that is compared here although it draws nothing itself.
        for (auto* piece : dim().gameObject().GetComponentsInChildren<engine::ui::Image>(false))
            if (piece != &dim() && piece->color == dim().color && piece->ContainsScreenPoint(p))
                return true;
        return false;
    };
    blocker().Open();
    Step(30);
    EXPECT_EQ(dim().tint().a, 0) << "the dim image itself is drawn as nothing";
    EXPECT_TRUE(shaded({540, 960}));
    EventLog *a = nullptr, *b = nullptr, *c = nullptr;
    Area({200, 300}, {120, 80}, HighlighterShape::RectRound, &a);
    Area({800, 1500}, {100, 100}, HighlighterShape::Circle, &b);
    // Placed on the point found shaded just above and then hidden, so {540, 960} must still be
    // shaded in the table below.
    Area({540, 960}, {100, 100}, HighlighterShape::RectRound, &c)->SetVisible(false);
    Step();
    EXPECT_GE(cutOut->ShadedRects().size(), 5u) << "pieces round two holes";
    struct Case {
        Vec2 point;
        bool shaded;
    };
    // The rectangle reaches from 140 to 260 in x and from 260 to 340 in y, so {255, 335} is clear
    // while {265, 300} and {200, 345} are shaded. The circle's radius is 50, so {800, 1560}, 60
    // from its centre, is shaded too. The last two points check that the pieces reach the screen's
    // corners.
    for (const Case k : {Case{{200, 300}, false}, Case{{255, 335}, false}, Case{{265, 300}, true},
                         Case{{200, 345}, true}, Case{{800, 1500}, false}, Case{{800, 1560}, true},
                         Case{{540, 960}, true}, Case{{5, 5}, true}, Case{{1075, 1915}, true}}) {
        EXPECT_EQ(shaded(k.point), k.shaded) << k.point.x << ", " << k.point.y;
    }
    // The colour keeps the faded alpha even though tint() is transparent; the shade pieces are
    // matched against this colour.
    EXPECT_EQ(dim().color.a, 0.9f);

    blocker().Close();
    StepSeconds(0.5);
    // One image is allowed because the search can return the dim's own.
    EXPECT_TRUE(dim().gameObject().GetComponentsInChildren<engine::ui::Image>(false).size() <= 1)
        << "no shade is left on screen";
}

TEST_F(TutorialOverlayKitTest, ATapInsideAnAreaReachesItsButtonAndOutsideItReachesNothing) {
    blocker().Open();
    Step(30);
    engine::GameObject* holder = GameObject::CreateUI("Holder");
    // Unlike Below, this canvas gets no raycaster, so a click on the button has to come through
    // the interaction area and not from a direct hit.
    holder->AddComponent<engine::ui::Canvas>();
    auto* button = UiButton(holder->transform(), "Real", {700, 700}, {100, 100});
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    blocker().RequestInteractionArea({700, 700, 0}, {100, 100}, &button->gameObject(), false,
                                     nullptr, HighlighterShape::Circle);
    Tap({700, 700});
    EXPECT_EQ(clicks, 1);
    // This point is 60 from the area's centre, beyond the circle's radius of 50. Both taps land on
    // the dim, so neither button may count them.
    Tap({700, 760});
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0);
}

TEST_F(TutorialOverlayKitTest, ADragLeavingItsAreaEndsOnceForItsTargetAndTheRestIsSwallowed) {
    blocker().Open();
    Step(30);
    EventLog* target = nullptr;
    EventLog* parent = nullptr;
    // The area covers 400 to 600 on both axes, so the moves to 530 and 560 are inside and those to
    // 800 and 850 are outside.
    Area({500, 500}, {200, 200}, HighlighterShape::RectRound, &target, &parent);
    engine::InputInjector::PointerDown({500, 500});
    Step();
    engine::InputInjector::PointerMove({530, 500});  // past the drag threshold, still inside
    Step();
    engine::InputInjector::PointerMove({560, 500});
    Step();
    // Leaving the area is what ends the drag for the target. The next move, to 850, is outside as
    // well and must add nothing.
    engine::InputInjector::PointerMove({800, 500});  // out
    Step();
    engine::InputInjector::PointerMove({850, 500});
    Step();
    // Coming back resumes with a plain "drag" and no second "begin", because the pointer has been
    // down the whole time.
    engine::InputInjector::PointerMove({560, 510});  // back in: a drag again
    Step();
    // Released outside the area, so the target gets the "end" of the resumed drag but no "up" and
    // no "click".
    engine::InputInjector::PointerUp({900, 900});
    Step(2);
    EXPECT_EQ(target->events,
              (std::vector<std::string>{"down", "begin", "drag", "drag", "end", "drag", "end"}));
    EXPECT_TRUE(parent->events.empty()) << "only the target's own handlers are called";
    EXPECT_EQ(blocker().LastInteractedObject(), nullptr);
}

TEST_F(TutorialOverlayKitTest, TheFirstRequestedLiveAreaTakesTheEvents) {
    EventLog* first = nullptr;
    EventLog* second = nullptr;
    TutorialInteractionArea* a = Area({500, 500}, {200, 200}, HighlighterShape::Circle, &first);
    Area({520, 500}, {200, 200}, HighlighterShape::Circle, &second);
    // {510, 500} is 10 from both centres, so both areas hold it and the order of the requests
    // decides which one gets the event.
    PointerEventData e;
    e.position = {510, 500};
    blocker().OnPointerDown(e);
    EXPECT_EQ(first->events.size(), 1u);
    EXPECT_TRUE(second->events.empty());

    // Disabling and hiding differ: a disabled area is passed over and the next one takes the
    // touch, while a hidden area loses its picture but keeps its place as first receiver.
    a->SetEnabled(false);
    blocker().OnPointerDown(e);
    EXPECT_EQ(first->events.size(), 1u) << "a disabled area passes nothing";
    EXPECT_EQ(second->events.size(), 1u);
    a->SetEnabled(true);
    a->SetVisible(false);
    blocker().OnPointerClick(e);
    EXPECT_EQ(first->events.back(), "click") << "a hidden area still passes touches";
    EXPECT_EQ(a->_maskImage->color.a, 0.0f);
}

TEST_F(TutorialOverlayKitTest, AnAreaDisappearsOnceWhicheverSideDismissesItAndReturnsToItsPool) {
    EventLog* target = nullptr;
    TutorialInteractionArea* a = Area({500, 500}, {100, 100}, HighlighterShape::Circle, &target);
    TutorialInteractionArea* b = Area({800, 800}, {100, 100}, HighlighterShape::Circle, &target);
    int goneA = 0;
    a->_onDisappeared.AddListener([&goneA] { ++goneA; });
    // Dismissed by itself, then by the blocker, then by itself again. The later calls find the
    // area already gone, so the listener runs once.
    a->Disappear();
    blocker().RemoveInteractionArea(a);
    a->Disappear();
    EXPECT_EQ(goneA, 1);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "the template's wiring switches it off";
    EXPECT_EQ(blocker().AreaCount(), 1);
    PointerEventData e;
    e.position = {800, 800};
    // With the first area removed, the one at {800, 800} has moved from index 1 to index 0.
    // Comparing the optional with 0 would also fail if it were empty.
    EXPECT_EQ(blocker().IsWithinInteractionArea(e), 0) << "the lists stay paired";

    blocker().RemoveInteractionArea(b);
    EXPECT_EQ(blocker().AreaCount(), 0);
    TutorialInteractionArea* again = Area({100, 100}, {50, 50}, HighlighterShape::Circle, &target);
    EXPECT_TRUE(again == a || again == b) << "a dismissed area is reused";
    int goneAgain = 0;
    // The listener is added after the area has been taken again, so this count covers the new use
    // alone and shows that the guard against repeated dismissal has been reset.
    again->_onDisappeared.AddListener([&goneAgain] { ++goneAgain; });
    again->Disappear();
    EXPECT_EQ(goneAgain, 1) << "each dismissal fires again";
}

TEST_F(TutorialOverlayKitTest, WorldSizesScaleByScreenHeightOverTheViewAndTheSampleFactorOnce) {
    GameObject* cam = GameObject::Create("MainCamera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;
    // The overlay's own sample points lie at opposite corners of the full-screen canvas: one
    // canvas unit per pixel.
    EXPECT_NEAR(blocker().GetPixelPerWorldUnit(), 1920.0f / 16.0f, 1e-3f);
    // Half the display's diagonal apart: factor 0.5.
    overlay = TutorialOverlay::Build("OtherCanvas");
    auto* second = static_cast<engine::RectTransform*>(blocker()._samplePoint2.get());
    // Moves the second sample point from its corner to the middle of the canvas, which halves the
    // distance between the points and brings the expected value down to 60.
    second->anchorMin = second->anchorMax = {0.5f, 0.5f};
    second->SetAnchoredPosition({0, 0});
    const float expected = 1920.0f / 16.0f * 0.5f;
    EXPECT_NEAR(blocker().GetPixelPerWorldUnit(), expected, 1e-3f);

    GameObject* t = GameObject::Create("Cell");
    t->AddComponent<EventLog>();
    // A world size of {1, 2} becomes 60 by 120 pixels. The factor is applied once; applied twice
    // it would give 30 by 60.
    TutorialInteractionArea* area = blocker().RequestInteractionArea(
        {0, 0, 0}, {1, 2}, t, true, camera, HighlighterShape::RectRound);
    EXPECT_NEAR(area->gameObject().rectTransform()->sizeDelta.x, expected, 1e-3f);
    EXPECT_NEAR(area->gameObject().rectTransform()->sizeDelta.y, 2 * expected, 1e-3f);
    const Vec3 centre = area->transform().position();
    EXPECT_NEAR(centre.x, 540, 0.5f) << "the world origin is seen at the screen's centre";
    EXPECT_NEAR(centre.y, 960, 0.5f);

    // A hand between two world points strokes between where they are seen.
    TutorialHand* hand = overlay.handSpawner->RequestTutorialHand({0, 0, 0}, {1, 0, 0}, true, 0,
                                                                  TutorialHand::MoveType::Wrap);
    EXPECT_NEAR(hand->Point1().x, 540, 0.5f);
    EXPECT_NEAR(hand->Point1().y, 960, 0.5f);
    // The hand's points go through the camera and not through the sample factor, so one world unit
    // is 120 pixels here and not 60.
    EXPECT_NEAR(hand->Point2().x - hand->Point1().x, 1920.0f / 16.0f, 0.5f);

    // Worked out afresh, these values would give 1920 / 8 with a factor of 1, or 240. The blocker
    // keeps its first result of 60, so a later change of camera or layout does not reach it.
    camera->orthographicSize = 4;
    second->anchorMin = second->anchorMax = {1, 1};
    EXPECT_NEAR(blocker().GetPixelPerWorldUnit(), expected, 1e-3f) << "computed once";
}

TEST_F(TutorialOverlayKitTest, AWrapHandPausesThenJumpsBackAndAPingPongHandStrokesBack) {
    // Strokes of 0.25 s from x 100 to x 200; where the hand is 0.1 s after the first stroke
    // and 0.25 s after it.
    struct Case {
        TutorialHand::MoveType type;
        float pauseLo, pauseHi;  // Wrap: resting at the end for its 0.2 s; ping-pong: returning
        float laterLo, laterHi;  // Wrap: back at the start, on its next stroke
    };
    // The stroke covers 400 pixels a second. After 0.1 s the ping-pong hand has come back 40, to
    // about 160, and after 0.25 s it is at 100 again. The wrap hand rests for 0.2 s, jumps to 100
    // and has 0.05 s of its next stroke behind it, about 120. The ranges leave room for a frame or
    // so.
    for (const Case& c : {Case{TutorialHand::MoveType::Wrap, 200, 200, 100, 125},
                          Case{TutorialHand::MoveType::PingPong, 152, 168, 100, 115}}) {
        TutorialHand* hand = overlay.handSpawner->RequestTutorialHand({100, 500, 0}, {200, 500, 0},
                                                                      false, 80, c.type);
        ASSERT_NE(hand, nullptr);
        // Set on both passes, since a dismissed hand goes back to kPooledStrokeTime. It also has
        // to come before DoMoveInstructAction, which starts the motion.
        hand->SetMoveDuration(0.25f);
        hand->SetMoveEase(engine::Ease::Linear);
        EXPECT_TRUE(hand->gameObject().activeSelf());
        EXPECT_FALSE(hand->IsMoving()) << "the caller starts the motion";
        EXPECT_NEAR(hand->_handSpriteTransform->localEulerAngles().z, 80, 1e-3f);
        hand->DoMoveInstructAction();
        engine::Transform& root = *hand->_rootTransform;
        EXPECT_FLOAT_EQ(root.position().x, 100);
        // Fifteen frames are the full 0.25 s stroke; the 6 and 9 frames after it are the 0.1 s and
        // 0.25 s of the table.
        Step(15);
        EXPECT_NEAR(root.position().x, 200, 0.5f);
        Step(6);
        EXPECT_GE(root.position().x, c.pauseLo - 0.5f);
        EXPECT_LE(root.position().x, c.pauseHi + 0.5f);
        Step(9);
        EXPECT_GE(root.position().x, c.laterLo - 0.5f);
        EXPECT_LE(root.position().x, c.laterHi);
        hand->Disappear();
        EXPECT_FALSE(hand->gameObject().activeSelf());
        EXPECT_FALSE(hand->IsMoving());
        EXPECT_FLOAT_EQ(hand->_moveDuration, TutorialHand::kPooledStrokeTime);
    }
}

TEST_F(TutorialOverlayKitTest, AHiddenHandKeepsMovingUntilShownOrRequestedAgain) {
    auto hide = std::make_shared<SoSystem::GameEvent>();
    TutorialHand* hand = overlay.handSpawner->RequestTutorialHand({0, 0, 0}, {100, 0, 0}, false, 0,
                                                                  TutorialHand::MoveType::PingPong);
    // From here on, raising the event hides the hand's image. The motion is separate from the
    // image, so it has to run on unseen.
    hand->HideHandWhen(hide);
    hand->DoMoveInstructAction();
    hide->Raise();
    EXPECT_FALSE(hand->_handImage->enabled());
    Step(10);
    EXPECT_TRUE(hand->IsMoving());
    hand->SetVisible(true);
    EXPECT_TRUE(hand->_handImage->enabled());
    hide->Raise();
    hand->Disappear();
    // Dismissal must drop the subscription; otherwise the event could still hide this hand after
    // it has been handed out for another step.
    EXPECT_EQ(hide->SubscriberCount(), 0);
    TutorialHand* again = overlay.handSpawner->RequestTutorialHand({0, 0, 0}, {100, 0, 0}, false, 0,
                                                                   TutorialHand::MoveType::Wrap);
    // The spawner hands out the same object, so whatever hiding left behind on the image would
    // show up here.
    EXPECT_EQ(again, hand);
    EXPECT_TRUE(again->_handImage->enabled()) << "the spawner shows the image again";
}

TEST_F(TutorialOverlayKitTest, TextBoxesArePlacedSizedAndLeftOffForTheCaller) {
    struct Case {
        bool shortForm;
        Vec2 position;
        Vec2 size;
    };
    // The short form passes text alone, so its row holds the spawner's default place and size. The
    // other row passes its own, which must arrive unchanged.
    for (const Case& c : {Case{true, {0, -350}, {550, 160}}, Case{false, {0, -547}, {762, 256}}}) {
        MergeGame::TutorialTextBox* box =
            c.shortForm ? overlay.textBoxSpawner->RequestTutorialTextBox("Hello <b>you</b>")
                        : overlay.textBoxSpawner->RequestTutorialTextBox(
                              "Hello <b>you</b>", {c.position.x, c.position.y, 0}, c.size);
        ASSERT_NE(box, nullptr);
        // The box comes back switched off, and the caller decides when it is seen by calling
        // Appear.
        EXPECT_FALSE(box->gameObject().activeSelf());
        EXPECT_TRUE(box->_background->enabled());
        const engine::RectTransform* rt = box->gameObject().rectTransform();
        EXPECT_EQ(rt->anchoredPosition, c.position);
        EXPECT_EQ(rt->sizeDelta, c.size);
        EXPECT_EQ(box->transform().parent(), overlay.textBoxSpawner->_textBoxParent.get());
        EXPECT_EQ(box->_continuousDisplayText->_text->text, "Hello <b>you</b>")
            << "the copy's own label";
        box->Appear();
        EXPECT_TRUE(box->gameObject().activeSelf());
        box->Disappear();
        EXPECT_FALSE(box->gameObject().activeSelf());
    }
}

// A text that would spill out of its box at the template's size is set smaller, until its
// wrapped lines fit; a short one keeps the template's size, and so does the box taken again.
TEST_F(TutorialOverlayKitTest, ATextBoxSetsItsTextSmallerUntilItFits) {
    struct Case {
        const char* name;
        const char* text;
        Vec2 size;
        int largest, smallest;  // the sizes it may take
    };
    // Equal bounds of 44 mean that the template's size must be kept. The last row follows two that
    // shrink their text, so it would fail if a box from the pool kept the smaller size.
    const Case cases[] = {
        {"short", "Hello", {550, 160}, 44, 44},
        // Four lines at 44 in a box of two: two lines of 30-odd characters each.
        {"two long lines",
         "Look, there's a filled bucket!\n Tap it to get what's inside!",
         {550, 160},
         32,
         28},
        {"one long line", "Tap the bucket repeatedly to generate more items!", {550, 160}, 40, 30},
        {"three lines in a tall box",
         "<color=\"yellow\">Verad Evezu Unlocked!</color>\nTap to start merging and\n collecting "
         "flowers.",
         {762, 256},
         44,
         44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeGame::TutorialTextBox* box =
            overlay.textBoxSpawner->RequestTutorialTextBox(c.text, {0, 0, 0}, c.size);
        ASSERT_NE(box, nullptr);
        EXPECT_LE(box->_continuousDisplayText->_text->fontSize, c.largest);
        EXPECT_GE(box->_continuousDisplayText->_text->fontSize, c.smallest);
        box->gameObject().SetActive(true);
        box->Disappear();  // back to its pool, for the next case
    }
    // So much text does not fit a box of 100 by 50 at any size tried, so the search stops at its
    // lower limit of 20 and accepts the overflow.
    EXPECT_EQ(MergeGame::FittingFontSize(std::string(400, 'x'), 44, {100, 50}), 20)
        << "never below the smallest size";
}

}  // namespace
