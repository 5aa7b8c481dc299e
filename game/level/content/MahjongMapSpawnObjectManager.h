#pragma once
// The spawner of boards laid out on a layered shape: the description becomes cells, the shape
// is shrunk (never enlarged) to fit between the level runner's walls and centred, tile i lands
// on cell i, and the tiles grow into view layer by layer from the bottom, each layer with one
// brick sound, before physics lets them rest on each other.
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "game/level/content/SpawnObjectManager.h"

class MahjongMapSpawnObjectManager : public SpawnObjectManager {
public:
    // One cell of a shape: X columns (right), Y layer (0 at the bottom), Z rows (up the board).
    struct MahjongTileLogic {
        float X = 0;
        int Y = 0;
        float Z = 0;
        float Rotate = 0;
        bool IsRightFace = true;
        MahjongTileLogic() = default;
        MahjongTileLogic(float x, int y, float z, float rotate, bool isRightFace)
            : X(x), Y(y), Z(z), Rotate(rotate), IsRightFace(isRightFace) {}
    };
    // One placed cell in world space.
    struct MahjongTileDetail {
        engine::Vec3 Position{};
        float Rotate = 0;
        bool IsRightFace = true;
        MahjongTileDetail() = default;
        MahjongTileDetail(engine::Vec3 position, float rotate, bool isRightFace)
            : Position(position), Rotate(rotate), IsRightFace(isRightFace) {}
    };

    static constexpr const char* kBrickSound = "CrashBrick_BW.16999";

    // Scene settings: cell spacing (x columns, y layers, z rows), floor height, centre x.
    engine::Vec3 _tileDistant{1.0878712f, 0.352064f, 1.2891985f};
    float _groundHeight = 0.05f;
    engine::Vec3 _boardCenter{0, 0.1512869f, 1.3f};
    // Usable width and depth, measured from the walls.
    engine::Vec2 _boardSize{7.5f, 10.7f};
    bool _didCheckBoardSize = false;
    // The cells of the board being spawned; none between spawns.
    std::shared_ptr<std::vector<MahjongTileLogic>> map;
    float tempRatio = 1;
    engine::DateTime _playSoundLastTime = engine::DateTime::Today();

    // Builds the cells and answers their count / 3.
    int InitMapWithMetaData(const MapMetaData& metaData) override;
    engine::Routine PrepareForSpawn() override;
    // Needs the cells of the preceding InitMapWithMetaData; forgets them.
    engine::Routine ISpawnObjects(TileList tiles) override;

    // Measures the walls once for the life of the spawner.
    void CheckBoardSizeIfNeeded();
    // Fits the cells to the board (sets tempRatio and the centre's height) and places them.
    std::vector<MahjongTileDetail> GetRealPositionMaps(const std::vector<MahjongTileLogic>& tiles);
    // Tiles that appear at the same moment make one sound.
    void PlayBrickSound();
};
