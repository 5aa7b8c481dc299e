#include "game/core/effects/AutoScaleBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

void AutoScaleBackground::Start() { UpdateBGSize(); }

void AutoScaleBackground::UpdateBGSize() {
    auto* own = gameObject().rectTransform();
    auto* cover = canvas ? canvas->gameObject().rectTransform() : nullptr;
    if (!own || !cover) {
        engine::Log::Warning("AutoScaleBackground - no canvas or no rect to scale");
        return;
    }
    engine::Rect area = cover->rect();
    engine::Rect mine = own->rect();
    float W = area.width, H = area.height, w = mine.width, h = mine.height;
    float factor = 1;
    if (w > 0 && w < W)
        factor = W / w + 0.02f;
    else if (h > 0 && h < H)
        factor = H / h + 0.02f;
    if (factor != 1) {
        // sizeDelta is the size itself for collapsed anchors, the extra size for stretched ones.
        engine::Vec2 d = own->sizeDelta;
        own->SetSizeDelta({d.x + w * factor - w, d.y + h * factor - h});
    }
    engine::Log::Info("AutoScaleBackground - canvas ", W, " x ", H, ", background ", w, " x ", h,
                      " -> ", w * factor, " x ", h * factor);
}
