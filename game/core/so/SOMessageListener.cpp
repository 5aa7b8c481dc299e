#include "game/core/so/SOMessageListener.h"

#include "engine/core/GameObject.h"

void SOMessageListener::Start() {
    SOMessageBroadcaster* broadcaster = _targetBroadcaster.get();
    if (!broadcaster) broadcaster = gameObject().GetComponentInParent<SOMessageBroadcaster>();
    for (auto& message : _listenedMessages) {
        if (!message) continue;
        message->Listen(SOMessage::SOMessageAction::Bind(this, &SOMessageListener::MessageHandler,
                                                         "MessageHandler"),
                        this, broadcaster);
    }
}

void SOMessageListener::MessageHandler(const SoSystem::EventArgs& /*args*/) {
    _onReceivedMessage.Invoke();
}
