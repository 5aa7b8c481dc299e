#pragma once
// Before its first frame, registers its handler for every listened message with the target
// broadcaster (or the nearest one on its object or above). Registrations are never undone:
// while the component is disabled it is skipped, and once enabled again it hears again.
// The received arguments do not reach the response.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/Response.h"
#include "game/core/so/SOMessage.h"
#include "game/core/so/SOMessageBroadcaster.h"

class SOMessageListener : public engine::Behaviour {
public:
    engine::Ref<SOMessageBroadcaster> _targetBroadcaster;  // may be empty
    std::vector<std::shared_ptr<SOMessage>> _listenedMessages;
    SoSystem::Response _onReceivedMessage;

    void MessageHandler(const SoSystem::EventArgs& args);

    void Start() override;
};
