#include "game/core/so/SOMessageBroadcaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SOMessageBroadcaster::SetUpMessageAction(const std::shared_ptr<SOMessage>& message,
                                              engine::Component* associatedObject,
                                              SOMessage::SOMessageAction action) {
    if (!message) return;
    Channel& channel = _messageAndActionDict[message.get()];
    channel.message = message;
    engine::Ref<engine::Component> component(associatedObject);
    const bool present = std::any_of(
        channel.registrations.begin(), channel.registrations.end(), [&](const Registration& r) {
            return r.component.lifeline_() == component.lifeline_() && r.action.SameAs(action);
        });
    if (present) return;
    _listeners.push_back({component, message, action.name()});
    channel.registrations.push_back({component, std::move(action)});
}

void SOMessageBroadcaster::BroadcastSOMessage(const std::shared_ptr<SOMessage>& message,
                                              const std::optional<SoSystem::EventArgs>& args) {
    if (!message) return;
    auto it = _messageAndActionDict.find(message.get());
    if (it == _messageAndActionDict.end()) {
        engine::Log::Warning("message ", message->name(),
                             " does not register any action on this broadcaster [",
                             gameObject().name(), "]");
        return;
    }
    const SoSystem::EventArgs sent = args && !args->empty() ? *args : SoSystem::EventArgs{};
    // By index, re-reading the length: a registration made during the walk is reached too.
    for (size_t i = 0; i < it->second.registrations.size(); ++i) {
        const Registration r = it->second.registrations[i];
        engine::Component* c = r.component.get();
        if (!c || !c->enabled()) continue;
        if (_logWhenBroadcastMessage)
            engine::Log::Info("Message [", message->name(), "] has been sent to [",
                              c->gameObject().name(), "]");
        r.action(sent);
    }
}

void SOMessageBroadcaster::BroadcastSOMessage(const std::shared_ptr<SOMessage>& message) {
    BroadcastSOMessage(message, std::nullopt);
}

void SOMessageBroadcaster::BroadcastAndIncludeMessage(const std::shared_ptr<SOMessage>& message) {
    BroadcastSOMessage(message, SoSystem::EventArgs{std::any(message)});
}
