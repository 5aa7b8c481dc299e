#pragma once
// The cameras the renderer walks each frame, kept between frames instead of searched for.
#include <vector>

namespace engine {

class Camera;

// Every camera on an active object, in scene and hierarchy order, as FindObjectsOfType<Camera>
// finds them; searched for again only after a camera was enabled, disabled or destroyed or a
// transform changed parent or sibling order. A camera disabled meanwhile, or asked to be
// destroyed, may still be listed: callers check each one's state.
const std::vector<Camera*>& SceneCameras();

}  // namespace engine
