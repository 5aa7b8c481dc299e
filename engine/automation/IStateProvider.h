#pragma once
// What the game tells the automation layer about itself, for waits and state dumps. The engine
// knows nothing of screens or boards; the game installs one provider (see StateProbe).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::automation {

// One tile of the level being played.
struct BoardTile {
    std::string kind;
    Vec3 position;
    bool held = false;  // taken: in the holder or flying to it
    // Not held: the index a script taps it by. Held: its slot in the holder.
    int index = 0;
    // Not held: where its top face's middle shows on the screen (pixels, origin bottom-left).
    std::optional<Vec2> screen = std::nullopt;
    // With screen: the world height of that face middle, where the eight corners of the tile's
    // box show on the screen, and the world height of its highest corner. A player judges from
    // these whether another tile is drawn over the face.
    float faceHeight = 0;
    std::vector<Vec2> outline = {};
    float top = 0;
};

// One analytics event as the analytics service received it.
struct SentEvent {
    std::string backend;  // which analytics service: "general", "limited", "social"
    std::string name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
};

class IStateProvider {
public:
    virtual ~IStateProvider() = default;
    // The current screen's name; empty when there is none.
    virtual std::string CurrentScreen() const = 0;
    // The popups showing, bottom first.
    virtual std::vector<std::string> PopupStack() const = 0;
    // Board tiles (tap order) then held tiles (holder order); empty outside a level.
    virtual std::vector<BoardTile> Board() const = 0;
    // Where the board tile with that tap index shows on the screen; none when there is no such
    // tile.
    virtual std::optional<Vec2> TileScreenPoint(int index) const = 0;
    // Whether a tap on a board tile would be taken now; false outside a level and while the game
    // holds its input shut (a board being poured, a popup, a lesson).
    virtual bool BoardTakesTaps() const = 0;
    // Events sent since the start of the run, in order.
    virtual std::vector<SentEvent> AnalyticsEvents() const = 0;
};

}  // namespace engine::automation
