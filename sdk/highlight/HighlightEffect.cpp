#include "sdk/highlight/HighlightEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace sdk {

bool HighlightEffect::IsOutlineVisible() const {
    return isActiveAndEnabled() && highlighted && outline > 0 && outlineWidth > 0;
}

void HighlightEffect::Refresh() {
    const bool visible = IsOutlineVisible();
    const float band = std::max(0.0f, outlineWidth) * kWorldUnitsPerWidth;
    for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        r->outline = visible;
        r->outlineColor = outlineColor;
        // The band is a width in the world; a renderer adds it in its own units, which a
        // scaled-up model (a tile's look is a few hundredths of a unit, scaled by 40) would
        // otherwise blow up into a box over half the board.
        const engine::Vec3 s = r->transform().lossyScale();
        const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        r->outlineWidth = scale > 0 ? band / scale : 0;
    }
}

}  // namespace sdk
