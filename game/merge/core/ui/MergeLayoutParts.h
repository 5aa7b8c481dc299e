#pragma once
// The parts the merge mode's panel layouts are built from in code: a placed UI object, a flat
// box, a picture, a centred label, a plain button, and a popup of the panel stack (a full-screen
// dimmer that is its click blocker and a window that zooms in and out on real time).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace MergeGame {

class UIPanel;

namespace LayoutParts {

constexpr engine::Color kInk{0.27f, 0.2f, 0.13f, 1};      // on the light window
constexpr engine::Color kLight{1, 1, 1, 1};               // on dark bars and details
constexpr engine::Color kWindow{0.98f, 0.93f, 0.84f, 1};  // the light window

// A new UI object under `parent`, `position` from its anchor, `size` big.
engine::GameObject* Rect(const std::string& name, engine::Transform& parent, engine::Vec2 position,
                         engine::Vec2 size);
// Fills its parent: anchors at the parent's corners, no margin.
void Stretch(engine::GameObject* go);
// The object's flat box of `colour`.
engine::ui::Image* Box(engine::GameObject* go, engine::Color colour);
engine::ui::Image* Picture(engine::GameObject* go, const std::string& sprite);
// A new label, its text centred.
engine::ui::Text* Label(const std::string& name, engine::Transform& parent, engine::Vec2 position,
                        engine::Vec2 size, int fontSize, engine::Color colour = kInk,
                        const std::string& text = {});
// A new button whose own flat box of `colour` takes the taps.
engine::ui::Button* Press(const std::string& name, engine::Transform& parent, engine::Vec2 position,
                          engine::Vec2 size, engine::Color colour);
// The picture of a popup's close button (a cross on a red disc), the tile game's own.
inline constexpr const char* kCloseSprite = "Sprites/UI/close_button";
// A popup's close button "CloseButton", drawn by that picture (which also takes the taps).
engine::ui::Button* ClosePress(engine::Transform& window, engine::Vec2 position);

struct Popup {
    UIPanel* panel;
    engine::GameObject* window;
};
// How the popup starts: its window a flat box of `colour`, or a sliced picture of `sprite` when
// one is given; made inactive when asked, so that its builder can wire the components before
// they start listening.
struct PopupLook {
    engine::Color colour = kWindow;
    std::string slicedSprite;
    bool inactive = false;
};
Popup MakePopup(const std::string& name, engine::Transform& parent, engine::Vec2 windowSize,
                const PopupLook& look = {});

}  // namespace LayoutParts
}  // namespace MergeGame
