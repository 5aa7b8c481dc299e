#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Scene.h"
#include "engine/ui/AncestorRoute.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

enum class Kind { Min, Preferred, Flexible };

LayoutElement* ElementOf(const GameObject& go) {
    LayoutElement* found = nullptr;
    go.ForEachComponent<LayoutElement>([&](LayoutElement& e) {
        if (!found && e.enabled()) found = &e;
    });
    return found;
}

// The content's own value (layout group, text, image), then the element's override.
float Query(const RectTransform& rt, int axis, Kind kind) {
    const GameObject& go = rt.gameObject();
    float value = 0;
    go.ForEachComponent<LayoutGroup>([&](LayoutGroup& g) {
        if (!g.enabled()) return;
        float v = kind == Kind::Min         ? g.GetMinSize(axis)
                  : kind == Kind::Preferred ? g.GetPreferredSize(axis)
                                            : g.GetFlexibleSize(axis);
        value = std::max(value, v);
    });
    if (kind == Kind::Preferred) {
        go.ForEachComponent<Text>([&](Text& t) {
            if (t.enabled())
                value = std::max(value, axis == 0 ? t.preferredWidth() : t.preferredHeight());
        });
        go.ForEachComponent<Image>([&](Image& i) {
            if (i.enabled() && i.type == ImageType::Simple)
                value = std::max(value, axis == 0 ? i.sprite.size.x : i.sprite.size.y);
        });
    }
    if (LayoutElement* e = ElementOf(go)) {
        float o = kind == Kind::Min         ? (axis == 0 ? e->minWidth : e->minHeight)
                  : kind == Kind::Preferred ? (axis == 0 ? e->preferredWidth : e->preferredHeight)
                                            : (axis == 0 ? e->flexibleWidth : e->flexibleHeight);
        if (o >= 0) value = o;
    }
    return value;
}

// The enabled fitters and groups of this engine, and the order a pass down the hierarchy meets
// them in (worked out again only when the set or the hierarchy changed, so a frame's pass costs
// a few checks per member instead of a walk over every branch that leads to one).
struct Entry {
    Component* member;
    bool fitter;
    size_t firstCanvas, canvasCount;  // the canvases at and above its object, in `canvases`
};
struct Enlistment {
    AncestorRoute route;
    std::vector<Entry> order;
    std::vector<Ref<Canvas>> canvases;
};
Enlistment& Enlisted() { return PerEngine<Enlistment>(); }

void LayOut(GameObject& go) {
    if (!go.rectTransform()) return;
    go.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& f) {
        if (f.enabled()) f.SetLayout();
    });
    go.ForEachComponent<LayoutGroup>([](LayoutGroup& g) {
        if (g.enabled()) g.SetLayout();
    });
}

// An explicit rebuild of one branch: every object, hidden canvases too.
void RebuildBranch(GameObject& go) {
    if (!go.activeSelf() || go.IsDestroyRequested()) return;
    LayOut(go);
    // A layout pass never reparents; index the list so it needs no copy.
    for (size_t i = 0; i < go.children_.size(); ++i) RebuildBranch(go.children_[i]->gameObject());
}

// Lists the members top-down, as the pass used to meet them walking the hierarchy: an object's
// fitters before its groups, an object before its children.
void Order(GameObject& go, Enlistment& e, const std::vector<Component*>& members,
           std::vector<Ref<Canvas>>& above) {
    if (!e.route.Enters(go)) return;
    const size_t depth = above.size();
    if (Canvas* c = go.GetComponent<Canvas>()) above.emplace_back(c);
    auto add = [&](Component& c, bool fitter) {
        // Only members: one that is not (switched off, not yet woken) may go without notice.
        if (!std::binary_search(members.begin(), members.end(), &c)) return;
        const size_t first = e.canvases.size();
        e.canvases.insert(e.canvases.end(), above.begin(), above.end());
        e.order.push_back({&c, fitter, first, above.size()});
    };
    if (go.rectTransform()) {
        go.ForEachComponent<ContentSizeFitter>([&](ContentSizeFitter& f) { add(f, true); });
        go.ForEachComponent<LayoutGroup>([&](LayoutGroup& g) { add(g, false); });
    }
    for (size_t i = 0; i < go.children_.size(); ++i)
        Order(go.children_[i]->gameObject(), e, members, above);
    above.resize(depth);
}

// Whether the pass lays this member out now: enabled, on a live active branch, and under no
// switched-off canvas.
bool Due(const Enlistment& e, const Entry& entry) {
    const Component& c = *entry.member;
    if (!c.enabled() || c.IsDestroyRequested()) return false;
    for (const GameObject* g = &c.gameObject(); g; g = g->parentObject())
        if (!g->activeSelf() || g->IsDestroyRequested()) return false;
    for (size_t i = 0; i < entry.canvasCount; ++i) {
        const Canvas* canvas = e.canvases[entry.firstCanvas + i].get();
        if (canvas && !canvas->enabled()) return false;
    }
    return true;
}

}  // namespace

bool LayoutRebuilder::IgnoresLayout(const RectTransform& rt) {
    LayoutElement* e = ElementOf(rt.gameObject());
    return e && e->ignoreLayout;
}

float LayoutRebuilder::GetMinSize(const RectTransform& rt, int axis) {
    return Query(rt, axis, Kind::Min);
}

float LayoutRebuilder::GetPreferredSize(const RectTransform& rt, int axis) {
    return std::max(Query(rt, axis, Kind::Min), Query(rt, axis, Kind::Preferred));
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform& rt, int axis) {
    return Query(rt, axis, Kind::Flexible);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildBranch(root.gameObject());
}

void LayoutRebuilder::RebuildAll() {
    if (!Engine::HasCurrent()) return;
    Enlistment& e = Enlisted();
    if (e.route.empty()) return;
    if (e.route.Refresh()) {
        e.order.clear();
        e.canvases.clear();
        std::vector<Component*> members = e.route.members();
        std::sort(members.begin(), members.end());
        std::vector<Ref<Canvas>> above;
        for (Scene* s : Engine::Current().scenes().LoadedScenes())
            for (Transform* r : s->roots_) Order(r->gameObject(), e, members, above);
    }
    // Index the list: a member's layout may enlist or delist others, which only marks the
    // route for the next pass.
    for (size_t i = 0; i < e.order.size(); ++i) {
        const Entry& entry = e.order[i];
        if (!Due(e, entry)) continue;
        if (entry.fitter)
            static_cast<ContentSizeFitter*>(entry.member)->SetLayout();
        else
            static_cast<LayoutGroup*>(entry.member)->SetLayout();
    }
}

void LayoutRebuilder::Enlist(Component& c) { Enlisted().route.Add(c); }

void LayoutRebuilder::Delist(Component& c) { Enlisted().route.Remove(c); }

}  // namespace engine::ui
