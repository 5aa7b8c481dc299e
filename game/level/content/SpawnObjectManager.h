#pragma once
// The base of the board spawners. The level runner's spawn routine calls a spawner three times:
// for the triple count its board description asks for, to get the scene ready before the tiles
// exist, and to put the new (still inactive) tiles onto the board.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class DragableObject;

class SpawnObjectManager : public engine::Behaviour {
public:
    // A board description: named values (a shape name, a layer count, ...).
    using MapMetaData = std::map<std::string, nlohmann::json>;
    using TileList = std::vector<engine::Ref<DragableObject>>;

    // The number of triples the description asks for; 0 for none.
    virtual int InitMapWithMetaData(const MapMetaData& metaData);
    // Run to its end before the tiles are created; the base waits one frame.
    virtual engine::Routine PrepareForSpawn();
    // Places the tiles, in order; the base waits one frame and places nothing.
    virtual engine::Routine ISpawnObjects(TileList tiles);
};
