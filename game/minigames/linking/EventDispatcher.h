#pragma once
// The linking game's message hub between components that do not know each other: popups to
// open, boosters used. One hub per scene, reached through Instance (made on first use).
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class EventDispatcher : public engine::Behaviour {
public:
    enum class EventID {
        None = 0,
        OnUsingBooster = 1,
        UpdateBoosterUI = 2,
        ChangeDifficultColor = 3,
        PushingStar = 4,
        UsingCoin = 5,
        UseBooster = 6,
        OpenGamePopup = 7,
        OpenHomeUI = 8,
        OpenShopBoosterUI = 9
    };
    struct PushingStarModel {
        engine::Vec3 position{};
        int number = 0;
        bool randomPos = false;
    };
    using Callback = std::function<void(const std::any&)>;
    // Names one registered callback, for its removal.
    using ListenerId = int;

    // The hub of the scene, or a new object "Singleton - EventDispatcher" holding one.
    static EventDispatcher* Instance();
    static bool HasInstance();

    void Awake() override;
    void OnDestroy() override;

    ListenerId RegisterListener(EventID eventID, Callback callback);
    // Calls every callback of the id with param, in the order registered.
    void PostEvent(EventID eventID, const std::any& param = {});
    void RemoveListener(EventID eventID, ListenerId listener);
    void ClearAllListener() { _listeners.clear(); }

    static const char* Name(EventID id);

private:
    struct Entry {
        ListenerId id;
        Callback fn;
    };
    std::map<EventID, std::vector<Entry>> _listeners;
    ListenerId next_ = 1;
};

// Every component reaches the hub the same way; the component itself is not used.
namespace EventDispatcherExtension {
inline EventDispatcher::ListenerId RegisterListener(const engine::Behaviour&,
                                                    EventDispatcher::EventID eventID,
                                                    EventDispatcher::Callback callback) {
    return EventDispatcher::Instance()->RegisterListener(eventID, std::move(callback));
}
inline void PostEvent(const engine::Behaviour&, EventDispatcher::EventID eventID,
                      const std::any& param) {
    EventDispatcher::Instance()->PostEvent(eventID, param);
}
inline void PostEvent(const engine::Behaviour&, EventDispatcher::EventID eventID) {
    EventDispatcher::Instance()->PostEvent(eventID, {});
}
}  // namespace EventDispatcherExtension
