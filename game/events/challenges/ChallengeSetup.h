#pragma once
// Both challenge variants come into the scene the same way: the event on its own object, its two
// folders set, then joined to the live-event hub.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/events/framework/GameEvent.h"

namespace QVXGameEvent {

// Adds `event` to the hub of the running engine; a list read before the event existed is read
// for it now.
void JoinEventHub(GameEvent& event);

// The challenge `Event` on a new UI object `name` under `parent`, reading its variant's folders.
// Not yet joined to the hub: the caller adds the companions the event needs first.
template <class Event>
Event* CreateChallengeEvent(const char* name, engine::Transform& parent) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    auto* event = go->template AddComponent<Event>();
    event->TemplateFolderPath = Event::kTemplateFolder;
    event->ConfigFilesFolderPath = Event::kConfigFolder;
    return event;
}

}  // namespace QVXGameEvent
