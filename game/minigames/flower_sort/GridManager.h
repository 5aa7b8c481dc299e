#pragma once
// The flower-sort game's basket grid: built for the level's grid size and the screen's shape,
// each basket dealt an id and a demand, brought in one after the other top row first, an idle
// basket's tag shaken every 10 unpaused seconds, and everything destroyed at the reset.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"
#include "game/minigames/flower_sort/GridScaleHandler.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class TileGridSlot;

class GridManager : public Singleton<GridManager> {
public:
    void SetTileTemplate(engine::Prefab basket) { _tileTemplate = std::move(basket); }
    void SetGridScaleHandler(GridScaleHandler* handler) { _gridScaleHandler = handler; }

    void Init();
    void ResetAll();
    // An accepted drop: the next idle shake 10 unpaused ticks later.
    void ResetRandomShakeTagTime();

    // GridData()[x][y]: the flower id of column x, row y; 0 without a basket.
    const std::vector<std::vector<int>>& GridData() const { return _gridData; }
    void SetGridData(int x, int y, int id);
    // The basket of column x, row y, or null.
    engine::GameObject* BasketAt(int x, int y) const;
    TileGridSlot* SlotAt(int x, int y) const;
    engine::GameObject* TutorBasketObj() const { return _tutorBasketObj.get(); }
    // Every basket has been brought in.
    bool IsGridLoaded() const { return _isGridLoaded; }
    int GridSizeX() const { return _gridSizeX; }
    int GridSizeY() const { return _gridSizeY; }
    float MidGridIndex() const { return _midGridIndex; }
    float TimeReShakeTagWhileWaiting() const { return _timeReShakeTagWhileWaiting; }

private:
    void InitializeParameter();
    void GenerateGrid();
    engine::Routine FloatInGridTile();
    engine::Routine CheckRandomShakeTag();
    void RandomShakeTagWhileWaitingInteract();
    void ResetDestroyAllBasket();

    engine::Prefab _tileTemplate;
    engine::Ref<GridScaleHandler> _gridScaleHandler;
    GameConfigDataClamp _gameConfig;
    std::vector<std::vector<int>> _gridData;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> _gridObjList;
    int _gridSizeX = 0, _gridSizeY = 0;
    float _gridScale = 1;
    int _spaceBtwCol = 0;
    float _spaceBtwRow = 0;
    engine::Ref<engine::RectTransform> _spawnPoint;
    float _midGridIndex = 0;
    engine::Ref<engine::GameObject> _tutorBasketObj;
    bool _isGridLoaded = false;
    float _timeReShakeTagWhileWaiting = 0;
    bool _isReset = false;
    int _build = 0;  // counts builds and resets
};

}  // namespace MiniGames::M02FS
