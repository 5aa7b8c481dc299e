#pragma once
// Like MultiGameEventsListener, but the response runs only when every condition holds (checked
// in order when the event arrives); at the first that does not, _failedHandler runs instead.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/so/BoolEventCondition.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/Response.h"

namespace SoSystem {

class GameEventListenerWithBoolCondition : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<GameEvent>> _gameEvents;
    std::vector<BoolEventCondition> _conditions;
    Response _handler;
    Response _failedHandler;

    void HandleEvent(const std::optional<EventArgs>& args);

    void OnEnable() override;
    void OnDisable() override;

private:
    GameEvent::Action Action();
};

}  // namespace SoSystem
