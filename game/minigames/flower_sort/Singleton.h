#pragma once
// The base of the flower-sort game's managers: I() gives the cached instance, else the first
// T in the loaded scenes, else a new object named after T holding a new T. A second T made
// while one is cached destroys its own object. The cache is per type and empties when its
// component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace MiniGames::M02FS {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* I() {
        if (T* t = slot_.get()) return t;
        if (T* found = engine::FindObjectOfType<T>()) {
            slot_ = found;
            return found;
        }
        return engine::GameObject::Create(engine::ShortTypeName<T>())->template AddComponent<T>();
    }
    static void Reset() { slot_.reset(); }
    static bool Exists() { return static_cast<bool>(slot_); }

    void Awake() override {
        if (T* cached = slot_.get(); cached && cached != this) {
            engine::GameObject::Destroy(&gameObject());
            return;
        }
        slot_ = static_cast<T*>(this);
        OnSingletonAwake();
    }

protected:
    // What a manager does when it becomes the instance.
    virtual void OnSingletonAwake() {}

private:
    static inline engine::Ref<T> slot_;
};

}  // namespace MiniGames::M02FS
