#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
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

}  // namespace engine::ui
