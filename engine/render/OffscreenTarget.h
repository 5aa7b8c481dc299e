#pragma once
// An off-screen render target drawn by SDL's software renderer: the picture a target of a given
// size shows after a source image is drawn over all of it (scaled with linear filtering, as a
// graphics device scales a full-target draw). Needs no window or video driver. Main thread only.
#include <memory>

#include "engine/resources/Image.h"

namespace engine {

class OffscreenTarget {
public:
    // The target of width x height after drawing `source` over it, read back as a new image;
    // none when a size is out of Image's range or SDL cannot make the target.
    static std::shared_ptr<Image> DrawScaled(const Image& source, int width, int height);
};

}  // namespace engine
