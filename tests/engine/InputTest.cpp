/*
 * Feeds events through InputInjector and checks what game code sees on later frames. Injected
 * events wait in a queue until a Step, and a probe component records the Input state during
 * Update, one entry per frame. The tests pin down how queued events are spread over frames, so
 * that a press, its release and typed text each remain visible. A probe needs one Step to start,
 * after which its records are cleared so that index 0 is the first frame under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineFixture {};

// Samples input during Update, as game code reads it.
class Probe : public Behaviour {
public:
    // One Update's view of the input: Escape, mouse button 0 and the first touch.
    struct Frame {
        bool escDown, escHeld, escUp;
        bool down, held, up;
        int touches;
        TouchPhase phase;
        Vec3 mouse;
    };
    std::vector<Frame> frames;
    void Update() override {
        // Read even when there is no touch; the phase then is a default value, and only the touch
        // count tells the two apart.
        Touch t = Input::GetTouch(0);
        frames.push_back({Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape),
                          Input::GetKeyUp(KeyCode::Escape), Input::GetMouseButtonDown(0),
                          Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::touchCount(),
                          t.phase, Input::mousePosition()});
    }
};

TEST_F(InputTest, EscapeIsDownForExactlyOneFrame) {
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    Step();  // Start
    probe->frames.clear();
    InputInjector::KeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // not before the next frame
    // Frames 0 to 2 hold the key. The release is injected after them, so it shows in frame 3, and
    // frame 4 is back to rest.
    Step(3);
    InputInjector::KeyUp(KeyCode::Escape);
    Step(2);
    ASSERT_EQ(probe->frames.size(), 5u);
    const bool down[] = {true, false, false, false, false};
    const bool held[] = {true, true, true, false, false};
    const bool up[] = {false, false, false, true, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(probe->frames[i].escDown, down[i]) << "frame " << i;
        EXPECT_EQ(probe->frames[i].escHeld, held[i]) << "frame " << i;
        EXPECT_EQ(probe->frames[i].escUp, up[i]) << "frame " << i;
    }
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
}

TEST_F(InputTest, KeyPressedAndReleasedTogetherIsSeenInTwoFrames) {
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    Step();
    probe->frames.clear();
    // Both events are queued before one frame. If they were applied together the press could be
    // lost, so the release is put off: down in frame 0, up in frame 1, nothing in frame 2.
    InputInjector::KeyDown(KeyCode::Escape);
    InputInjector::KeyUp(KeyCode::Escape);
    Step(3);
    ASSERT_EQ(probe->frames.size(), 3u);
    EXPECT_TRUE(probe->frames[0].escDown);
    EXPECT_FALSE(probe->frames[0].escUp);
    EXPECT_TRUE(probe->frames[1].escUp);
    EXPECT_FALSE(probe->frames[2].escUp || probe->frames[2].escHeld);
}

TEST_F(InputTest, PointerShowsAsMouseAndTouchWithPhases) {
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    Step();
    probe->frames.clear();
    InputInjector::PointerDown({10, 20});
    InputInjector::PointerMove({30, 20});  // waits: the press is this frame's change
    Step(2);
    Step();  // held, not moving
    // The release brings a new position of its own, which must show in the Ended frame without a
    // separate Moved frame before it.
    InputInjector::PointerUp({40, 25});
    Step(2);
    ASSERT_EQ(probe->frames.size(), 5u);
    struct Want {
        bool down, held, up;
        int touches;
        TouchPhase phase;
        Vec3 mouse;
    };
    const Want want[] = {
        {true, true, false, 1, TouchPhase::Began, {10, 20, 0}},
        {false, true, false, 1, TouchPhase::Moved, {30, 20, 0}},
        {false, true, false, 1, TouchPhase::Stationary, {30, 20, 0}},
        {false, false, true, 1, TouchPhase::Ended, {40, 25, 0}},
        {false, false, false, 0, TouchPhase::Began, {40, 25, 0}},  // no touch: default
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& f = probe->frames[i];
        EXPECT_EQ(f.down, want[i].down);
        EXPECT_EQ(f.held, want[i].held);
        EXPECT_EQ(f.up, want[i].up);
        EXPECT_EQ(f.touches, want[i].touches);
        // Without a touch the phase has no meaning, so it is not compared.
        if (want[i].touches) {
            EXPECT_EQ(f.phase, want[i].phase);
        }
        EXPECT_EQ(f.mouse, want[i].mouse);
    }
    EXPECT_FALSE(Input::GetMouseButton(1));
}

// A text field sees typed text and its editing keys in the order they came.
TEST_F(InputTest, TypedTextAndKeyChangesNeverShareAFrame) {
    struct Seen {
        std::string typed;
        bool backspace;
    };
    std::vector<Seen> seen;
    class TextProbe : public Behaviour {
    public:
        // A local class cannot use the test's local variables directly, so it records through this
        // pointer. It must be set before the first Step, since Update uses it unchecked.
        std::vector<Seen>* out = nullptr;
        void Update() override {
            out->push_back({Input::inputString(), Input::GetKeyDown(KeyCode::Backspace)});
        }
    };
    GameObject::Create("Probe")->AddComponent<TextProbe>()->out = &seen;
    Step();
    seen.clear();
    // Neighbouring texts join, but a key change ends the frame's text: "abc" in frame 0, the press
    // in 1, the release in 2 and "d" in 3.
    InputInjector::Text("ab");
    InputInjector::Text("c");
    InputInjector::KeyDown(KeyCode::Backspace);
    InputInjector::KeyUp(KeyCode::Backspace);
    InputInjector::Text("d");
    Step(4);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].typed, "abc");
    EXPECT_FALSE(seen[0].backspace);
    EXPECT_EQ(seen[1].typed, "");
    EXPECT_TRUE(seen[1].backspace);
    EXPECT_EQ(seen[2].typed, "") << "the release is a key change too";
    EXPECT_EQ(seen[3].typed, "d");
}

TEST_F(InputTest, NothingCarriesOverToTheNextEngine) {
    InputInjector::PointerDown({5, 5});
    InputInjector::KeyDown(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Set away from its default, so the check after the restart proves that it is reset.
    Input::SetMultiTouchEnabled(false);
    InputInjector::KeyDown(KeyCode::B);  // still queued at the restart
    Restart();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_EQ(InputInjector::pending(), 0);
    // The new engine gets its own input hook.
    InputInjector::KeyDown(KeyCode::B);
    // B was queued before the restart too, so this press is seen as new only if the old one left
    // neither a queued event nor a held key.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
}

}  // namespace
