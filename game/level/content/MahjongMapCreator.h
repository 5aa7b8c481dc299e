#pragma once
// Turns a board description ("type", "layer", "row", "column") into the cells of a layered
// board, bottom layer first. Unknown or missing shapes give the default ridge; shapes are
// brought to a multiple of 3 cells where their optional middle cells allow it.
#include <string>
#include <vector>

#include "game/level/content/MahjongMapSpawnObjectManager.h"

class MahjongMapCreator {
public:
    using Cell = MahjongMapSpawnObjectManager::MahjongTileLogic;
    using Cells = std::vector<Cell>;
    using MetaData = SpawnObjectManager::MapMetaData;

    static const float _1D3;
    static const float _2D3;

    static Cells GetMaps(const MetaData& metaData);
    // {"type": "pyramid2", "layer": 6, "row": 7}: 147 cells.
    static Cells DefaultMaps();
    static Cells GetPyramidMaps1(const MetaData& metaData);
    static Cells GetPyramidMaps2(const MetaData& metaData);
    static Cells GetRectangleMap(const MetaData& metaData);

    static Cells GetStarMap(const MetaData& metaData);
    static Cells GetHeartMap(const MetaData& metaData);
    static Cells GetHouse(const MetaData& metaData);
    static Cells GetFlower(const MetaData& metaData);
    static Cells GetGiftMap(const MetaData& metaData);
    static Cells GetChristmasTreeMap(const MetaData& metaData);
    static Cells GetChristmasSnowFlakeMap(const MetaData& metaData);
    static Cells GetChristmasBellMap(const MetaData& metaData);
    static Cells GetChristmasStockingMap(const MetaData& metaData);
    static Cells GetChristmasCandyCaneMap(const MetaData& metaData);
    static Cells GetChristmasReindeerMap(const MetaData& metaData);
    static Cells GetCupidBow(const MetaData& metaData);
    static Cells GetRing(const MetaData& metaData);
    static Cells GetValentineHeartKey(const MetaData& metaData);

    // A rough tile count without building the shape: 20 for the generated shapes and for a
    // missing type or layer, else layer x 20 rounded down to a multiple of 3.
    static int GetObjectCountOnMap(const MetaData& metaData);
};
