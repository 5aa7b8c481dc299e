#pragma once
// Components and their lifecycle. The engine calls, per component:
//   Awake      once, when added to an object that is active in the hierarchy, or at the
//              object's first activation; inside a scene build or template instantiation, after
//              every object of it exists (all Awakes of a batch before any Start).
//   OnEnable   after Awake, and whenever it becomes enabled and active in the hierarchy.
//   Start      once, before its first Update, at the start of the next frame's update phase.
//   FixedUpdate, Update, LateUpdate   each frame while enabled and active (see Engine.h).
//   OnDisable  when disabled, deactivated, or before OnDestroy.
//   OnDestroy  once, when destroyed, if Awake ran.
// OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit go to every enabled,
// active component. Routines a behaviour owns stop when it is disabled or destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;
struct RoutineState;
class Routine;

// The originals of a copied hierarchy and their copies (see GameObject::Instantiate).
class CopyMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    // The copy of what the reference names when that lies inside the copied hierarchy; else
    // the reference stays as it is.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (auto it = copies_.find(ref.get()); it != copies_.end())
            ref = static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, its object active in the hierarchy, not being destroyed.
    bool isActiveAndEnabled() const;

    // The first component of type T on this component's object (see ComponentInline.h).
    template <class T>
    T* GetComponent() const;

    // Routines. The first step runs inside StartRoutine. Starting on an inactive or disabled
    // behaviour logs and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, these mark the component so the frame loop stops calling it for them.
    virtual void FixedUpdate() { emptyCallbacks_ |= kNoFixedUpdate; }
    virtual void Update() { emptyCallbacks_ |= kNoUpdate; }
    virtual void LateUpdate() { emptyCallbacks_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // On a copy made by GameObject::Instantiate, before it wakes: point references into the
    // original's hierarchy at their copies.
    virtual void RemapCopiedReferences(const CopyMap& /*copies*/) {}

    // OnEnable ran and OnDisable has not yet.
    bool enableCallRan() const { return enabledCalled_; }

protected:
    Component() = default;
    // A copy takes the settings and the enabled flag, not the bookkeeping: it is on no object,
    // has not woken and runs no routines.
    Component(const Component& o) : Object(o), enabled_(o.enabled_), copier_(o.copier_) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    // The engine's bookkeeping.
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool registered_ = false;     // in the engine's update list
    enum : uint8_t { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
    uint8_t emptyCallbacks_ = 0;  // per-frame callbacks found not overridden
    bool enabled_ = true;
    std::vector<RoutineState*> routines_;
    // Makes a copy of the component's own type; null when the type cannot be copied.
    using Copier = std::unique_ptr<Component> (*)(const Component&);
    Copier copier_ = nullptr;
    GameObject* gameObject_ = nullptr;
};

// The base of the game's behaviours. Components that only hold data may derive from Component.
class Behaviour : public Component {};

}  // namespace engine
