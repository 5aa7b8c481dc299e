#pragma once
// A picture standing in the world (a board object's image): a sprite by resource path, a tint,
// and where it sorts among other world pictures (its sorting layer by name, then its order
// within the layer, higher drawn later). The renderer does not draw world sprites yet: the
// component holds what a scene sets and tests read it.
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
    // The drawn size in world units (a sliced picture); zero draws the sprite at its own size.
    Vec2 size{};
};

}  // namespace engine
