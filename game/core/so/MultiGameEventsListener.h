#pragma once
// One response for any of several events, while enabled. Empty entries are skipped.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/Response.h"

namespace SoSystem {

class MultiGameEventsListener : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<GameEvent>> _gameEvents;
    Response _handler;

    void HandleEvent(const std::optional<EventArgs>& args);

    void OnEnable() override;
    void OnDisable() override;

private:
    GameEvent::Action Action();
};

}  // namespace SoSystem
