/*
 * Creates, switches, searches, copies and destroys the objects of a scene tree. Scenes do the
 * creating, while the engine runs the callbacks: Attach and SetActive lead to Engine::Wake or
 * CallDisable, and Destroy goes to its queue. Both Instantiate overloads build inside an engine
 * batch, so the new components wake only when the tree is complete. Callbacks can destroy objects,
 * so lists and results kept across them are held as Refs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name, bool rect)
    : name_(std::move(name)), scene_(scene) {
    // The transform is tied to the object directly, not through Attach, so it gets no Wake from
    // there and is marked as awoken by hand.
    transform_ = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform_->gameObject_ = this;
    transform_->awoken_ = true;
}

GameObject::~GameObject() = default;

static Scene& TargetScene(Transform* parent) {
    if (parent) return parent->gameObject().scene();
    return Engine::Current().scenes().EnsureActiveScene();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    GameObject* go = TargetScene(parent).CreateGameObject(name, false);
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
    GameObject* go = TargetScene(parent).CreateGameObject(name, true);
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

RectTransform* GameObject::rectTransform() const {
    return detail::ComponentCast<RectTransform>(transform_.get());
}

GameObject* GameObject::parentObject() const { return parent_ ? &parent_->gameObject() : nullptr; }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parentObject())
        if (!g->activeSelf_) return false;
    return true;
}

// Callbacks follow the effective state, not the object's own flag. Switching on a child of an
// inactive parent changes activeSelf_ and switches_, but was and now are both false, so nothing
// wakes until the parent is switched on. The first reading must come before the flag changes.
void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    ++switches_;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

// Ancestors are checked once at the start; below that each object's own flag is enough, as an
// inactive one's children are never pushed. A false from visit ends the entire walk. The stack
// holds plain pointers, so visit must not destroy objects.
void GameObject::VisitHierarchy(bool includeInactive,
                                const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy()) return;
    // Iterative depth-first walk in sibling order.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!includeInactive && !g->activeSelf_) continue;
        if (!visit(*g)) return;
        // Pushed in reverse so the first child is popped first: with children B and C, C goes in
        // before B, and B's subtree is finished before C.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
}

namespace {
// The components of an object and of its descendants that follow its activation, depth first
// in sibling order; an inactive child's subtree keeps its own state.
void CollectActivated(const GameObject& g, std::vector<Ref<Component>>& out) {
    for (auto& c : g.components()) out.emplace_back(c.get());
    for (Transform* child : g.children())
        if (child->gameObject().activeSelf()) CollectActivated(child->gameObject(), out);
}
}  // namespace

void GameObject::PropagateActivation(bool nowActive) {
    if (!Engine::HasCurrent()) return;
    Engine& e = Engine::Current();
    // Snapshot first: callbacks may add or remove objects and components. The list's room is
    // kept for the next switch, so a switch allocates nothing once a few have run; a switch made
    // from inside this one's callbacks finds the spare taken and makes its own.
    thread_local std::vector<Ref<Component>> spare;
    std::vector<Ref<Component>> comps = std::move(spare);
    comps.clear();
    CollectActivated(*this, comps);
    // Keeping the larger room matters for nested switches: an inner one hands back room for 8
    // first, then the outer one with 64 replaces it.
    struct GiveBack {
        std::vector<Ref<Component>>& comps;
        ~GiveBack() {
            comps.clear();  // drops the references: they keep nothing alive past the switch
            if (comps.capacity() > spare.capacity()) spare = std::move(comps);
        }
    } giveBack{comps};
    // An earlier callback may have destroyed a component or switched its object back, so each is
    // tested again just before its call.
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || c->IsDestroyRequested()) continue;
        if (nowActive) {
            if (c->gameObject().activeInHierarchy()) e.Wake(c);
        } else {
            if (!c->gameObject().activeInHierarchy()) e.CallDisable(c);
        }
    }
}

// Takes ownership. The back pointer and the list entry come before Wake, because Awake may already
// use them. On an inactive object nothing wakes here; PropagateActivation does it once the object
// becomes active.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    // Room for a few at once: a tile gets four one by one, and each growth is an allocation.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(c));
    if (activeInHierarchy() && Engine::HasCurrent()) Engine::Current().Wake(raw);
}

void GameObject::Destroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    if (dynamic_cast<Transform*>(c) && c == &c->gameObject().transform()) {
        Log::Error("Engine - a transform cannot be destroyed; destroy its object instead");
        return;
    }
    Engine::Current().QueueDestroy(c, -1);
}

void GameObject::Destroy(GameObject* go, float delaySeconds) {
    if (!go || go->destroyRequested_) return;
    Engine& e = Engine::Current();
    // The due point is in game time: at 12.0 a delay of 1.5 gives 13.5. A delay of zero or less
    // gives -1, the mark for no delay.
    e.QueueDestroy(go, delaySeconds > 0 ? e.clock.time + delaySeconds : -1);
}

void GameObject::DestroyImmediate(GameObject* go) {
    if (go) Engine::Current().DestroyNow(go);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Scenes list only roots, so the whole tree around go moves, not just go and its children.
    GameObject* root = go;
    while (root->parentObject()) root = root->parentObject();
    Scene& keep = Engine::Current().scenes().DontDestroyOnLoadScene();
    if (&root->scene() == &keep) return;
    // The old list is taken while root->scene() still names the old scene, before MoveTree.
    auto& roots = root->scene().roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &root->transform()), roots.end());
    root->scene().MoveTree(*root, keep);
    keep.roots_.push_back(&root->transform());
}

static GameObject* FindByName(const std::string& name) {
    for (Scene* s : Engine::Current().scenes().LoadedScenes()) {
        GameObject* found = nullptr;
        for (Transform* r : s->roots()) {
            r->gameObject().VisitHierarchy(false, [&](const GameObject& g) {
                if (g.name() == name) found = const_cast<GameObject*>(&g);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.empty() || !Engine::HasCurrent()) return nullptr;
    // For "/Canvas/Panel/Button" the search starts at 1 and finds the slash at 7, so first is
    // "Canvas" and rest is "Panel/Button".
    size_t slash = nameOrPath.find('/', nameOrPath[0] == '/' ? 1 : 0);
    if (slash == std::string::npos) {
        std::string n = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
        return FindByName(n);
    }
    bool absolute = nameOrPath[0] == '/';
    std::string first = nameOrPath.substr(absolute ? 1 : 0, slash - (absolute ? 1 : 0));
    std::string rest = nameOrPath.substr(slash + 1);
    for (Scene* s : Engine::Current().scenes().LoadedScenes()) {
        std::vector<GameObject*> starts;
        if (absolute) {
            for (Transform* r : s->roots())
                if (r->gameObject().name() == first) starts.push_back(&r->gameObject());
        } else {
            for (Transform* r : s->roots())
                r->gameObject().VisitHierarchy(true, [&](const GameObject& g) {
                    // Every object with the first name is collected, as the first one may lack the
                    // rest of the path. Inactive ones cost only time, since the target itself must
                    // be active in the hierarchy.
                    if (g.name() == first) starts.push_back(const_cast<GameObject*>(&g));
                    return true;
                });
        }
        for (GameObject* st : starts)
            if (Transform* t = st->transform().Find(rest))
                if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::Instantiate(const Prefab& prefab, Transform* parent, bool active) {
    Engine& e = Engine::Current();
    e.BeginBatch();
    GameObject* go = TargetScene(parent).CreateGameObject(prefab.name() + "(Clone)", prefab.rect());
    if (!active) go->SetActive(false);
    if (parent) go->transform().SetParent(parent, false);
    // EndBatch runs Awake and OnEnable, which may destroy the clone; the Ref then gives null
    // instead of a dangling pointer.
    Ref<GameObject> ref(go);
    prefab.Build(*go);
    e.EndBatch();
    return ref.get();
}

// Needs an open batch: Attach would otherwise wake components whose references still point into
// the original. Parents are copied before children, and each original is recorded with its copy
// for the later remapping.
GameObject* GameObject::CopyTree(const GameObject& original, Transform* parent,
                                 const std::string& name, CopyMap& copies) {
    const RectTransform* rect = original.rectTransform();
    GameObject* go = TargetScene(parent).CreateGameObject(name, rect != nullptr);
    copies.Add(&original, go);
    copies.Add(&original.transform(), &go->transform());
    go->tag_ = original.tag_;
    go->layer_ = original.layer_;
    // Off before anything wakes: an inactive original gives an inactive copy.
    if (!original.activeSelf_) go->SetActive(false);
    if (parent) go->transform().SetParent(parent, false);
    const Transform& from = original.transform();
    Transform& to = go->transform();
    if (rect) {
        RectTransform* r = go->rectTransform();
        r->anchorMin = rect->anchorMin;
        r->anchorMax = rect->anchorMax;
        r->anchoredPosition = rect->anchoredPosition;
        r->sizeDelta = rect->sizeDelta;
        r->pivot = rect->pivot;
    }
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());

    for (const auto& c : original.components_) {
        if (c->IsDestroyRequested()) continue;
        if (!c->copier_) {
            const Component& uncopyable = *c;
            Log::Warning("Engine - ", original.name(), ": a ", typeid(uncopyable).name(),
                         " cannot be copied; the copy has none");
            continue;
        }
        std::unique_ptr<Component> copy = c->copier_(*c);
        // Recorded before the move, after which copy is null.
        copies.Add(c.get(), copy.get());
        go->Attach(std::move(copy));
    }
    for (const Transform* child : original.children_) {
        const GameObject& g = child->gameObject();
        if (!g.IsDestroyRequested()) CopyTree(g, &to, g.name(), copies);
    }
    return go;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    Engine& e = Engine::Current();
    e.BeginBatch();
    CopyMap copies;
    GameObject* go = CopyTree(original, parent, original.name() + "(Clone)", copies);
    Ref<GameObject> ref(go);
    // Remapping waits until the whole tree exists, because a component may refer to an object
    // copied after it. Inactive objects are included, since they may wake later.
    go->VisitHierarchy(true, [&copies](const GameObject& g) {
        for (const auto& c : g.components_) c->RemapCopiedReferences(copies);
        return true;
    });
    e.EndBatch();
    return ref.get();
}

}  // namespace engine
