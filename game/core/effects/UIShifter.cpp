#include "game/core/effects/UIShifter.h"

#include "engine/platform/Screen.h"

void UIShifter::Start() {
    bool inset = engine::Screen::SafeArea().height != static_cast<float>(engine::Screen::Height());
    float shift = inset ? 100.0f : 20.0f;
    for (auto& rt : uiNeedShift) {
        if (!rt) continue;
        engine::Vec2 p = rt->anchoredPosition;
        rt->SetAnchoredPosition({p.x, p.y - shift});
    }
}
