#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/AncestorRoute.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

struct Global {
    Engine* installedFor = nullptr;
    std::unique_ptr<EventSystem> system;
    AncestorRoute raycasters;  // the enabled raycasters
};

Global& G() {
    static Global g;
    return g;
}

struct Hit {
    Graphic* graphic;
    int order;
    int index;
};

// What holds at an object while walking down the hierarchy.
struct Walk {
    bool inCanvas = false;
    bool raycast = false;  // the sorting canvas has an enabled raycaster
    int order = 0;
    bool blocks = true;
    bool clipped = false;
};

// An enabled mask on the object whose rect does not hold the point: nothing below it is hit.
bool ClipsOut(const GameObject& go, Vec2 p) {
    auto* mask = go.GetComponent<Mask>();
    auto* mask2d = go.GetComponent<RectMask2D>();
    return ((mask && mask->enabled()) || (mask2d && mask2d->enabled())) && go.rectTransform() &&
           !RectTransformUtility::RectangleContainsScreenPoint(*go.rectTransform(), p);
}

void Visit(const GameObject& go, Walk w, Vec2 p, std::vector<Hit>& hits, int& index) {
    if (!go.activeSelf() || go.IsDestroyRequested()) return;
    // Outside a canvas that takes input, only a branch holding a raycaster can be hit.
    if (!(w.inCanvas && w.raycast) && !G().raycasters.Enters(go)) return;
    if (Canvas* c = go.GetComponent<Canvas>()) {
        if (!c->enabled()) return;  // a switched-off canvas shows nothing below it
        if (!w.inCanvas || c->overrideSorting) {
            w.order = c->sortingOrder;
            auto* r = go.GetComponent<GraphicRaycaster>();
            w.raycast = r && r->enabled();
        }
        w.inCanvas = true;
    }
    go.ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
        if (g.enabled())
            w.blocks = g.ignoreParentGroups ? g.blocksRaycasts : w.blocks && g.blocksRaycasts;
    });
    if (w.inCanvas && !w.clipped) w.clipped = ClipsOut(go, p);
    if (w.inCanvas && w.raycast && w.blocks && !w.clipped) {
        go.ForEachComponent<Graphic>([&](Graphic& g) {
            if (g.enabled() && g.raycastTarget && g.ContainsScreenPoint(p))
                hits.push_back({&g, w.order, index});
        });
    }
    ++index;
    for (Transform* child : go.children()) Visit(child->gameObject(), w, p, hits, index);
}

}  // namespace

void EventSystem::EnsureInstalled() {
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::RegisterReset([] { G() = Global{}; });
    }
    if (!Engine::HasCurrent()) return;
    Engine& e = Engine::Current();
    if (G().installedFor == &e) return;
    Input::EnsureInstalled();  // its hook first, so this frame's input is in place
    G().installedFor = &e;
    e.AddHook(FramePhase::Input, [] { current().Process(); });
    e.AddHook(FramePhase::Render, [] { LayoutRebuilder::RebuildAll(); });
}

void EventSystem::AddRaycaster(Component& raycaster) {
    EnsureInstalled();
    G().raycasters.Add(raycaster);
}

void EventSystem::RemoveRaycaster(Component& raycaster) { G().raycasters.Remove(raycaster); }

EventSystem& EventSystem::current() {
    EnsureInstalled();
    if (!G().system) G().system = std::make_unique<EventSystem>();
    return *G().system;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 p) {
    std::vector<Hit> hits;
    if (!Engine::HasCurrent() || G().raycasters.empty()) return {};
    G().raycasters.Refresh();
    int index = 0;
    for (Scene* s : Engine::Current().scenes().LoadedScenes())
        for (Transform* root : s->roots()) Visit(root->gameObject(), Walk{}, p, hits, index);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.order != b.order ? a.order > b.order : a.index > b.index;
    });
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.graphic);
    return out;
}

const GameObject* EventSystem::MaskHiding(const GameObject& go, Vec2 screen) {
    // A mask clips only inside a canvas: the one at or above the topmost canvas counts.
    const GameObject* topCanvas = nullptr;
    for (const GameObject* g = &go; g; g = g->parentObject())
        if (g->GetComponent<Canvas>()) topCanvas = g;
    if (!topCanvas) return nullptr;
    for (const GameObject* g = &go;; g = g->parentObject()) {
        if (ClipsOut(*g, screen)) return g;
        if (g == topCanvas) return nullptr;
    }
}

