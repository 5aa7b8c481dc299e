#pragma once
// The channel of messages: listeners register here, and a message sent here reaches only them.
// Registrations are kept for the broadcaster's life; a registration whose component is
// destroyed or disabled (its own flag) is skipped when a message is sent. A registration added
// while a message is being sent is reached in the same send.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/SOMessage.h"

class SOMessageBroadcaster : public engine::Behaviour {
public:
    // One record per accepted registration, for inspection.
    struct ListenerInfo {
        engine::Ref<engine::Component> listener;
        std::shared_ptr<SOMessage> interestMessage;
        std::string responseAction;  // the handler operation's name
    };

    bool _logWhenBroadcastMessage = false;  // set up with the object

    // Ignored when the same component already registered the same operation on the same object
    // for this message.
    void SetUpMessageAction(const std::shared_ptr<SOMessage>& message,
                            engine::Component* associatedObject, SOMessage::SOMessageAction action);

    // Calls every live, enabled registration of the message with args (an empty array when args
    // is missing or empty). An unknown message logs a warning; a missing one does nothing.
    void BroadcastSOMessage(const std::shared_ptr<SOMessage>& message,
                            const std::optional<SoSystem::EventArgs>& args);
    void BroadcastSOMessage(const std::shared_ptr<SOMessage>& message);
    // Sends the message with itself as the only argument.
    void BroadcastAndIncludeMessage(const std::shared_ptr<SOMessage>& message);

    const std::vector<ListenerInfo>& listeners() const { return _listeners; }

private:
    struct Registration {
        engine::Ref<engine::Component> component;
        SOMessage::SOMessageAction action;
    };
    struct Channel {
        std::shared_ptr<SOMessage> message;
        std::vector<Registration> registrations;
    };

    std::map<const SOMessage*, Channel> _messageAndActionDict;
    std::vector<ListenerInfo> _listeners;
};
