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
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
struct RoutineState;
class Routine;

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

    // Engine bookkeeping, not for game code.
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool registered_ = false;     // in the engine's update list
    enum : uint8_t { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
    uint8_t emptyCallbacks_ = 0;  // per-frame callbacks found not overridden
    std::vector<RoutineState*> routines_;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
};

// The base of the game's behaviours. Components that only hold data may derive from Component.
class Behaviour : public Component {};

}  // namespace engine
