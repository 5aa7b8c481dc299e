#pragma once
// The input layer's own queue: InputInjector fills it, Input applies it at the start of each
// frame. Not for game code.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

namespace engine::input_detail {

enum class EventKind { Down, Move, Up, KeyDown, KeyUp, Text };

// As InjectedInput: what a brace list leaves out reads as empty.
struct QueuedEvent {
    EventKind kind;
    Vec2 position{};
    KeyCode key = KeyCode::None;
    std::string text{};
};

void Queue(QueuedEvent e);
// Tells the injector's observer, if any.
void Observe(const InjectedInput& input);
int Pending();
void SetObserver(std::function<void(const InjectedInput&)> observer);

}  // namespace engine::input_detail
