#include "sdk/highlight/HighlightEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace sdk {

bool HighlightEffect::IsOutlineVisible() const {
    return isActiveAndEnabled() && highlighted && outline > 0 && outlineWidth > 0;
}

void HighlightEffect::Refresh() {
    const bool visible = IsOutlineVisible();
    for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        r->outline = visible;
        r->outlineColor = outlineColor;
        r->outlineWidth = std::max(0.0f, outlineWidth) * kRendererUnitsPerWidth;
    }
}

}  // namespace sdk
