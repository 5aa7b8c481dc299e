#pragma once
// A scene component that is found in the loaded scenes or created on first use, and then kept
// across scene loads. A second copy destroys its own object when it is created.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace VemroAssetBundle {

template <class T>
class SingletonPersistentAutoCreate : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* t = _instance.get()) return t;
        const std::string type = engine::ShortTypeName<T>();
        engine::Log::Info("Don't have ", type, " on Scene");
        auto found = engine::FindObjectsOfType<T>();
        T* t = nullptr;
        if (!found.empty()) {
            if (found.size() > 1)
                engine::Log::Info("There is more than one ", type, " in the scene.");
            t = found.front();
        } else {
            t = engine::GameObject::Create(type)->template AddComponent<T>();
        }
        _instance = t;
        engine::GameObject::DontDestroyOnLoad(&t->gameObject());
        return t;
    }

    // The creation hook.
    void Awake() override {
        if (_instance && _instance.get() != static_cast<T*>(this))
            engine::GameObject::Destroy(&gameObject());
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace VemroAssetBundle
