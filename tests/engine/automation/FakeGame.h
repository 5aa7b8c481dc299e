/*
 * Answers the automation code's questions about the game from public fields that a test writes
 * directly. Install hands one shared object to StateProbe and returns that same object, so a field
 * changed between frames shows in the next answer. The getters return copies of those fields,
 * apart from the tile point, which is looked up by index.
 */
#pragma once
// A stand-in for the game's state provider: screens, popups, tiles and events set by the test.
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/IStateProvider.h"
#include "engine/automation/StateProbe.h"

namespace automation_test {

class FakeGame : public engine::automation::IStateProvider {
public:
    // Installs a fresh one for the current engine.
    static std::shared_ptr<FakeGame> Install() {
        auto game = std::make_shared<FakeGame>();
        engine::automation::StateProbe::Install(game);
        return game;
    }

    std::string screen;
    std::vector<std::string> popups;
    std::vector<engine::automation::BoardTile> tiles;
    std::vector<engine::Vec2> tilePoints;
    std::vector<engine::automation::SentEvent> events;
    bool takesTaps = false;

    std::string CurrentScreen() const override { return screen; }
    std::vector<std::string> PopupStack() const override { return popups; }
    std::vector<engine::automation::BoardTile> Board() const override { return tiles; }
    std::optional<engine::Vec2> TileScreenPoint(int index) const override {
        // The negative check comes before the cast, which would turn -1 into a huge index. With
        // two points, index 2 gives nullopt.
        if (index < 0 || static_cast<size_t>(index) >= tilePoints.size()) return std::nullopt;
        return tilePoints[static_cast<size_t>(index)];
    }
    std::vector<engine::automation::SentEvent> AnalyticsEvents() const override { return events; }
    bool BoardTakesTaps() const override { return takesTaps; }
};

}  // namespace automation_test
