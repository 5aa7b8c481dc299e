#pragma once
// The singleton bases every manager is reached through.
//
//   AFramework::SingletonMono<T>  scene component: finds the first active T in the loaded scenes,
//                                 else creates an object "[@" + T's short name + "]" holding T.
//   MonoSingleton<T>              scene component: only finds; empty when the scenes hold none
//                                 (at once, without a search, while no T exists at all).
//   Utils::MonoSingleton<T>       I() only finds (empty when the scenes hold none, creating
//                                 nothing); Instance() and instance() find or create (object
//                                 named T's full dotted name); a second copy destroys its own
//                                 object, optional keep-across-loads, hooks
//                                 DoOnAwake/DoOnStart/DoOnDestroy/DoOnEnable/DoOnDisable.
//   AFramework::Singleton<T>      plain object for the whole process, made with T's default
//                                 constructor; every new engine starts a fresh one.
//
// Scene slots are weak references: once the component is destroyed (with its scene), the next
// access looks again.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/TypeName.h"

namespace AFramework {

namespace detail {
// The first T in the loaded scenes; else, when a name is given, a new object of that name
// holding a new T; else null.
template <class T>
T* FindOrCreate(std::string (*newObjectName)()) {
    if (T* found = engine::FindObjectOfType<T>()) return found;
    if (!newObjectName) return nullptr;
    return engine::GameObject::Create(newObjectName())->template AddComponent<T>();
}
}  // namespace detail

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    SingletonMono() = default;
    SingletonMono(const SingletonMono&) = delete;  // a copied object leaves the one instance out
    static T* instance() {
        if (T* t = slot_.get()) return t;
        T* found = detail::FindOrCreate<T>(&BracketedName);
        slot_ = found;
        return found;
    }
    static T* I() { return instance(); }
    static void SetInstance(T* t) { slot_ = t; }
    static bool IsInstanceValid() { return static_cast<bool>(slot_); }

private:
    static std::string BracketedName() { return "[@" + engine::ShortTypeName<T>() + "]"; }
    static inline engine::Ref<T> slot_;
};

template <class T>
class Singleton {
public:
    static T& instance() {
        auto& h = Holder();
        if (!h) h = std::make_unique<T>();
        return *h;
    }
    static T& I() { return instance(); }

private:
    // One per engine: a new engine makes a fresh one on first use.
    static std::unique_ptr<T>& Holder() {
        struct Held {
            std::unique_ptr<T> h;
        };
        return engine::PerEngine<Held>().h;
    }
};

}  // namespace AFramework

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    MonoSingleton() { ++alive_; }
    MonoSingleton(const MonoSingleton&) = delete;  // a copied object leaves the one instance out
    ~MonoSingleton() override { --alive_; }

    static T* instance() {
        if (T* t = slot_.get()) return t;
        // Asked for often where there is none (an event that is not running): with no T alive
        // there is nothing a search of the scenes could find.
        if (alive_ == 0) return nullptr;
        T* found = AFramework::detail::FindOrCreate<T>(nullptr);
        if (found) slot_ = found;
        return found;
    }
    static T* I() { return instance(); }
    static void SetInstance(T* t) { slot_ = t; }
    static bool IsInstanceValid() { return static_cast<bool>(slot_); }

private:
    static inline engine::Ref<T> slot_;
    static inline int alive_ = 0;
};

namespace Utils {

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton&) = delete;  // a copied object leaves the one instance out
    static T* Instance() {
        if (T* t = slot_.get()) return t;
        T* found = AFramework::detail::FindOrCreate<T>(&engine::FullTypeName<T>);
        if (found && !found->IsDestroyRequested()) slot_ = found;
        return slot_.get();
    }
    static T* instance() { return Instance(); }
    // Code that must not bring a component into a scene that lacks it asks this one.
    static T* I() {
        if (T* t = slot_.get()) return t;
        T* found = AFramework::detail::FindOrCreate<T>(nullptr);
        if (found && !found->IsDestroyRequested()) slot_ = found;
        return slot_.get();
    }
    static bool IsInstanceValid() { return static_cast<bool>(slot_); }

    void Awake() final {
        if (engine::FindObjectsOfType<T>().size() > 1) {
            engine::GameObject::Destroy(&gameObject());
            return;
        }
        if (!slot_) slot_ = static_cast<T*>(this);
        if (_dontDestroyOnLoad) engine::GameObject::DontDestroyOnLoad(&gameObject());
        DoOnAwake();
    }
    void Start() final { DoOnStart(); }
    void OnDestroy() final {
        if (slot_.get() == static_cast<T*>(this)) slot_.reset();
        DoOnDestroy();
    }
    void OnEnable() final { DoOnEnable(); }
    void OnDisable() final { DoOnDisable(); }

    bool _dontDestroyOnLoad = false;

protected:
    virtual void DoOnAwake() {}
    virtual void DoOnStart() {}
    virtual void DoOnDestroy() {}
    virtual void DoOnEnable() {}
    virtual void DoOnDisable() {}

private:
    static inline engine::Ref<T> slot_;
};

}  // namespace Utils
