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

void Image::UseOwnMaterial() {
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
}

}  // namespace engine::ui
