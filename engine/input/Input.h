#pragma once
// What the game reads of the pointer and the keys this frame. There is one pointer (a mouse
// button 0 or a single touch, the same presses seen both ways). Screen coordinates are pixels
// with the origin at the bottom-left corner and y up. Input arrives through InputInjector and
// takes effect at the start of the next frame (the Input phase); a down or up is visible for
// exactly that one frame. Typed text and key changes never share a frame, so an edit sees them
// in the order they came.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Escape is also the device's back key.
enum class KeyCode {
    None,
    Escape,
    Tab,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Backspace,
    Return,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Only button 0 exists; other buttons always read false.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The last pointer position (z is 0), also while nothing is pressed.
    static Vec3 mousePosition();
    // 1 while the pointer is pressed and in the frame it is released, else 0.
    static int touchCount();
    // Touch 0 while touchCount() is 1; any other index gives a default Touch.
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The text typed this frame (valid UTF-8, no control characters), empty when none.
    static const std::string& inputString();
    // Whether a text field has the keyboard: the window then asks the platform for text input.
    static bool textInputActive();
    static void SetTextInputActive(bool on);

    // Kept for the game to set; the injector drives a single pointer, so it changes nothing.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // Engine internals: registers this engine's input hook once (the injector and the event
    // system call it); later Input-phase hooks see this frame's input.
    static void EnsureInstalled();
    // True once any pointer event was applied in this engine.
    static bool pointerKnown();
};

}  // namespace engine
