#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

using input_detail::EventKind;
using input_detail::QueuedEvent;

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    Engine* installedFor = nullptr;
    std::deque<QueuedEvent> queue;
    bool known = false;
    bool held = false, down = false, up = false;
    Vec2 position, delta;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    bool multiTouch = true;
    std::string typed;
    bool textInput = false;
    std::function<void(const InjectedInput&)> observer;
};

State& S() {
    static State s;
    return s;
}

size_t KeyIndex(KeyCode k) {
    auto i = static_cast<size_t>(k);
    return i < kKeys ? i : 0;
}

// Applies queued events until one would change a pointer or key a second time this frame.
void ApplyFrame() {
    State& s = S();
    s.down = s.up = false;
    s.delta = {};
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.typed.clear();
    bool pointerChanged = false, keysChanged = false;
    std::array<bool, kKeys> keyChanged{};
    Vec2 start = s.position;
    while (!s.queue.empty()) {
        QueuedEvent e = s.queue.front();
        bool isPointer =
            e.kind == EventKind::Down || e.kind == EventKind::Move || e.kind == EventKind::Up;
        if (isPointer && pointerChanged) break;
        if (e.kind == EventKind::Text && keysChanged) break;
        if ((e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) &&
            (keyChanged[KeyIndex(e.key)] || !s.typed.empty()))
            break;
        s.queue.pop_front();
        switch (e.kind) {
            case EventKind::Move:
                s.position = e.position;
                s.known = true;
                break;
            case EventKind::Down:
                s.position = e.position;
                s.known = true;
                if (!s.held) {
                    s.held = s.down = true;
                    pointerChanged = true;
                    start = s.position;  // a press starts with no movement
                }
                break;
            case EventKind::Up:
                if (s.held) {
                    s.held = false;
                    s.up = true;
                    pointerChanged = true;
                }
                break;
            case EventKind::KeyDown: {
                size_t k = KeyIndex(e.key);
                if (k && !s.keyHeld[k]) {
                    s.keyHeld[k] = s.keyDown[k] = true;
                    keyChanged[k] = keysChanged = true;
                }
                break;
            }
            case EventKind::KeyUp: {
                size_t k = KeyIndex(e.key);
                if (k && s.keyHeld[k]) {
                    s.keyHeld[k] = false;
                    s.keyUp[k] = true;
                    keyChanged[k] = keysChanged = true;
                }
                break;
            }
            case EventKind::Text: s.typed += e.text; break;
        }
    }
    s.delta = s.position - start;
}

}  // namespace

namespace input_detail {

void Queue(QueuedEvent e) {
    Input::EnsureInstalled();
    S().queue.push_back(std::move(e));
}

void Observe(const InjectedInput& input) {
    Input::EnsureInstalled();
    if (S().observer) S().observer(input);
}

int Pending() { return static_cast<int>(S().queue.size()); }

void SetObserver(std::function<void(const InjectedInput&)> observer) {
    Input::EnsureInstalled();
    S().observer = std::move(observer);
}

}  // namespace input_detail

void Input::EnsureInstalled() {
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::RegisterReset([] { S() = State{}; });
    }
    if (!Engine::HasCurrent()) return;
    Engine& e = Engine::Current();
    if (S().installedFor == &e) return;
    S().installedFor = &e;
    e.AddHook(FramePhase::Input, [] { ApplyFrame(); });
}

bool Input::pointerKnown() { return S().known; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vec3 Input::mousePosition() { return {S().position.x, S().position.y, 0}; }

int Input::touchCount() { return S().held || S().up ? 1 : 0; }

Touch Input::GetTouch(int index) {
    Touch t;
    const State& s = S();
    if (index != 0 || touchCount() == 0) return t;
    t.position = s.position;
    t.deltaPosition = s.delta;
    if (s.down)
        t.phase = TouchPhase::Began;
    else if (s.up)
        t.phase = TouchPhase::Ended;
    else if (s.delta.x != 0 || s.delta.y != 0)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::GetKeyDown(KeyCode key) { return KeyIndex(key) && S().keyDown[KeyIndex(key)]; }
bool Input::GetKey(KeyCode key) { return KeyIndex(key) && S().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return KeyIndex(key) && S().keyUp[KeyIndex(key)]; }

const std::string& Input::inputString() { return S().typed; }
bool Input::textInputActive() { return S().textInput; }
void Input::SetTextInputActive(bool on) { S().textInput = on; }

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

}  // namespace engine
