#pragma once
// Where each framework service keeps the host's implementation, and the adapter types a service
// may add to the manager's object when it is assembled without one (the name lookup of an
// assembled scene, replaced here by registration). Both are per engine: a new engine starts
// with no implementation and the framework's own adapter types.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"

namespace QVXGameEvent {

template <class Interface>
class GameEventServiceSlot {
public:
    // The implementation; none once the component that handed it over is gone.
    Interface* Get() const {
        if (_fromComponent && !_source) return nullptr;
        return _impl;
    }
    void Set(Interface* impl, engine::Component* source) {
        _impl = impl;
        _source = source;
        _fromComponent = source != nullptr;
    }

private:
    Interface* _impl = nullptr;
    engine::Ref<engine::Component> _source;
    bool _fromComponent = false;
};

// The adapter types of one service, by full type name, in the order they are tried.
template <class Adapter>
class GameEventAdapterTypes {
public:
    using Factory = std::function<Adapter*(engine::GameObject&)>;

    void Register(std::string typeName, Factory add) {
        for (auto& [name, factory] : _types)
            if (name == typeName) {
                factory = std::move(add);
                return;
            }
        _types.emplace_back(std::move(typeName), std::move(add));
    }
    // The first of the names that is registered and adds an adapter to the object; none else.
    Adapter* AddFirst(engine::GameObject& go, const std::vector<std::string>& names) const {
        for (const auto& wanted : names)
            for (const auto& [name, factory] : _types)
                if (name == wanted)
                    if (Adapter* a = factory(go)) return a;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, Factory>> _types;
};

// Adapter set-up shared by the three services: a given adapter hands over its implementation;
// none at run time leaves the implementation as it is; none at set-up time adds the first adapter
// type of the names that exists.
template <class Adapter, class Interface>
Adapter* InitServiceWithAdapter(Adapter* adapter, engine::Transform* transform, bool isRunTime,
                                const GameEventAdapterTypes<Adapter>& types,
                                const std::vector<std::string>& names,
                                GameEventServiceSlot<Interface>& slot) {
    if (!adapter) {
        if (isRunTime || !transform) return nullptr;
        adapter = types.AddFirst(transform->gameObject(), names);
        if (!adapter) return nullptr;
    }
    slot.Set(adapter->InitDelegate(), adapter);
    return adapter;
}

}  // namespace QVXGameEvent
