/*
 * Dresses a conveyor item each time it is enabled and sends it across the belt. Enabling picks a
 * flower id, sets the flower and the next glass, then starts a linear tween that joins the boot's
 * pause list. When the tween ends the item hides itself, which is what frees it for
 * PoolingBehaviour to reuse. The last recorded id and the glass number are shared by the items of
 * an engine.
 */
#include "game/minigames/flower_sort/NextItemSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/FlowersResourceManager.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"

namespace MiniGames::M02FS {

namespace {
// Kept outside the item, so reusing or destroying one does not restart them. The glass number
// starts at 0 so that the first glass is 1.
struct Counters {
    int prevFlowerObjId = 0;
    int flowerGlassId = 0;
};
}  // namespace

int& NextItemSlot::PrevFlowerObjId() { return engine::PerEngine<Counters>().prevFlowerObjId; }
int& NextItemSlot::FlowerGlassId() { return engine::PerEngine<Counters>().flowerGlassId; }

void NextItemSlot::OnEnable() {
    ResourceLoadManager* resources = ResourceLoadManager::I();
    _gameConfig = resources->gameConfig;
    _deSpawnPos = resources->DeSpawnPos();
    _startSpawnPos = resources->StartSpawnPos();
    GameTutorialManager* tutorial = GameTutorialManager::I();
    const auto& record = PlayerDataManager::I()->PlayerLocalData();
    const bool firstTutorial =
        _gameConfig.isShowGameTutorial && record && !record->isDoneTutorialBefore;
    // Only an item that finds no tutorial slot set comes here; later ones take the normal draw.
    // Its id is fixed, so the last recorded id stays as it was.
    if (firstTutorial && !tutorial->TutorialSlot()) {
        // The tutorial's item: it moves it itself.
        tutorial->SetTutorialSlot(this);
        _flowerId = 1;
        if (_parts.flowerIdTMP) _parts.flowerIdTMP->text = "1";
        SetFlowerTypeToSlot(1);
        return;
    }
    _flowerId = GenerateNextFlowerIdProbability();
    if (_parts.flowerIdTMP) _parts.flowerIdTMP->text = std::to_string(_flowerId);
    SetFlowerTypeToSlot(_flowerId);

    engine::RectTransform* rt = gameObject().rectTransform();
    engine::RectTransform* end = _deSpawnPos.get();
    if (!rt || !end) return;
    const float endX = end->position().x;
    engine::Ref<NextItemSlot> held(this);
    engine::Tween& crossing = engine::Tweens::To(
                                  rt, [rt] { return rt->position().x; },
                                  [rt](float x) {
                                      engine::Vec3 p = rt->position();
                                      p.x = x;
                                      rt->SetPosition(p);
                                  },
                                  endX, _gameConfig.newItemSpeedDelay)
                                  .Ease(engine::Ease::Linear);
    _moveTween = crossing;
    // The handle leaves the pause list before the item is hidden, because a hidden item can be
    // spawned again and OnEnable then overwrites _moveTween.
    crossing.OnComplete([held] {
        if (NextItemSlot* slot = held.get()) {
            GameBootManager::I()->RemoveTweenFromPauseList(slot->_moveTween);
            slot->DeSpawnObject();
        }
    });
    GameBootManager* boot = GameBootManager::I();
    boot->AddTweenToPauseList(_moveTween);
    if (_gameConfig.isShowGameTutorial && record && !record->isDoneTutorialBefore)
        boot->BoostTweenSpeedAtBegin(_moveTween);
    // A pause acts on the tweens listed at that moment, so one added during a pause has to be
    // paused here.
    if (PlayerDataManager::I()->IsPause()) _moveTween.Pause();
}

void NextItemSlot::DeSpawnObject() { gameObject().SetActive(false); }

int NextItemSlot::GenerateNextFlowerIdProbability() {
    const int r = ResourceLoadManager::I()->GetRandNumIndexGenerate();
    const int p = engine::Random::Shared().Range(0, 100);
    // One draw in ten, p from 90 to 99, skips the repeat check but is still recorded.
    if (p >= 90) {
        PrevFlowerObjId() = r;
        return r;
    }
    return CheckDuplicateNextFlowerIndex(r);
}

// Above q = 55 the id goes back unrecorded; otherwise a repeat is swapped for a random cell's id
// and the result recorded. With 5 recorded and 5 drawn, q = 30 and a cell holding 7 give and
// record 7, while q = 80 gives 5.
int NextItemSlot::CheckDuplicateNextFlowerIndex(int id) {
    GridManager* grid = GridManager::I();
    engine::Random& rng = engine::Random::Shared();
    // The minimum of 1 keeps the range from being empty when the grid size is 0; the bounds check
    // below then leaves the id unchanged.
    const int x = rng.Range(0, std::max(grid->GridSizeX(), 1));
    const int y = rng.Range(0, std::max(grid->GridSizeY(), 1));
    const int q = rng.Range(0, 100);
    if (q > 55) return id;
    if (id == PrevFlowerObjId()) {
        const auto& data = grid->GridData();
        if (x < static_cast<int>(data.size()) && y < static_cast<int>(data[x].size()))
            id = data[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    PrevFlowerObjId() = id;
    return id;
}

void NextItemSlot::SetFlowerTypeToSlot(int id) {
    FlowersResourceManager* flowers = FlowersResourceManager::I();
    if (engine::SkeletonAnimation* flower = _parts.flower) {
        flower->SetSkeletonData(flowers->GetAnimationFromList(id));
        flower->initialSkinName = FlowerSkinHandler(id);
        flower->Initialize();
        flower->AnimationState().SetAnimation(0, "IDLE", true);
    }
    if (_parts.flowerImage)
        _parts.flowerImage->sprite = {"FlowerSort/Flowers/Flower_" + std::to_string(id), {}};
    SetFlowerGlassToSlot();
}

std::string NextItemSlot::FlowerSkinHandler(int id) {
    switch (id) {
        case 2: return "Blue";
        case 8: return "Pink";
        case 11: return "Red";
        case 16: return "Yellow";
        default: return "";
    }
}

void NextItemSlot::SetFlowerGlassToSlot() {
    int& glass = FlowerGlassId();
    // Runs 1, 2, 3, 4, 1 and writes through to the shared counter. A front is four ids after its
    // back: 3 goes with 7.
    glass = glass < 4 ? glass + 1 : 1;
    FlowersResourceManager* flowers = FlowersResourceManager::I();
    if (_parts.imgGlassBackSprite)
        if (auto back = flowers->GetSpriteFromFlowerGlassAtlas(glass))
            _parts.imgGlassBackSprite->sprite = {back->path, {}};
    if (_parts.imgGlassFontSprite)
        if (auto front = flowers->GetSpriteFromFlowerGlassAtlas(glass + 4))
            _parts.imgGlassFontSprite->sprite = {front->path, {}};
}

}  // namespace MiniGames::M02FS
