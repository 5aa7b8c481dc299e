#pragma once
// Turns a raised event into its response while enabled (subscribes on enable, unsubscribes on
// disable). The event's arguments do not reach the response.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/Response.h"

namespace SoSystem {

class GameEventListener : public engine::Behaviour {
public:
    std::shared_ptr<GameEvent> _gameEvent;  // may be empty
    Response _handler;

    void HandleEvent(const std::optional<EventArgs>& args);

    void OnEnable() override;
    void OnDisable() override;

private:
    GameEvent::Action Action();
};

}  // namespace SoSystem
