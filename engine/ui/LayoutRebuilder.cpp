#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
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
            if (t.enabled()) value = std::max(value, axis == 0 ? t.preferredWidth() : t.preferredHeight());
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

void Rebuild(GameObject& go) {
    if (!go.activeSelf() || go.IsDestroyRequested()) return;
    if (go.rectTransform()) {
        go.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& f) {
            if (f.enabled()) f.SetLayout();
        });
        go.ForEachComponent<LayoutGroup>([](LayoutGroup& g) {
            if (g.enabled()) g.SetLayout();
        });
    }
    // A layout pass never reparents; index the list so it needs no copy.
    for (size_t i = 0; i < go.children_.size(); ++i) Rebuild(go.children_[i]->gameObject());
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
    Rebuild(root.gameObject());
}

void LayoutRebuilder::RebuildAll() {
    if (!Engine::HasCurrent()) return;
    for (Scene* s : Engine::Current().scenes().LoadedScenes()) {
        auto roots = s->roots_;
        for (Transform* r : roots) Rebuild(r->gameObject());
    }
}

}  // namespace engine::ui
