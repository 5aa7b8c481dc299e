#pragma once
// Picture and placement helpers of the merge mode: two resizes (nearest-neighbour on the CPU for
// the small icons of bred flowers, and through an off-screen render target) and a world point
// placed on an interface canvas (tutorial pointers over board objects). Main thread only.
#include <memory>

#include "engine/core/Math.h"
#include "engine/resources/Image.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
}

namespace MergeGame {

class CommonExtensions {
public:
    // Nearest-neighbour: target pixel (x, y) takes source pixel (floor(sw / w * x),
    // floor(sh / h * y)), the ratios in 32-bit float. None for a size out of the image range.
    static std::shared_ptr<engine::Image> ResizeTexture(const engine::Image& source, int width,
                                                        int height);
    // The source drawn over a whole off-screen target of width x height, read back.
    static std::shared_ptr<engine::Image> ResizeTextureByRenderTexture(const engine::Image& source,
                                                                       int width, int height);
    // The world point seen through the camera (else the canvas's camera, else the main camera):
    // on an overlay canvas its screen point, otherwise the point on the canvas plane seen by the
    // canvas's camera, at the plane distance. Without any camera the point comes back as given.
    static engine::Vec3 FromWorldToCanvasPosition(const engine::ui::Canvas& canvas,
                                                  engine::Vec3 worldPosition,
                                                  const engine::Camera* worldSpaceCamera);
};

}  // namespace MergeGame
