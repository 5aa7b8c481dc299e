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

// How a pass goes down: along the enlisted components' route, or into every object (an
// explicit rebuild of one branch, which enters hidden canvases too).
struct Route {
    const AncestorRoute* along = nullptr;
    bool Enters(const GameObject& go) const { return !along || along->Enters(go); }
};

// The enabled fitters and groups of this engine.
struct Enlistment {
    AncestorRoute route;
};
AncestorRoute& Enlisted() { return PerEngine<Enlistment>().route; }

// A switched-off canvas shows nothing and takes no input; its layout is brought up to date by
// the first pass after it is switched on, which comes before it is drawn or hit.
bool HiddenCanvas(const GameObject& go) {
    const Canvas* c = go.GetComponent<Canvas>();
    return c && !c->enabled();
}

void Rebuild(GameObject& go, const Route& route) {
    if (!go.activeSelf() || go.IsDestroyRequested() || !route.Enters(go)) return;
    if (route.along && HiddenCanvas(go)) return;
    if (go.rectTransform()) {
        go.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& f) {
            if (f.enabled()) f.SetLayout();
        });
        go.ForEachComponent<LayoutGroup>([](LayoutGroup& g) {
            if (g.enabled()) g.SetLayout();
        });
    }
    // A layout pass never reparents; index the list so it needs no copy.
    for (size_t i = 0; i < go.children_.size(); ++i) Rebuild(go.children_[i]->gameObject(), route);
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
    Rebuild(root.gameObject(), Route{});
}

void LayoutRebuilder::RebuildAll() {
    if (!Engine::HasCurrent() || Enlisted().empty()) return;
    Enlisted().Refresh();
    const Route route{&Enlisted()};
    for (Scene* s : Engine::Current().scenes().LoadedScenes()) {
        auto roots = s->roots_;
        for (Transform* r : roots) Rebuild(r->gameObject(), route);
    }
}

void LayoutRebuilder::Enlist(Component& c) { Enlisted().Add(c); }

void LayoutRebuilder::Delist(Component& c) { Enlisted().Remove(c); }

}  // namespace engine::ui
