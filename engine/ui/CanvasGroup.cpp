#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"

namespace engine::ui {
namespace {
struct Watch {
    std::vector<CanvasGroup*> enabled;
    bool changed = true;
};
Watch& Watched() { return PerEngine<Watch>(); }

// Walks the enabled groups from go upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& go, F&& f) {
    for (const GameObject* g = &go; g; g = g->parentObject()) {
        bool stop = false;
        // Asked for every selectable each frame: no list built per ancestor.
        g->ForEachComponent<CanvasGroup>([&](const CanvasGroup& cg) {
            if (!cg.enabled()) return;
            f(cg);
            if (cg.ignoreParentGroups) stop = true;
        });
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::OnEnable() {
    Watch& w = Watched();
    w.enabled.push_back(this);
    w.changed = true;
    seenInteractable_ = interactable;
    seenIgnoreParents_ = ignoreParentGroups;
}

void CanvasGroup::OnDisable() {
    Watch& w = Watched();
    std::erase(w.enabled, this);
    w.changed = true;
}

void CanvasGroup::MarkInteractionChanged() { Watched().changed = true; }

bool CanvasGroup::TakeInteractionChange() {
    Watch& w = Watched();
    bool changed = std::exchange(w.changed, false);
    // The fields are plain: compare each enabled group with what was seen last.
    for (CanvasGroup* g : w.enabled) {
        if (g->interactable == g->seenInteractable_ &&
            g->ignoreParentGroups == g->seenIgnoreParents_)
            continue;
        g->seenInteractable_ = g->interactable;
        g->seenIgnoreParents_ = g->ignoreParentGroups;
        changed = true;
    }
    return changed;
}

}  // namespace engine::ui
