#pragma once
// Base of everything that lives in a scene (game objects and components), and Ref<T>: the only
// kind of reference that may be kept across calls. A Ref reads as empty once its object is
// destroyed, so stale references never dangle.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Lifeline {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
    // True from the moment Destroy was called (the object itself goes at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    // A copy is a new object: its own id and lifeline (see GameObject::Instantiate).
    Object(const Object&) : Object() {}
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    void ClearLifeline() { lifeline_->object = nullptr; }

private:
    int64_t id_;
    std::shared_ptr<Lifeline> lifeline_;

protected:
    // Last, so the flags of a derived class fill the padding after it (every component and
    // object is smaller for it).
    bool destroyRequested_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? static_cast<const Object*>(p)->lifeline() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.lifeline_()) {}

    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { life_.reset(); }

    const std::shared_ptr<Lifeline>& lifeline_() const { return life_; }

private:
    std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
