#pragma once
// The picture printed on a tile template's top face.
#include <string>

#include "engine/core/Component.h"

class TileFace : public engine::Behaviour {
public:
    // Sprite path under the assets folder ("Sprites/Tiles/Rose004").
    std::string facePath;
};
