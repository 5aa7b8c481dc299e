#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {
namespace {
Canvas* ParentCanvas(const Canvas& c) {
    GameObject* p = c.gameObject().parentObject();
    return p ? p->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return c;
}

float Canvas::scaleFactor() const {
    auto* scaler = rootCanvas()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    float s = scaler->ComputeScaleFactor();
    return s > 0 ? s : 1;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return ParentCanvas(*this)->effectiveSortingOrder();
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildAll(); }

void Canvas::OnEnable() { EventSystem::EnsureInstalled(); }

}  // namespace engine::ui
