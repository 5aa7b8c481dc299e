#pragma once
// The authored layouts of the level-end popups are built from these few pieces: a panel, a
// label, an image (plain or filled), and a button with its caption. Positions are anchored
// positions at the parent's centre, in the 1080 x 1920 reference canvas.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class GameEventNode;
class GameStateTitleDetail;

class LevelEndLayout {
public:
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
    // fraction x 100 taken to the nearest whole number, halves to the even neighbour: how every
    // percentage of these screens is shown.
    static int NearestPercent(double fraction);
    // The tile-unlock progress of a failed or cleared level: "0%" and "Let's begin your
    // progress!" before any level counted, else the rounded percentage of progress / needed.
    static std::string UnlockDescription(int progress, int needed);

    // Makes `row` a centred row of what the live events gained in the level (the challenges'
    // collected objects), after the children it already has; a result that shows nothing takes
    // no room. The results are added to `nodes` for the screen to show and hide.
    static void AddGameEventResults(engine::GameObject& row,
                                    std::vector<engine::Ref<GameEventNode>>& nodes);

    // An inactive object used as a pool template (a flying coin or star).
    static engine::GameObject* Template(engine::Transform& parent, const std::string& name,
                                        const std::string& sprite, engine::Vec2 size);
};
