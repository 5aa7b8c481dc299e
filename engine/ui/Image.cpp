#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

void Image::SetFillAmount(float v) { fillAmount_ = Clamp01(v); }

bool Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || sprite.size.x <= 0 || sprite.size.y <= 0) return false;
    rt->anchorMax = rt->anchorMin;
    rt->SetSizeDelta(sprite.size);
    return true;
}

std::vector<SlicePatch> SlicedPatches(Vec2 size, Vec2 spriteSize, const SpriteBorder& b,
                                      float multiplier) {
    const bool bordered = b.left > 0 || b.bottom > 0 || b.right > 0 || b.top > 0;
    if (!bordered || spriteSize.x <= 0 || spriteSize.y <= 0 || size.x <= 0 || size.y <= 0)
        return {SlicePatch{{0, 0, 1, 1}, {0, 0, 1, 1}}};
    const float scale = multiplier > 0 ? 1 / multiplier : 1;
    // One axis: the rect's cuts and the sprite's, as fractions.
    auto cuts = [scale](float low, float high, float rect, float pixels, float at[4], float uv[4]) {
        float l = low * scale, h = high * scale;
        if (l + h > rect) {
            const float shrink = rect / (l + h);
            l *= shrink;
            h *= shrink;
        }
        at[0] = 0, at[1] = l / rect, at[2] = 1 - h / rect, at[3] = 1;
        uv[0] = 0, uv[1] = low / pixels, uv[2] = 1 - high / pixels, uv[3] = 1;
    };
    float ax[4], ux[4], ay[4], uy[4];
    cuts(b.left, b.right, size.x, spriteSize.x, ax, ux);
    cuts(b.bottom, b.top, size.y, spriteSize.y, ay, uy);
    std::vector<SlicePatch> out;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (ax[i + 1] <= ax[i] || ay[j + 1] <= ay[j]) continue;
            out.push_back({{ax[i], ay[j], ax[i + 1] - ax[i], ay[j + 1] - ay[j]},
                           {ux[i], uy[j], ux[i + 1] - ux[i], uy[j + 1] - uy[j]}});
        }
    return out;
}

void Image::UseOwnMaterial() {
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
}

}  // namespace engine::ui
