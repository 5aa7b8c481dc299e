#include "game/core/utils/ScreenScale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {
struct Ratio {
    float scale = 1;
};
}  // namespace

float& ScreenScale::_ratioScale = engine::PerEngine<Ratio>().scale;

void ScreenScale::Awake() {
    InitScale();
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vec3 p = cam->transform().position();
        p.y = _ratioScale * 0.55f;
        cam->transform().SetPosition(p);
    } else {
        engine::Log::Warning("ScreenScale - no main camera to lift");
    }
}

void ScreenScale::InitScale() {
    const int height = engine::Screen::Height();
    // A screen without height has no aspect; it is treated as wide enough.
    const float ratio =
        height > 0
            ? (static_cast<float>(engine::Screen::Width()) / static_cast<float>(height)) / 0.5625f
            : 1.0f;
    if (ratio < 1) {
        transform().SetLocalScale({ratio, ratio, ratio});
        _ratioScale = ratio;
    } else {
        transform().SetLocalScale({1, 1, 1});
        _ratioScale = 1;
    }
    engine::Log::Info("ScreenScale - _ratioScale: ", _ratioScale);
}

bool ScreenScale::IsTablet() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    if (std::max(w, h) < 800) return false;
    const float dpi = engine::Screen::Dpi();
    if (dpi <= 0) return false;  // unknown density: no size in inches to go by
    return std::sqrt((w / dpi) * (w / dpi) + (h / dpi) * (h / dpi)) >= 6.5f;
}
