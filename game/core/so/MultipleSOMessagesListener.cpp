#include "game/core/so/MultipleSOMessagesListener.h"

#include <string>

void MultipleSOMessagesListener::Start() {
    for (size_t i = 0; i < _messageAndActionPairs.size(); ++i)
        _messageAndActionPairs[i].Init(this, _broadcaster.get(), i);
}

void MultipleSOMessagesListener::MessageAndAction::Init(MultipleSOMessagesListener* owner,
                                                        SOMessageBroadcaster* broadcaster,
                                                        size_t index) {
    // The handler reaches its pair through the owner and the pair's place, so it stays good for
    // the owner's life; its identity is (owner, pair), which keeps the pairs apart.
    engine::Ref<MultipleSOMessagesListener> self(owner);
    SOMessage::SOMessageAction handler(owner, "HandleMessage#" + std::to_string(index),
                                       [self, index](const SoSystem::EventArgs& args) {
                                           if (auto* o = self.get();
                                               o && index < o->_messageAndActionPairs.size())
                                               o->_messageAndActionPairs[index].HandleMessage(args);
                                       });
    for (auto& message : messages)
        if (message) message->Listen(handler, owner, broadcaster);
}

void MultipleSOMessagesListener::MessageAndAction::HandleMessage(
    const SoSystem::EventArgs& /*args*/) {
    action.Invoke();
}
