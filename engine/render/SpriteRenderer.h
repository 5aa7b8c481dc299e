#pragma once
// A picture standing in the world (a board object's image): a sprite by resource path, a tint,
// and where it sorts among other world pictures (its sorting layer by name, then its order
// within the layer, higher drawn later). The renderer draws the main camera's world pictures
// over its 3D layer and under its canvases: centred on the object, in the object's plane
// (x right, y up, scaled and turned with it), layer "Default" first and every other layer
// after it in name order, then by order, then in hierarchy order.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    static constexpr const char* kDefaultLayer = "Default";

    Sprite sprite;
    Color color = Color::White();
    std::string sortingLayerName = kDefaultLayer;
    int sortingOrder = 0;
    // The drawn size in world units (a sliced picture); zero draws the sprite at its own size,
    // kPixelsPerUnit of its pixels to a unit.
    Vec2 size{};

    static constexpr float kPixelsPerUnit = 100;

    // How many are enabled on active objects: the renderer looks for none while this is 0, so
    // a scene without world pictures costs it no walk.
    static int EnabledCount();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
