#pragma once
// Registers one tile template per tile type at its resource path "Packs/<PackID>/<ID>": a box
// with a collider, the measuring helper and its face picture "Sprites/Tiles/<ID>".
#include <string>

#include "engine/core/Math.h"

class ConfigObjects;

class TilePackTemplates {
public:
    static constexpr const char* kFaceFolder = "Sprites/Tiles/";
    // The model box: the tile scales its object by (33, 17.6, 33), which makes a tile of
    // 1 x 0.35 x 1 on the board (a layer step of the layered boards high).
    static constexpr engine::Vec3 kModelSize{1.0f / 33, 0.35f / 17.6f, 1.0f / 33};
    // Returns the number of templates registered.
    static int RegisterAll(const ConfigObjects& table);
};
