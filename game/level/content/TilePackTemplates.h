#pragma once
// Registers one tile template per tile type at its resource path "Packs/<PackID>/<ID>": a box
// with a collider, the measuring helper and its face picture "Sprites/Tiles/<ID>".
#include <string>

class ConfigObjects;

class TilePackTemplates {
public:
    static constexpr const char* kFaceFolder = "Sprites/Tiles/";
    // Returns the number of templates registered.
    static int RegisterAll(const ConfigObjects& table);
};