Graphic* EventSystem::RaycastTopmost(Vec2 p) {
    auto all = RaycastAll(p);
    return all.empty() ? nullptr : all.front();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    selected_ = go;
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>()) s->OnDeselect();
    if (go)
        for (Selectable* s : go->GetComponents<Selectable>()) s->OnSelect();
}

void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = g->parentObject()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* g) {
        return std::any_of(v.begin(), v.end(), [g](const Ref<GameObject>& r) { return r == g; });
    };
    auto old = std::move(hovered_);
    hovered_ = chain;
    data_.pointerCurrentRaycast = hit;
    for (auto& r : old)
        if (r && !contains(chain, r.get()))
            ExecuteEvents::Execute<IPointerExitHandler>(
                r.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (auto& r : chain)
        if (r && !contains(old, r.get()))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                r.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Process() {
    LayoutRebuilder::RebuildAll();
    Vec3 m = Input::mousePosition();
    Vec2 pos{m.x, m.y};
    // A pointer that neither moved nor pressed gives nothing to handle: no raycast that frame.
    const bool event = Input::pointerKnown() &&
                       (!raycastOnce_ || !(pos == lastPosition_) || Input::GetMouseButtonDown(0) ||
                        Input::GetMouseButton(0) || Input::GetMouseButtonUp(0));
    if (event) {
        raycastOnce_ = true;
        Graphic* top = RaycastTopmost(pos);
        GameObject* hit = top ? &top->gameObject() : nullptr;
        overUi_ = hit != nullptr;
        data_.delta = pos - lastPosition_;
        data_.position = pos;
        lastPosition_ = pos;
        data_.pointerCurrentRaycast = hit;

        if (Input::GetMouseButtonDown(0)) {
            data_.pressPosition = pos;
            data_.eligibleForClick = true;
            data_.dragging = false;
            data_.delta = {};
            UpdateHover(hit);
            GameObject* selectable = ExecuteEvents::GetEventHandler<Selectable>(hit);
            if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
            GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
                hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
            if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
            data_.pointerPress = press;
            data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        } else if (Input::GetMouseButton(0)) {
            UpdateHover(hit);
            GameObject* drag = data_.pointerDrag.get();
            if (drag && !data_.dragging &&
                Vec2::Distance(pos, data_.pressPosition) >=
                    static_cast<float>(pixelDragThreshold)) {
                ExecuteEvents::Execute<IBeginDragHandler>(
                    drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
                data_.dragging = true;
            }
            if (data_.dragging && data_.pointerPress && data_.pointerPress.get() != drag) {
                // The drag took over: the press ends without a click.
                ExecuteEvents::Execute<IPointerUpHandler>(
                    data_.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
                data_.eligibleForClick = false;
                data_.pointerPress = nullptr;
            }
            if (data_.dragging && data_.pointerDrag && (data_.delta.x != 0 || data_.delta.y != 0))
                ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag.get(),
                                                     [&](IDragHandler& h) { h.OnDrag(data_); });
        }

        if (Input::GetMouseButtonUp(0)) {
            GameObject* press = data_.pointerPress.get();
            if (press)
                ExecuteEvents::Execute<IPointerUpHandler>(
                    press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            GameObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
            if (press && press == clickHere && data_.eligibleForClick)
                ExecuteEvents::Execute<IPointerClickHandler>(
                    press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
            if (data_.dragging && data_.pointerDrag)
                ExecuteEvents::ExecuteHierarchy<IDropHandler>(
                    hit, [&](IDropHandler& h) { h.OnDrop(data_); });
            if (data_.dragging && data_.pointerDrag)
                ExecuteEvents::Execute<IEndDragHandler>(
                    data_.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
            data_.pointerPress = nullptr;
            data_.pointerDrag = nullptr;
            data_.dragging = false;
            data_.eligibleForClick = false;
            UpdateHover(nullptr);
            data_.pointerCurrentRaycast = hit;
        }
    }
    Selectable::RefreshAll();
}

}  // namespace engine::ui
