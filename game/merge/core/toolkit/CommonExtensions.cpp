#include "game/merge/core/toolkit/CommonExtensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Canvas.h"

namespace MergeGame {

namespace {
uint8_t ToByte(float channel) {
    // Halves to even, as the engine's rounding of colours does.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::shared_ptr<engine::Image> CommonExtensions::ResizeTexture(const engine::Image& source,
                                                               int width, int height) {
    auto result = engine::Image::Create(width, height);
    if (!result) return nullptr;
    std::vector<engine::Color32> buffer(static_cast<size_t>(width) * static_cast<size_t>(height));
    const float ratioX = static_cast<float>(source.width()) / static_cast<float>(width);
    const float ratioY = static_cast<float>(source.height()) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(std::floor(ratioX * static_cast<float>(x)));
            const int sy = static_cast<int>(std::floor(ratioY * static_cast<float>(y)));
            const engine::Color c = source.GetPixel(sx, sy);
            buffer[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {
                ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        }
    }
    result->SetPixels32(buffer);
    return result;
}

std::shared_ptr<engine::Image> CommonExtensions::ResizeTextureByRenderTexture(
    const engine::Image& source, int width, int height) {
    return engine::OffscreenTarget::DrawScaled(source, width, height);
}

engine::Vec3 CommonExtensions::FromWorldToCanvasPosition(const engine::ui::Canvas& canvas,
                                                         engine::Vec3 worldPosition,
                                                         const engine::Camera* worldSpaceCamera) {
    const engine::Camera* camera = worldSpaceCamera;
    if (!camera) camera = canvas.worldCamera.get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return worldPosition;
    const engine::Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    const engine::Camera* canvasCamera = canvas.worldCamera.get();
    if (canvas.renderMode == engine::ui::RenderMode::ScreenSpaceOverlay || !canvasCamera)
        return screen;
    const engine::Vec3 onPlane = canvasCamera->ScreenToWorldPoint(screen);
    return {onPlane.x, onPlane.y, canvas.planeDistance};
}

}  // namespace MergeGame
