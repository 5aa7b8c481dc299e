#pragma once
// Finding components across every loaded scene, in scene order, then hierarchy order.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// First component of type T on an active object (enabled or not, like the engine), or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    if (!Engine::HasCurrent()) return nullptr;
    for (Scene* s : Engine::Current().scenes().LoadedScenes())
        for (Transform* r : s->roots())
            if (T* t = r->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    if (!Engine::HasCurrent()) return out;
    for (Scene* s : Engine::Current().scenes().LoadedScenes())
        for (Transform* r : s->roots())
            for (T* t : r->gameObject().GetComponentsInChildren<T>(includeInactive))
                out.push_back(t);
    return out;
}

}  // namespace engine
