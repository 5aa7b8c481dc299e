#include "game/minigames/linking/EventDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace {
struct State {
    engine::Ref<EventDispatcher> instance;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

const char* EventDispatcher::Name(EventID id) {
    switch (id) {
        case EventID::None: return "None";
        case EventID::OnUsingBooster: return "OnUsingBooster";
        case EventID::UpdateBoosterUI: return "UpdateBoosterUI";
        case EventID::ChangeDifficultColor: return "ChangeDifficultColor";
        case EventID::PushingStar: return "PushingStar";
        case EventID::UsingCoin: return "UsingCoin";
        case EventID::UseBooster: return "UseBooster";
        case EventID::OpenGamePopup: return "OpenGamePopup";
        case EventID::OpenHomeUI: return "OpenHomeUI";
        case EventID::OpenShopBoosterUI: return "OpenShopBoosterUI";
    }
    return "None";
}

EventDispatcher* EventDispatcher::Instance() {
    if (EventDispatcher* hub = S().instance.get()) return hub;
    engine::GameObject* go = engine::GameObject::Create("Singleton - EventDispatcher");
    auto* hub = go->AddComponent<EventDispatcher>();
    engine::Log::Info("EventDispatcher - created ", go->name());
    return hub;
}

bool EventDispatcher::HasInstance() { return static_cast<bool>(S().instance); }

void EventDispatcher::Awake() {
    auto& s = S();
    if (EventDispatcher* other = s.instance.get(); other && other != this) {
        engine::Log::Info("An instance of EventDispatcher already exist : <",
                          other->gameObject().name(), ">, So destroy this instance : <",
                          gameObject().name(), ">!!");
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s.instance = engine::Ref<EventDispatcher>(this);
}

void EventDispatcher::OnDestroy() {
    ClearAllListener();
    auto& s = S();
    if (s.instance.get() == this) s.instance.reset();
}

EventDispatcher::ListenerId EventDispatcher::RegisterListener(EventID eventID, Callback callback) {
    const ListenerId id = next_++;
    _listeners[eventID].push_back({id, std::move(callback)});
    return id;
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    const auto it = _listeners.find(eventID);
    if (it == _listeners.end()) {
        engine::Log::Info("No listeners for this event : ", Name(eventID));
        return;
    }
    if (it->second.empty()) {
        engine::Log::Info("PostEvent ", Name(eventID), ", but no listener remain, Remove this key");
        _listeners.erase(it);
        return;
    }
    // A callback may register or remove listeners: walk a copy.
    const std::vector<Entry> calls = it->second;
    for (const Entry& e : calls)
        if (e.fn) e.fn(param);
}

void EventDispatcher::RemoveListener(EventID eventID, ListenerId listener) {
    const auto it = _listeners.find(eventID);
    if (it == _listeners.end()) {
        engine::Log::Info("RemoveListener, not found key : ", Name(eventID));
        return;
    }
    std::erase_if(it->second, [listener](const Entry& e) { return e.id == listener; });
}
