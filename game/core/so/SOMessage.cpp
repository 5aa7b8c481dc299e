/*
 * Finds the broadcaster for a listener and registers the action there under this message; the
 * message itself keeps no list of listeners.
 */
#include "game/core/so/SOMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/so/SOMessageBroadcaster.h"

void SOMessage::Listen(SOMessageAction action, engine::Component* listeningObject,
                       SOMessageBroadcaster* targetBroadcaster) {
    SOMessageBroadcaster* broadcaster = targetBroadcaster;
    // An explicit broadcaster wins; the listener's hierarchy is searched only without one.
    if (!broadcaster && listeningObject)
        broadcaster = listeningObject->gameObject().GetComponentInParent<SOMessageBroadcaster>();
    if (!broadcaster) {
        engine::Log::Warning(
            "You are listening a message that will never be sent from any "
            "broadcaster [",
            listeningObject ? listeningObject->gameObject().name() : "none", "]");
        return;
    }
    // The broadcaster is handed a shared pointer, which exists only if a shared_ptr already owns
    // this message; otherwise lock gives null and registration stops.
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Log::Error("SOMessage - ", name(), " is not a shared asset; nothing registered");
        return;
    }
    broadcaster->SetUpMessageAction(self, listeningObject, std::move(action));
}
