#pragma once
// Feeds input to Input: called by tests and by the window front end. Events queue up and are
// applied at the start of the next frame. A pointer or key changes state (down or up) at most
// once per frame: a later event for it waits for the following frame, so a press and a release
// queued together are seen in two consecutive frames.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

// One call of the injector, as an observer sees it.
// Every member has a default initializer, so a brace list gives only what its kind uses.
struct InjectedInput {
    enum class Kind { Down, Move, Up, UpAt, KeyDown, KeyUp, Text };
    Kind kind = Kind::Down;
    Vec2 position{};  // Down, Move, UpAt
    KeyCode key = KeyCode::None;
    std::string text{};  // Text
};

class InputInjector {
public:
    static void PointerDown(Vec2 screenPosition);
    static void PointerMove(Vec2 screenPosition);
    // Releases where the pointer is.
    static void PointerUp();
    // Moves to the position, then releases there (in the same frame).
    static void PointerUp(Vec2 screenPosition);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Typed text as the platform gives it (UTF-8): invalid bytes and control characters are
    // dropped; what is left, if anything, is read as one frame's inputString.
    static void Text(std::string_view utf8);
    // Events not yet applied.
    static int pending();
    // Sees every call above as it is made (to record a run); empty stops. A new engine forgets it.
    static void SetObserver(std::function<void(const InjectedInput&)> observer);
};

}  // namespace engine
