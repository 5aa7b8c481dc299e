#pragma once
// A canvas: the root of a UI tree, or a sub-canvas inside one. Switching the component off hides
// everything under it and stops it taking input. A root canvas covers the screen: its rect is
// the screen size divided by scaleFactor() and its world units are screen pixels, whatever its
// own transform says. Screen-space-camera canvases are laid out and hit-tested the same way
// (flat UI fills the screen in both modes).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;  // screen-space-camera only
    // Screen-space-camera only: how far in front of the camera the canvas lies. A canvas beyond
    // everything its camera draws shows behind the 3D layer (where no face covers it); any
    // nearer one draws over it.
    float planeDistance = 100;
    // A sub-canvas sorts on its own only with overrideSorting; a root canvas always does.
    bool overrideSorting = false;
    int sortingOrder = 0;

    // No canvas above it.
    bool isRootCanvas() const;
    // The root canvas of this tree (itself for a root).
    Canvas* rootCanvas() const;
    // The root's CanvasScaler factor (1 without a scaler).
    float scaleFactor() const;
    // The sortingOrder in effect: its own when it sorts on its own, else its parent canvas's.
    int effectiveSortingOrder() const;

    // Brings every layout not under a switched-off canvas up to date now (layout otherwise runs
    // before input and before draw).
    static void ForceUpdateCanvases();

    void OnEnable() override;
};

}  // namespace engine::ui
