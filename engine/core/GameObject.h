#pragma once
// A named object in a scene with a transform, children and components. Created through a Scene
// (or GameObject::Create in the active scene); owned by its scene; destroyed at the end of the
// frame by Destroy.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Prefab;

// Component casts for lookups by type. dynamic_cast walks the class graph (and compares type
// names on a miss) on every call; the answer for one dynamic type and one asked type never
// changes, so it is worked out once and kept: whether it matches and the offset to apply. The
// answers sit in a small open-addressed table on the type's address (a game has well over a
// hundred component types, and a list of them is too long to scan on every lookup).
namespace detail {
struct CastEntry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool match = false;
};
template <class T>
struct CastCache {
    static inline std::vector<CastEntry> slots;  // a power of two in size, or empty
    static inline size_t used = 0;
};
inline size_t CastSlot(const std::type_info* type, size_t mask) {
    const auto a = reinterpret_cast<std::uintptr_t>(type);
    return ((a >> 3) ^ (a >> 11)) & mask;
}
inline void CastPut(std::vector<CastEntry>& slots, const CastEntry& entry) {
    const size_t mask = slots.size() - 1;
    size_t i = CastSlot(entry.type, mask);
    while (slots[i].type) i = (i + 1) & mask;
    slots[i] = entry;
}
template <class T>
void CastRemember(const CastEntry& entry) {
    auto& slots = CastCache<T>::slots;
    if ((CastCache<T>::used + 1) * 2 > slots.size()) {
        std::vector<CastEntry> grown(slots.empty() ? 64 : slots.size() * 2);
        for (const CastEntry& e : slots)
            if (e.type) CastPut(grown, e);
        slots.swap(grown);
    }
    CastPut(slots, entry);
    ++CastCache<T>::used;
}
template <class T, class From>
T* ComponentCast(From* c) {
    if constexpr (std::is_same_v<T, From> || std::is_same_v<T, Component>) {
        return c;
    } else {
        const std::type_info* type = &typeid(*c);
        const auto& slots = CastCache<T>::slots;
        if (!slots.empty()) {
            const size_t mask = slots.size() - 1;
            for (size_t i = CastSlot(type, mask); slots[i].type; i = (i + 1) & mask)
                if (slots[i].type == type)
                    return slots[i].match
                               ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slots[i].offset)
                               : nullptr;
        }
        T* t = dynamic_cast<T*>(c);
        CastRemember<T>(
            {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0, t != nullptr});
        return t;
    }
}
}  // namespace detail

class GameObject : public Object {
public:
    ~GameObject() override;

    // In the active scene, or under parent (in the parent's scene) when given.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // Same, with a RectTransform (UI objects).
    static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) {
        tag_ = std::move(t);
        ++tagChanges_;
    }
    // Bumped whenever any object's tag is set (the main camera is found by its tag).
    static uint64_t tagChanges() { return tagChanges_; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) {
        if (l != layer_) ++layerChanges_;
        layer_ = l;
    }
    // Bumped whenever any object's layer changes.
    static uint64_t layerChanges() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Bumped whenever any object is activated or deactivated, any component switched on or off,
    // or either marked for destroying: a pass that keeps what is live knows when to look again.
    static uint64_t switchCount() { return switches_; }
    void SetActive(bool on);

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const;
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (std::is_copy_constructible_v<T>)
            raw->copier_ = [](const Component& from) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(from));
            };
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroyRequested())
                return t;
        if constexpr (std::is_base_of_v<Transform, T> || std::is_same_v<T, Component>)
            if (auto* t = dynamic_cast<T*>(transform_.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Into a list the caller keeps (cleared first), so a lookup every frame allocates nothing.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (auto& c : components_)
            if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroyRequested())
                out.push_back(t);
    }
    // Calls f with each live component of type T, without building a list. Components added
    // meanwhile are not visited.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        const size_t n = components_.size();
        for (size_t i = 0; i < n && i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (auto* t = detail::ComponentCast<T>(c); t && !c->IsDestroyRequested()) f(*t);
        }
    }
    // Self first, then descendants depth-first. Inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    GameObject* parentObject() const;
    // Removes a component at the end of the frame.
    static void Destroy(Component* c);
    // Destroys an object and its children at the end of the frame (or after a delay in game
    // seconds).
    static void Destroy(GameObject* go, float delaySeconds = 0);
    static void DestroyImmediate(GameObject* go);
    // Keeps an object (a root, or the root of its hierarchy) across single scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    // First active object with this name in the loaded scenes; "A/B" finds by path.
    static GameObject* Find(const std::string& nameOrPath);

    // Instantiate a template; the new object's components wake after the whole tree is built,
    // or, made switched off (active false), when it is first switched on.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                                   bool active = true);
    // A copy of a live object with its children and components, named "<name>(Clone)", as
    // active as the original, its local placement copied (under the original's parent it lies
    // where the original does). Components are copied with their settings; references into
    // the original's hierarchy point at the copies where the component remaps them
    // (RemapCopiedReferences), others stay. A component type that cannot be copied is left out
    // and logged. The copy wakes after the whole tree is built.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Engine internals.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void VisitHierarchy(bool includeInactive,
                        const std::function<bool(const GameObject&)>& visit) const;
    // The children's transforms in sibling order.
    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class Component;
    GameObject(Scene* scene, std::string name, bool rect);
    void Attach(std::unique_ptr<Component> c);
    static GameObject* CopyTree(const GameObject& original, Transform* parent,
                                const std::string& name, CopyMap& copies);
    void PropagateActivation(bool nowActive);

    // The small fields first: they fill the padding at the end of Object.
    bool activeSelf_ = true;
    int layer_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    static inline uint64_t layerChanges_ = 0;
    static inline uint64_t tagChanges_ = 0;
    static inline uint64_t switches_ = 0;
    Scene* scene_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// A template of objects: a function that fills a fresh root object (adds children and
// components). Templates are registered by resource path (see Resources) or made in code.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    Prefab() = default;
    Prefab(std::string name, Builder build, bool rect = false)
        : name_(std::move(name)), build_(std::move(build)), rect_(rect) {}
    const std::string& name() const { return name_; }
    bool rect() const { return rect_; }
    explicit operator bool() const { return static_cast<bool>(build_); }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
    bool rect_ = false;
};

}  // namespace engine

// Last, once GameObject is complete.
#include "engine/core/ComponentInline.h"
