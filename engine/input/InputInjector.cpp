#include "engine/input/InputInjector.h"

#include <utility>

#include "engine/core/Utf8.h"
#include "engine/input/InputQueue.h"

namespace engine {

using input_detail::EventKind;
using input_detail::Observe;
using input_detail::Queue;
using Kind = InjectedInput::Kind;

void InputInjector::PointerDown(Vec2 p) {
    Observe({Kind::Down, p});
    Queue({EventKind::Down, p});
}
void InputInjector::PointerMove(Vec2 p) {
    Observe({Kind::Move, p});
    Queue({EventKind::Move, p});
}
void InputInjector::PointerUp() {
    Observe({Kind::Up});
    Queue({EventKind::Up, {}});
}
void InputInjector::PointerUp(Vec2 p) {
    Observe({Kind::UpAt, p});
    Queue({EventKind::Move, p});
    Queue({EventKind::Up, p});
}
void InputInjector::KeyDown(KeyCode key) {
    Observe({Kind::KeyDown, {}, key});
    Queue({EventKind::KeyDown, {}, key});
}
void InputInjector::KeyUp(KeyCode key) {
    Observe({Kind::KeyUp, {}, key});
    Queue({EventKind::KeyUp, {}, key});
}
void InputInjector::Text(std::string_view utf8) {
    std::string text = Utf8::Printable(utf8);
    if (text.empty()) return;
    Observe({Kind::Text, {}, KeyCode::None, text});
    Queue({EventKind::Text, {}, KeyCode::None, std::move(text)});
}
int InputInjector::pending() { return input_detail::Pending(); }
void InputInjector::SetObserver(std::function<void(const InjectedInput&)> observer) {
    input_detail::SetObserver(std::move(observer));
}

}  // namespace engine
