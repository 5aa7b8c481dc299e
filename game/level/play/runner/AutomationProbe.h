#pragma once
// Tells automated runs what the game shows: the current screen and the popups of the screen
// state machine, the level runner's tiles, and the analytics events the local analytics
// services received. Installed for each engine the game registers with (game/GameSceneParts.cpp); it
// reads the live scene on every call and keeps nothing.
#include "engine/automation/IStateProvider.h"

class AutomationProbe : public engine::automation::IStateProvider {
public:
    std::string CurrentScreen() const override;
    std::vector<std::string> PopupStack() const override;
    std::vector<engine::automation::BoardTile> Board() const override;
    std::optional<engine::Vec2> TileScreenPoint(int index) const override;
    bool BoardTakesTaps() const override;
    std::vector<engine::automation::SentEvent> AnalyticsEvents() const override;
};
