#pragma once
// Several message-to-response pairs on one component. Before its first frame each pair registers
// its own handler for each of its messages, so a message named in two pairs makes both respond.
// Otherwise it behaves like SOMessageListener. The pairs are set up before the first frame and
// not changed afterwards.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/Response.h"
#include "game/core/so/SOMessage.h"
#include "game/core/so/SOMessageBroadcaster.h"

class MultipleSOMessagesListener : public engine::Behaviour {
public:
    struct MessageAndAction {
        std::vector<std::shared_ptr<SOMessage>> messages;
        SoSystem::Response action;

        // Registers HandleMessage for every message of the pair, on behalf of owner.
        void Init(MultipleSOMessagesListener* owner, SOMessageBroadcaster* broadcaster,
                  size_t index);
        void HandleMessage(const SoSystem::EventArgs& args);
    };

    engine::Ref<SOMessageBroadcaster> _broadcaster;  // may be empty
    std::vector<MessageAndAction> _messageAndActionPairs;

    void Start() override;
};
