#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/AncestorRoute.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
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
struct Enlistment;

// Everything the pass reads, as of the last look: the screen, and for every object it can reach
// (the members' objects and all above them, and what the groups arrange, down through nested
// groups) the activation, the rect's fields and the components that size or switch a layout.
// Game code writes rect fields and component settings directly, so no setter can tell when a
// layout is due; comparing what the pass would read can. Kept as raw bits, so a NaN equals itself.
class LayoutInputs {
public:
    // Compares the inputs with the kept ones and keeps the current: true when any differs.
    bool Update(const Enlistment& e);

private:
    void Bits(uint32_t v) {
        if (at_ == words_.size()) {
            words_.push_back(v);
            changed_ = true;
        } else if (words_[at_] != v) {
            words_[at_] = v;
            changed_ = true;
        }
        ++at_;
    }
    void Num(float f) { Bits(std::bit_cast<uint32_t>(f)); }
    void Num(Vec2 v) {
        Num(v.x);
        Num(v.y);
    }
    void Str(const std::string& s) {
        if (textAt_ == texts_.size()) {
            texts_.push_back(s);
            changed_ = true;
        } else if (texts_[textAt_] != s) {
            texts_[textAt_] = s;
            changed_ = true;
        }
        ++textAt_;
    }
    // One object's own part; true when it holds a layout group (whose children it sizes from).
    bool Object(const GameObject& go);
    // An object above a member being laid out: all it gives is its rect (the member's size and
    // place derive from it) and, at a root canvas, the screen's scale.
    void Above(const GameObject& go);
    void RectOf(const RectTransform* rt);
    void CanvasOf(const GameObject& go);
    // The children a group arranges, all of them (a switched-off one may come back).
    void Arranged(const GameObject& go);

    std::vector<uint32_t> words_;
    std::vector<std::string> texts_;
    size_t at_ = 0, textAt_ = 0;
    bool changed_ = false;
};

struct Enlistment {
    AncestorRoute route;
    std::vector<Entry> order;
    std::vector<Ref<Canvas>> canvases;
    LayoutInputs inputs;
    // The last pass changed nothing it reads: run again on the same inputs, it would do nothing.
    bool settled = false;
    // Which members the pass lays out now, as of these switch and hierarchy counts.
    std::vector<char> due;
    uint64_t dueSwitches = 0, dueHierarchy = 0;
    bool dueKnown = false;
};

enum Tag : uint32_t { kEnd = 1, kGroup, kFitter, kElement, kText, kImage };

void LayoutInputs::RectOf(const RectTransform* rt) {
    Bits(rt != nullptr);
    if (!rt) return;
    Num(rt->anchorMin);
    Num(rt->anchorMax);
    Num(rt->anchoredPosition);
    Num(rt->sizeDelta);
    Num(rt->pivot);
}

void LayoutInputs::CanvasOf(const GameObject& go) {
    // The first canvas decides whether this rect is a root canvas's, which covers the screen.
    const Canvas* cv = go.GetComponent<Canvas>();
    Bits(cv != nullptr);
    if (!cv) return;
    Bits(cv->enabled());
    const bool root = cv->isRootCanvas();
    Bits(root);
    if (root) Num(cv->scaleFactor());
}

void LayoutInputs::Above(const GameObject& go) {
    RectOf(go.rectTransform());
    CanvasOf(go);
}

