#pragma once
// Registers one tile template per tile type at its resource path "Packs/<PackID>/<ID>": a box
// with a collider, the measuring helper, its face picture "Sprites/Tiles/<ID>" and the look that
// draws it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/level/content/SpecialPack.h"

class ConfigObjects;

class TilePackTemplates {
public:
    static constexpr const char* kFaceFolder = "Sprites/Tiles/";
    // The seasonal skins' faces, by tile id ("Cube.007_Xmas").
    static constexpr const char* kSeasonFaceFolder = "Sprites/SeasonTiles/";
    // The special-week themes' faces, by tile id ("xmas_07").
    static constexpr const char* kSpecialWeekFaceFolder = "Sprites/SpecialWeekTiles/";
    // The model box: the tile scales its object by (33, 17.6, 33), which makes a tile of
    // 1 x 0.35 x 1 on the board (a layer step of the layered boards high).
    static constexpr engine::Vec3 kModelSize{1.0f / 33, 0.35f / 17.6f, 1.0f / 33};
    // The child that draws the tile: a box of the model's size in the tile's colour with the
    // face picture on top, turned half round as tiles lie at rest (0, 180, 0) so the picture
    // shows upright.
    static constexpr const char* kLookName = "TileLook";
    // A tile's resting angles on the board and in the holder (its OriginRotate).
    static constexpr engine::Vec3 kRestingAngles{0, 180, 0};
    static constexpr engine::Color kTileColor{0.97f, 0.93f, 0.84f, 1};
    // Every tile type of the table, and every seasonal tile whose face is there; returns the
    // number of templates registered.
    static int RegisterAll(const ConfigObjects& table);
    static void Register(const std::string& pack, const std::string& id, const std::string& face);
    // The template of one tile type (what Register files under its path).
    static engine::Prefab Template(const std::string& id, const std::string& face);
    // One pack per theme, named by it, of the theme's faces "<theme>_00", "<theme>_01", ... up
    // to the first one missing; a theme without faces gets no pack.
    static SpecialPack SpecialWeekPacks(const std::vector<std::string>& themes);
};
