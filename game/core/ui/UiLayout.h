#pragma once
// The popup kit: the pieces screens and popups are laid out from, in the 1080 x 1920 reference
// canvas. The basic ones: an object placed at an anchor point or filling its parent, a centred
// label that takes no taps, a picture, a vertical scroll list. The authored popups' ones,
// anchored at the parent's centre: a panel, a label, an image (plain or filled), a button with
// its caption, a title slot, a pool template.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

class GameStateTitleDetail;

class UiLayout {
public:
    // Both anchors at `anchor`, the pivot at the centre, `position` from the anchor, `size` big.
    static engine::RectTransform* Place(engine::GameObject& go, engine::Vec2 anchor,
                                        engine::Vec2 position, engine::Vec2 size);
    // Fills its parent: anchors at the parent's corners, no offset and no margin.
    static engine::RectTransform& Stretch(engine::RectTransform& rt);
    static engine::RectTransform& Stretch(engine::GameObject& go);
    // A new UI object under `parent`, placed as above.
    static engine::GameObject* Create(const std::string& name, engine::Transform& parent,
                                      engine::Vec2 anchor, engine::Vec2 position,
                                      engine::Vec2 size);
    // A new label under `parent`, its text centred, taking no taps; where it goes is the caller's.
    static engine::ui::Text* Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, int fontSize);
    // The object's image of `sprite`; it takes taps only when asked (a button's own image).
    static engine::ui::Image* Picture(engine::GameObject& go, const std::string& sprite,
                                      bool takesTaps = false);
    // The object's shade: a plain black box of `alpha` that takes the taps meant for what lies
    // below. Plain, not a picture: a board's picture stretched over a screen leaves its corners
    // bright.
    static engine::ui::Image* Shade(engine::GameObject& go, float alpha);
    // The object's clear box: drawn as nothing, it makes the object's whole rect take taps
    // (a button's tap area, a list's drag area, a blocker).
    static engine::ui::Image* HitArea(engine::GameObject& go);

    // How a vertical list's rows are placed: stacked down from the top `spacing` apart (the
    // content then grows to hold them when `fitContent`), or, unstacked, where the caller puts
    // them (the caller then sizes the content).
    struct ListRows {
        bool stacked = true;
        float spacing = 0;
        bool fitContent = false;
        // Drags between the rows scroll too, not only drags that start on a row: a player
        // presses anywhere on a list to move it.
        bool dragAnywhere = true;
    };
    struct VerticalList {
        engine::GameObject* viewport = nullptr;
        engine::RectTransform* content = nullptr;
        engine::ui::ScrollRect* scroll = nullptr;
    };
    // A masked "Viewport" of `viewportSize` at `position` from the parent's centre, and its
    // "Content", `contentWidth` wide, hanging from the viewport's top edge; it scrolls up and
    // down only.
    static VerticalList ScrollList(engine::Transform& parent, engine::Vec2 position,
                                   engine::Vec2 viewportSize, float contentWidth,
                                   const ListRows& rows);

    // ---- the authored popups' pieces: positions at the parent's centre ----
    static engine::GameObject* Panel(engine::Transform& parent, const std::string& name,
                                     engine::Vec2 position, engine::Vec2 size,
                                     const std::string& sprite = "");
    static engine::ui::Text* Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, engine::Vec2 position,
                                   engine::Vec2 size, int fontSize = 48);
    static engine::ui::Image* Picture(engine::Transform& parent, const std::string& name,
                                      const std::string& sprite, engine::Vec2 position,
                                      engine::Vec2 size);
    // A horizontally filled bar, empty.
    static engine::ui::Image* Bar(engine::Transform& parent, const std::string& name,
                                  engine::Vec2 position, engine::Vec2 size);
    static engine::ui::Button* Button(engine::Transform& parent, const std::string& name,
                                      const std::string& caption, engine::Vec2 position,
                                      engine::Vec2 size, std::function<void()> onClick);
    // A title slot over the shared title template, showing `title`; with an onClose its close
    // button runs it, else the slot shows no close button.
    static GameStateTitleDetail* Title(engine::Transform& parent, engine::Vec2 position,
                                       const std::string& title,
                                       std::function<void()> onClose = {});
    // An inactive object used as a pool template (a flying coin or star).
    static engine::GameObject* Template(engine::Transform& parent, const std::string& name,
                                        const std::string& sprite, engine::Vec2 size);
};