bool LayoutInputs::Object(const GameObject& go) {
    Bits(go.activeSelf());
    Bits(go.IsDestroyRequested());
    RectOf(go.rectTransform());
    CanvasOf(go);
    bool group = false;
    go.ForEachComponent<Component>([&](Component& c) {
        if (auto* t = detail::ComponentCast<Text>(&c)) {
            Bits(kText);
            Bits(t->enabled());
            Str(t->text);
            Bits(static_cast<uint32_t>(t->fontSize));
            Bits(t->richText);
        } else if (auto* i = detail::ComponentCast<Image>(&c)) {
            Bits(kImage);
            Bits(i->enabled());
            Bits(static_cast<uint32_t>(i->type));
            Num(i->sprite.size);
        } else if (auto* le = detail::ComponentCast<LayoutElement>(&c)) {
            Bits(kElement);
            Bits(le->enabled());
            Bits(le->ignoreLayout);
            Num(le->minWidth);
            Num(le->minHeight);
            Num(le->preferredWidth);
            Num(le->preferredHeight);
            Num(le->flexibleWidth);
            Num(le->flexibleHeight);
        } else if (auto* g = detail::ComponentCast<LayoutGroup>(&c)) {
            group = true;
            Bits(kGroup);
            Bits(g->enabled());
            Num(g->padding.left);
            Num(g->padding.right);
            Num(g->padding.top);
            Num(g->padding.bottom);
            Bits(static_cast<uint32_t>(g->childAlignment));
            if (auto* hv = detail::ComponentCast<HorizontalOrVerticalLayoutGroup>(g)) {
                Bits(hv->vertical());
                Num(hv->spacing);
                Bits(hv->childControlWidth | hv->childControlHeight << 1 |
                     hv->childForceExpandWidth << 2 | hv->childForceExpandHeight << 3);
            } else if (auto* grid = detail::ComponentCast<GridLayoutGroup>(g)) {
                Num(grid->cellSize);
                Num(grid->spacing);
                Bits(static_cast<uint32_t>(grid->startCorner));
                Bits(static_cast<uint32_t>(grid->startAxis));
                Bits(static_cast<uint32_t>(grid->constraint));
                Bits(static_cast<uint32_t>(grid->constraintCount));
            }
        } else if (auto* f = detail::ComponentCast<ContentSizeFitter>(&c)) {
            Bits(kFitter);
            Bits(f->enabled());
            Bits(static_cast<uint32_t>(f->horizontalFit));
            Bits(static_cast<uint32_t>(f->verticalFit));
        }
    });
    Bits(kEnd);
    return group;
}

void LayoutInputs::Arranged(const GameObject& go) {
    Bits(static_cast<uint32_t>(go.children().size()));
    for (const Transform* child : go.children())
        if (Object(child->gameObject())) Arranged(child->gameObject());
}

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
    for (size_t i = 0; i < go.children().size(); ++i) RebuildBranch(go.children()[i]->gameObject());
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
    for (size_t i = 0; i < go.children().size(); ++i)
        Order(go.children()[i]->gameObject(), e, members, above);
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

bool LayoutInputs::Update(const Enlistment& e) {
    at_ = textAt_ = 0;
    changed_ = false;
    Bits(static_cast<uint32_t>(Screen::Width()));
    Bits(static_cast<uint32_t>(Screen::Height()));
    // Only the members the pass lays out now: the others read nothing and write nothing.
    for (size_t i = 0; i < e.order.size(); ++i) {
        if (!e.due[i]) continue;
        const Entry& entry = e.order[i];
        const GameObject& go = entry.member->gameObject();
        Object(go);
        for (const GameObject* up = go.parentObject(); up; up = up->parentObject()) Above(*up);
        if (!entry.fitter) Arranged(go);
    }
    if (at_ != words_.size() || textAt_ != texts_.size()) changed_ = true;
    words_.resize(at_);
    texts_.resize(textAt_);
    return changed_;
}

// Brings the due marks up to date; true when any changed. Whether a member is due changes only
// by a switch (activation, enabling, destroying) or a move in the hierarchy.
bool UpdateDue(Enlistment& e) {
    if (e.dueKnown && e.dueSwitches == GameObject::switchCount() &&
        e.dueHierarchy == Transform::hierarchyVersion() && e.due.size() == e.order.size())
        return false;
    e.dueKnown = true;
    e.dueSwitches = GameObject::switchCount();
    e.dueHierarchy = Transform::hierarchyVersion();
    bool changed = e.due.size() != e.order.size();
    e.due.resize(e.order.size());
    for (size_t i = 0; i < e.order.size(); ++i) {
        const char due = Due(e, e.order[i]);
        changed = changed || due != e.due[i];
        e.due[i] = due;
    }
    return changed;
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
            for (Transform* r : s->roots()) Order(r->gameObject(), e, members, above);
        e.settled = false;
        e.dueKnown = false;
    }
    // The pass is a function of its inputs: on the inputs of a pass that changed none of them,
    // it would change nothing again.
    if (UpdateDue(e)) e.settled = false;
    if (!e.inputs.Update(e) && e.settled) return;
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
    e.settled = !e.inputs.Update(e);
}

void LayoutRebuilder::Enlist(Component& c) { Enlisted().route.Add(c); }

void LayoutRebuilder::Delist(Component& c) { Enlisted().route.Remove(c); }

}  // namespace engine::ui
