#pragma once
// A fingerprint of everything the Renderer reads to draw a frame: the screen size, the main
// camera, every enabled MeshRenderer, SpriteRenderer and UI graphic with its canvas, all in
// hierarchy order (each transform by its own values, which place it under its parent). Two frames with the same fingerprint draw the same picture, so the window
// draws a frame only when this changes. It reads more than the renderer strictly draws (a
// graphic outside any canvas, a box on a culled layer): extra changes only cost a redraw.
// Whatever the Renderer starts to read must be added here.
#include <cstdint>

namespace engine {

class Renderer;

uint64_t DrawnStateFingerprint(const Renderer& renderer);

class Camera;

// The parts of it a camera's 3D layer comes from: the screen size, the light and the camera (the
// same value projects and lights a box the same way), and one box where it stands with what it
// is drawn with.
uint64_t DrawnViewFingerprint(const Renderer& renderer, const Camera& camera);
class MeshRenderer;
uint64_t DrawnBoxFingerprint(const MeshRenderer& box);

// One UI graphic where it stands with what it is drawn with.
namespace ui {
class Graphic;
}
uint64_t DrawnGraphicFingerprint(const ui::Graphic& graphic);

}  // namespace engine
