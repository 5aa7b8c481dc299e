#pragma once
// Sending an event to the components of an object that implement a handler interface.
#include "engine/core/GameObject.h"

namespace engine::ui {

struct ExecuteEvents {
    // Calls f on every enabled component of go implementing T; false when there is none.
    template <class T, class F>
    static bool Execute(GameObject* go, F&& f) {
        if (!go || go->IsDestroyRequested()) return false;
        bool any = false;
        Ref<GameObject> keep(go);
        for (size_t i = 0; keep && i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            T* t = detail::ComponentCast<T>(c);
            if (!t || !c->isActiveAndEnabled()) continue;
            any = true;
            f(*t);
        }
        return any;
    }
    // The nearest object, from go up through its ancestors, with an enabled T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parentObject())
            for (auto& c : g->components())
                if (detail::ComponentCast<T>(c.get()) && c->isActiveAndEnabled()) return g;
        return nullptr;
    }
    // Sends to the nearest handler; returns the object that took it, or null.
    template <class T, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
        GameObject* h = GetEventHandler<T>(go);
        if (h) Execute<T>(h, f);
        return h;
    }
};

}  // namespace engine::ui
