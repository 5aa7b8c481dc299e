/*
 * Builds the basket grid and keeps two tables of the same shape, both indexed column first: the
 * flower ids and the basket objects. Init has the scale handler work out the layout, copies it,
 * creates the baskets in one pass and starts two routines, one bringing the baskets in and one
 * ticking for the idle shake. The build counter ties the bring-in to its own grid, so a reset
 * makes it stop before its next basket. Lookups outside the grid give null, and writes there are
 * ignored.
 */
#include "game/minigames/flower_sort/GridManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/minigames/flower_sort/ConstHandler.h"
#include "game/minigames/flower_sort/GridScaleHandler.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/TileGridSlot.h"

namespace MiniGames::M02FS {

void GridManager::Init() {
    _gameConfig = ResourceLoadManager::I()->gameConfig;
    _isGridLoaded = false;
    // Must run before InitializeParameter, which reads the sizes and spacing worked out here.
    if (GridScaleHandler* handler = _gridScaleHandler.get()) handler->Init(_gameConfig);
    InitializeParameter();
    GenerateGrid();
}

void GridManager::InitializeParameter() {
    if (GridScaleHandler* handler = _gridScaleHandler.get()) {
        _gridSizeX = handler->GridSizeX();
        _gridSizeY = handler->GridSizeY();
        _gridScale = handler->GridScale();
        _spaceBtwCol = handler->SpaceBtwColumns();
        _spaceBtwRow = handler->SpaceBtwRows();
        _spawnPoint = handler->GridRect();
    }
    // Without a handler on the first build both sides are still 0, which gives a 3x3 grid.
    if (_gridSizeX < 1 && _gridSizeY < 1) _gridSizeX = _gridSizeY = 3;
    // One short side alone still builds a grid; a side of 0 builds none on it.
    _gridSizeX = std::max(_gridSizeX, 0);
    _gridSizeY = std::max(_gridSizeY, 0);
    // Both tables are sized afresh for each build, since the next level may have another grid
    // size. Their indices must stay in step.
    _gridData.assign(static_cast<size_t>(_gridSizeX),
                     std::vector<int>(static_cast<size_t>(_gridSizeY), 0));
    _gridObjList.assign(
        static_cast<size_t>(_gridSizeX),
        std::vector<engine::Ref<engine::GameObject>>(static_cast<size_t>(_gridSizeY)));
    _timeReShakeTagWhileWaiting = ConstHandler::TimeReShakeTagWhileWating;
}

void GridManager::GenerateGrid() {
    engine::Camera* camera = engine::Camera::main();
    // Without a camera the columns keep their plain spacing.
    const float aspect = camera ? camera->aspect() : ConstHandler::AspectDefault;
    // Extra column spacing for the screen's shape, one unit per 0.01 of aspect. A screen 0.05
    // wider than the default turns a spacing of 155 into 160; a narrower one pulls the columns
    // together.
    const float w = (aspect - ConstHandler::AspectDefault) * 100;
    // Cleared first, so that a level without the tutorial, or a grid too small to have a cell 1,1,
    // leaves no tutorial basket.
    _tutorBasketObj.reset();
    for (int y = 0; y < _gridSizeY; ++y) {
        for (int x = 0; x < _gridSizeX; ++x) {
            // Centres the columns on the spawn point: 4 columns give 1.5, and with a spacing of
            // 115 at the default aspect they stand at -172.5, -57.5, 57.5 and 172.5. Rows are not
            // centred; they start at 0 and go up.
            _midGridIndex = static_cast<float>(_gridSizeX - 1) / 2;
            engine::GameObject* basket =
                engine::GameObject::Instantiate(_tileTemplate, _spawnPoint.get());
            basket->transform().SetLocalRotation({});
            // Anchored at the grid's origin, so the anchored position is the local one.
            const engine::Vec2 at{
                (static_cast<float>(x) - _midGridIndex) * (w + static_cast<float>(_spaceBtwCol)),
                static_cast<float>(y) * _spaceBtwRow};
            // Sets the depth, and has to come before the anchored position: afterwards it would
            // put x and y back to 0.
            basket->transform().SetLocalPosition({0, 0, 1});
            if (engine::RectTransform* rt = basket->rectTransform()) rt->SetAnchoredPosition(at);
            // FloatInGridTile reads this scale back as the size to grow to.
            basket->transform().SetLocalScale({_gridScale, _gridScale, _gridScale});
            basket->SetName("Grid " + std::to_string(x) + "," + std::to_string(y));
            _gridObjList[static_cast<size_t>(x)][static_cast<size_t>(y)] = basket;
            const int id = ResourceLoadManager::I()->GetRandNumIndexGenerate();
            if (x == 1 && y == 1 && _gameConfig.isShowGameTutorial) _tutorBasketObj = basket;
            if (auto* slot = basket->GetComponent<TileGridSlot>()) slot->InitSlotData(x, y, id, 0);
        }
    }
    StartRoutine(FloatInGridTile());
    StartRoutine(CheckRandomShakeTag());
}

engine::Routine GridManager::FloatInGridTile() {
    // A reset during the bring-in ends it: the next grid has its own.
    const int build = ++_build;
    for (int y = _gridSizeY - 1; y >= 0; --y) {
        for (int x = 0; x < _gridSizeX; ++x) {
            // Tested before each basket. ResetDestroyAllBasket raises the counter, so a routine
            // from before the reset no longer matches.
            if (build != _build) co_return;
            if (engine::GameObject* basket = BasketAt(x, y)) {
                engine::Transform& t = basket->transform();
                // Read before it is zeroed, because it is the tween's target. The alpha goes up
                // only once the scale is 0, so the basket does not flash at full size.
                const engine::Vec3 s = t.localScale();
                t.SetLocalScale({0, 0, 0});
                if (auto* group = basket->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 1;
                // A weak hold: the basket may be destroyed during the half second of growing, and
                // the callback then finds null and leaves.
                engine::Ref<engine::GameObject> held(basket);
                engine::Tweens::ScaleTo(t, s, 0.5f).OnComplete([held] {
                    engine::GameObject* b = held.get();
                    auto* slot = b ? b->GetComponent<TileGridSlot>() : nullptr;
                    if (!slot) return;
                    slot->PlayTagScaleEffect(0.25f, 0.2f);
                    slot->PlayTagShakeEffect(1);
                });
            }
            co_await engine::Wait::Seconds(0.2);
        }
    }
    // Reached 0.2 s after the last basket starts, about 1.8 s in for a 3x3 grid, while that basket
    // is still growing.
    _isGridLoaded = true;
}

engine::Routine GridManager::CheckRandomShakeTag() {
    while (true) {
        if (_isReset) {
            _isReset = false;
            co_return;
        }
        // One call a second is what makes the countdown a count of seconds.
        co_await engine::Wait::Seconds(1);
        RandomShakeTagWhileWaitingInteract();
    }
}

// One tick of the idle countdown. The shake is tested before the count goes down, and the call
// that shakes also takes 1 off the refilled time: 10 becomes 9 at once, nine more ticks reach 0,
// and the tenth shakes again. A pause only holds the count.
void GridManager::RandomShakeTagWhileWaitingInteract() {
    const bool paused = PlayerDataManager::I()->IsPause();
    if (_timeReShakeTagWhileWaiting <= 0 && _gridSizeX > 0 && _gridSizeY > 0) {
        engine::Random& rng = engine::Random::Shared();
        const int x = rng.Range(0, _gridSizeX);
        const int y = rng.Range(0, _gridSizeY);
        // A cell without a slot shakes nothing, yet the countdown is still refilled, so the next
        // try comes a full round later.
        if (TileGridSlot* slot = SlotAt(x, y)) slot->PlayTagShakeEffect(3);
        _timeReShakeTagWhileWaiting = ConstHandler::TimeReShakeTagWhileWating;
    }
    if (_timeReShakeTagWhileWaiting > 0 && !paused) _timeReShakeTagWhileWaiting -= 1;
}

void GridManager::ResetRandomShakeTagTime() {
    _timeReShakeTagWhileWaiting = ConstHandler::TimeReShakeTagWhileWating;
    // The time was just refilled, so this call cannot shake; it only takes the first tick off,
    // unless the game is paused.
    RandomShakeTagWhileWaitingInteract();
}

void GridManager::SetGridData(int x, int y, int id) {
    // Negative indices are turned away before the cast to size_t, which would make -1 a huge
    // index.
    if (x < 0 || y < 0 || x >= static_cast<int>(_gridData.size())) return;
    auto& column = _gridData[static_cast<size_t>(x)];
    if (y >= static_cast<int>(column.size())) return;
    column[static_cast<size_t>(y)] = id;
}

// Null stands for a cell outside the grid as well as for one whose basket is gone, so callers need
// a single test.
engine::GameObject* GridManager::BasketAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(_gridObjList.size())) return nullptr;
    const auto& column = _gridObjList[static_cast<size_t>(x)];
    if (y >= static_cast<int>(column.size())) return nullptr;
    return column[static_cast<size_t>(y)].get();
}

TileGridSlot* GridManager::SlotAt(int x, int y) const {
    engine::GameObject* basket = BasketAt(x, y);
    return basket ? basket->GetComponent<TileGridSlot>() : nullptr;
}

void GridManager::ResetAll() {
    _isReset = true;
    ResetDestroyAllBasket();
    if (GridScaleHandler* handler = _gridScaleHandler.get()) handler->ResetAll();
}

// The tables keep their size here, with the ids back at 0; InitializeParameter replaces them at
// the next build.
void GridManager::ResetDestroyAllBasket() {
    for (auto& column : _gridData) std::fill(column.begin(), column.end(), 0);
    for (auto& column : _gridObjList)
        for (auto& basket : column)
            if (engine::GameObject* b = basket.get()) engine::GameObject::Destroy(b);
    ++_build;
}

}  // namespace MiniGames::M02FS
