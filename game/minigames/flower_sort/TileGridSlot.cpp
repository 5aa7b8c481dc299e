/*
 * Runs a basket through a repeating cycle: InitSlotData deals an id and a demand, OnDropItem
 * reveals one hidden flower for each accepted drop, and the last drop starts SetFinishSlotEffect,
 * which leads through ResetSlot back to InitSlotData. The ids of all baskets stand in the grid
 * manager's table, which the duplicate check reads and each deal updates. Building the flowers and
 * playing the finish run as routines, so their waits do not hold up the game.
 */
#include "game/minigames/flower_sort/TileGridSlot.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/AudioManager.h"
#include "game/minigames/flower_sort/FlowersResourceManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/TempDragController.h"

namespace MiniGames::M02FS {

namespace {

// A level's id range too small for its grid has no deal that keeps every id on two baskets at
// most; after this many redraws the last draw stands, so the deal never hangs.
constexpr int kMaxRedraws = 100;

// This basket is dealt id 1 whatever was asked for, and skips the duplicate check. The rule holds
// for its refills too, as long as the level's settings keep the tutorial flag.
bool IsTutorialBasket(int x, int y) {
    return x == 1 && y == 1 && ResourceLoadManager::I()->gameConfig.isShowGameTutorial;
}

}  // namespace

void TileGridSlot::SetParts(const Parts& parts) { _parts = parts; }

void TileGridSlot::InitSlotData(int x, int y, int flowerId, int flowerCountForTutor) {
    // The id is settled before the table is written, so on a refill this basket's former id is
    // still counted. If that id was 7 and another basket also asks for 7, a new 7 is turned down.
    const int id = IsTutorialBasket(x, y) ? 1 : CheckDuplicateFlowerIndex(flowerId);
    _currentXGrid = x;
    _currentYGrid = y;
    _flowerId = id;
    GridManager::I()->SetGridData(x, y, id);
    // SetFlowerList leaves the layout group switched off, so it must be on again to place the
    // holders of the next deal.
    if (_parts.flowerContainerHorLayoutGrp) _parts.flowerContainerHorLayoutGrp->SetEnabled(true);
    _currentFlowerIndex = 0;
    _flowerColorType = FlowerColors::TypeOf(id, _flowerColorType);
    _flowerColor = FlowerColors::ColorOf(_flowerColorType);
    SetMaxFlowerCountNumberForSlot(flowerCountForTutor);
    // When there is no icon for the id, the picture keeps the sprite it had.
    if (_parts.imgColorNeedSprite)
        if (auto icon = FlowersResourceManager::I()->GetSpriteFromFlowerIconAtlas(id))
            _parts.imgColorNeedSprite->sprite = {icon->path, {}};
    if (_parts.flowerIdTmp) _parts.flowerIdTmp->text = std::to_string(id);
    if (_parts.flowerCountTmp) _parts.flowerCountTmp->text = "X" + std::to_string(_flowerCount);
}

// Counts the cells that hold the candidate and accepts it when there are fewer than two. With 4, 4
// and 7 on the grid, 4 is redrawn, while 7 is taken and then stands on two baskets. The first pass
// tests the id passed in, and later ones test fresh draws from the level's range.
int TileGridSlot::CheckDuplicateFlowerIndex(int flowerId) {
    const auto& grid = GridManager::I()->GridData();
    int id = flowerId;
    for (int redraws = 0;; ++redraws) {
        int found = 0;
        for (const auto& column : grid)
            found += static_cast<int>(std::count(column.begin(), column.end(), id));
        if (found < 2) return id;
        if (redraws == kMaxRedraws) {
            engine::Log::Warning(
                "Flower sort: no id of the level's range stands on fewer than two "
                "baskets; keeping " +
                std::to_string(id));
            return id;
        }
        id = ResourceLoadManager::I()->GetRandNumIndexGenerate();
    }
}

void TileGridSlot::SetMaxFlowerCountNumberForSlot(int count) {
    // A count other than 0 is used as given. Zero asks for a random demand, which is how a refill
    // calls it.
    if (count != 0) {
        _flowerCount = count;
    } else {
        const GameConfigDataClamp& c = ResourceLoadManager::I()->gameConfig;
        const int lo = std::clamp(c.minFlowerPerSlot, 1, 3);
        const int hi = std::clamp(c.maxFlowerPerSlot, 1, 3);
        // The larger bound guards against a minimum above the maximum: 3 and 1 give Range(3, 4),
        // which is 3, and 1 and 3 give 1, 2 or 3.
        _flowerCount = engine::Random::Shared().Range(lo, std::max(lo, hi) + 1);
    }
    StartRoutine(SetFlowerList());
}

// Builds one holder with a hidden flower for each one demanded. The list's size keeps the original
// demand while _flowerCount falls with the drops, so once the list is built, _flowerCount plus
// _currentFlowerIndex equals that size.
engine::Routine TileGridSlot::SetFlowerList() {
    _flowersList.assign(static_cast<size_t>(_flowerCount), engine::Ref<engine::GameObject>());
    _positions.clear();
    // Cleared so that a basket with one or two flowers has no third holder left over from the deal
    // before.
    _thirdPosition.reset();
    engine::RectTransform* container = _parts.flowerContainer;
    const engine::Prefab flower =
        FlowersResourceManager::I()->GetFlowerTemplateFromResource(_flowerId);
    for (int i = 0; i < _flowerCount; ++i) {
        engine::GameObject* holder =
            engine::GameObject::Instantiate(_parts.flowerPositionTemplate, container);
        holder->SetName("Pos " + std::to_string(i + 1));
        _positions.emplace_back(holder);
        if (i == 2) _thirdPosition = holder;
        engine::GameObject* made = engine::GameObject::Instantiate(flower, &holder->transform());
        made->SetName("Flower " + std::to_string(i + 1));
        if (engine::RectTransform* rt = made->rectTransform())
            rt->SetAnchoredPosition({0, i == 1 ? -45.0f : -25.0f});
        made->SetActive(false);
        _flowersList[static_cast<size_t>(i)] = made;
    }
    // The wait gives the layout group time to place the new holders before it is switched off.
    co_await engine::Wait::Seconds(0.5);
    // The holders keep the places the layout gave them; the third goes behind the other two.
    if (_parts.flowerContainerHorLayoutGrp) _parts.flowerContainerHorLayoutGrp->SetEnabled(false);
    if (engine::GameObject* third = _thirdPosition.get()) third->transform().SetAsFirstSibling();
}

void TileGridSlot::OnDropItem() {
    TempDragController* drag = TempDragController::I();
    const int held = drag->CurrentHoldFlower;
    // A held id of -1 means nothing is dragged. With a demand of 2, the index reaches 2 after two
    // drops and a third is refused, and a list still empty between deals refuses as well. A
    // refusal leaves IsCorrectDrop untouched.
    if (held < 0 || held != _flowerId ||
        _currentFlowerIndex >= static_cast<int>(_flowersList.size()))
        return;
    AudioManager::I()->PlaySound(AudioClipSource::flowerDrop);
    PlayTagShakeEffect(2);
    drag->IsCorrectDrop = true;
    GridManager::I()->ResetRandomShakeTagTime();
    --_flowerCount;
    if (_parts.flowerCountTmp) _parts.flowerCountTmp->text = "X" + std::to_string(_flowerCount);
    if (engine::GameObject* f = _flowersList[static_cast<size_t>(_currentFlowerIndex)].get())
        f->SetActive(true);
    ++_currentFlowerIndex;
    // The basket is counted as collected at once, while the effects and the refill follow later.
    if (_flowerCount < 1) {
        PlayerDataManager::I()->IncreaseBasketCollected();
        StartRoutine(SetFinishSlotEffect());
    }
    GameTutorialManager* tutorial = GameTutorialManager::I();
    // The first accepted drop during step 1 moves the tutorial on, whichever basket took it.
    if (tutorial->TutorialStep() == 1) {
        tutorial->SetTutorialStep(2);
        tutorial->ShowSecondStepTutorial();
    }
}

// The refill starts about 1.2 s after the last drop: 0.2 s before the effects and 1 s for them to
// show. The tag shrinks to nothing here and grows back near the end of ResetSlot.
engine::Routine TileGridSlot::SetFinishSlotEffect() {
    co_await engine::Wait::Seconds(0.2);
    AudioManager::I()->PlaySound(AudioClipSource::fullBasket);
    PlayTagScaleEffect(0, 0.3f);
    PlayRibbonEffect();
    PlayBloomEffect();
    PlayFlareEffect(1);
    co_await engine::Wait::Seconds(1);
    StartRoutine(ResetSlot());
}

engine::Routine TileGridSlot::ResetSlot() {
    // The flowers are children of the holders, so destroying a holder removes its flower too.
    for (const auto& holder : _positions)
        if (engine::GameObject* h = holder.get()) engine::GameObject::Destroy(h);
    _positions.clear();
    _flowersList.clear();
    const int id = ResourceLoadManager::I()->GetRandNumIndexGenerate();
    // The ribbon's idle animation loops without end, so it has to be stopped and hidden here.
    if (engine::SkeletonAnimation* ribbon = _parts.ribbon) {
        ribbon->gameObject().SetActive(false);
        ribbon->AnimationState().ClearTracks();
    }
    AudioManager::I()->PlaySound(AudioClipSource::flowerExplosion);
    PlayOnce(_parts.explosion, "animation", false);
    if (engine::SkeletonAnimation* burst = _parts.flowerBurst) {
        PlayOnce(burst, "animation", false);
        // The burst is the colour of the flowers that filled the basket; its picture shows the
        // tint on screen.
        burst->SetColor(_flowerColor);
        if (auto* image = burst->GetComponent<engine::ui::Image>()) image->color = _flowerColor;
    }
    if (_parts.basketRect) {
        engine::Tweens::Kill(*_parts.basketRect, true);
        engine::Tweens::PunchScale(*_parts.basketRect, {0.5f, 0.5f, 0.5f}, 0.8f, 5, 1);
    }
    // This comes after the burst because it overwrites _flowerColor with the new id's colour. The
    // count of 0 has the demand drawn afresh.
    InitSlotData(_currentXGrid, _currentYGrid, id, 0);
    co_await engine::Wait::Seconds(1);
    PlayTagScaleEffect(0.25f, 0.5f);
}

void TileGridSlot::ShowBasketGlow(bool isShow) {
    if (engine::GameObject* glow = _parts.basketGlowObj.get()) glow->SetActive(isShow);
    if (engine::GameObject* glow = _parts.tagGlowObj.get()) glow->SetActive(isShow);
}

void TileGridSlot::PlayTagShakeEffect(float duration) {
    if (!_parts.tagRect) return;
    // A new shake replaces one still running, from the tag's resting angle. Only the shake:
    // a scale effect under way (the deal's, the fill's, the refill's) must reach its end.
    _tagShake.Kill();
    _parts.tagRect->SetLocalEulerAngles({0, 0, 0});
    _tagShake = engine::Tweens::PunchRotation(*_parts.tagRect, {0, 0, 10}, duration, 3, 1);
}

void TileGridSlot::PlayTagScaleEffect(float scale, float duration) {
    if (_parts.tagRect) engine::Tweens::ScaleTo(*_parts.tagRect, scale, duration);
}

void TileGridSlot::PlayOnce(engine::SkeletonAnimation* fx, const char* name, bool loop) {
    if (!fx) return;
    auto entry = fx->AnimationState().SetAnimation(0, name, loop);
    fx->gameObject().SetActive(true);
    // An effect's picture stands for its clip: once a single run ends, nothing of it is drawn.
    engine::Ref<engine::SkeletonAnimation> held(fx);
    // A looping effect gets no handler to hide it, so its caller must do that, as PlayFlareEffect
    // does. The handler holds a Ref and checks it, since the effect may be gone by the time the
    // clip ends.
    if (entry && !loop)
        entry->Complete = [held](engine::TrackEntry&) {
            if (engine::SkeletonAnimation* f = held.get()) f->gameObject().SetActive(false);
        };
}

// Does not go through PlayOnce, which would hide the ribbon after one run. Here the end of APPEAR
// leads into a looping IDLE instead.
void TileGridSlot::PlayRibbonEffect() {
    engine::SkeletonAnimation* ribbon = _parts.ribbon;
    if (!ribbon) return;
    ribbon->ClearState();
    ribbon->Initialize();
    auto entry = ribbon->AnimationState().SetAnimation(0, "APPEAR", false);
    ribbon->gameObject().SetActive(true);
    engine::Ref<engine::SkeletonAnimation> held(ribbon);
    if (entry)
        entry->Complete = [held](engine::TrackEntry&) {
            if (engine::SkeletonAnimation* r = held.get())
                r->AnimationState().SetAnimation(0, "IDLE", true);
        };
}

void TileGridSlot::PlayBloomEffect() {
    for (const auto& flower : _flowersList) {
        engine::GameObject* f = flower.get();
        auto* anim = f ? f->GetComponent<engine::SkeletonAnimation>() : nullptr;
        if (!anim) continue;
        engine::Ref<engine::SkeletonAnimation> held(anim);
        auto drop = [held](engine::TrackEntry* = nullptr) {
            if (engine::SkeletonAnimation* a = held.get()) {
                a->ClearState();
                a->Initialize();
                a->AnimationState().SetAnimation(0, "DROP", true);
            }
        };
        // A flower that is already animating finishes its current run before it changes to DROP,
        // so the movement is not cut short. One with nothing playing changes at once.
        if (auto current = anim->AnimationState().GetCurrent(0))
            current->Complete = [drop](engine::TrackEntry&) { drop(); };
        else
            drop();
    }
}

void TileGridSlot::PlayFlareEffect(float delay) {
    engine::SkeletonAnimation* flare = _parts.flare;
    if (!flare) return;
    // The flare loops, so the delayed call below is what ends it. The finish passes 1 s, the same
    // length as its own wait before the refill.
    PlayOnce(flare, "animation", true);
    engine::Ref<engine::SkeletonAnimation> held(flare);
    engine::Tweens::DelayedCall(this, delay, [held] {
        if (engine::SkeletonAnimation* f = held.get()) {
            f->gameObject().SetActive(false);
            f->AnimationState().ClearTracks();
        }
    });
}

}  // namespace MiniGames::M02FS
