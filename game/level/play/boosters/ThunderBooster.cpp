#include "game/level/play/boosters/ThunderBooster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/boosters/LightningEffect.h"
#include "game/level/play/boosters/StrikeRules.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"

namespace {

void Erase(GameManager::TileList& list, const DragableObject* tile) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; }),
               list.end());
}

}  // namespace

ThunderBooster::Tiles ThunderBooster::Pick(GameManager& runner, bool thunder) {
    StrikeRules::Board board;
    board.reserve(runner.dragableObjects.size());
    for (auto& t : runner.dragableObjects) {
        StrikeRules::Tile rule;
        if (t) {
            rule.kind = t->ObjectData ? t->ObjectData->UniqueID() : std::string();
            rule.held = runner.IsHeld(t.get());
            rule.queued = runner.IsQueued(t.get());
            rule.mini = t->MiniBoosterType() != MiniBoosterType::Nope;
        }
        board.push_back(std::move(rule));
    }
    const auto picked = thunder ? StrikeRules::ThunderTargets(board) : StrikeRules::MiniLightingTargets(board);
    Tiles out;
    for (std::size_t i : picked) out.push_back(runner.dragableObjects[i]);
    return out;
}

void ThunderBooster::Strike(GameManager& runner, DragableObject& tile, float volume) {
    AudioSystem::playEffect("Game Efx Lightning", volume);
    tile.OnUseForThunder();
    if (runner.lightningEffect && GPoolManager::I())
        if (engine::GameObject* go = GPoolManager::I()->Spawn(GPoolManager::Template(runner.lightningEffect)))
            if (auto* effect = go->GetComponent<LightningEffect>()) effect->SetTarget(&tile);
    engine::Tweens::ScaleTo(tile.transform(), 0.0f, 0.2f).Delay(0.2f);
    tile.Despawn(0.6f);
}

engine::Routine ThunderBooster::CDoThunderThing(GameManager* runner) {
    Tiles struck = Pick(*runner, true);
    for (auto& t : struck) Erase(runner->dragableObjects, t.get());
    int turn = 0;
    for (auto& t : struck) {
        if (t) Strike(*runner, *t, 0.08f);
        if (++turn >= StrikeRules::kStrikeGroup) {
            turn = 0;
            co_await engine::Wait::Seconds(engine::Random::Shared().Range(kGroupPauseMin, kGroupPauseMax));
        } else {
            co_await engine::Wait::Seconds(kStrikeGap);
        }
    }
    runner->isSpawning = false;
    engine::PlayerPrefs::SetInt("UseThunderTimes", engine::PlayerPrefs::GetInt("UseThunderTimes", 0) + 1);
    TrackingManager::TrackEvent("Use_Thunder");
    // A board the lightning emptied of triples is won.
    runner->UpdatePairCount();
    if (runner->PairCount() == 0) runner->OnDragableObjectsRemove();
}

engine::Routine ThunderBooster::CDoMiniLighting(GameManager* runner) {
    co_await engine::Wait::Seconds(0.5f);
    Tiles struck = Pick(*runner, false);
    for (auto& t : struck) {
        Erase(runner->dragableObjects, t.get());
        Erase(runner->holdObjects, t.get());
    }
    for (auto& t : struck) {
        if (t) Strike(*runner, *t, 0.4f);
        co_await engine::Wait::Seconds(kStrikeGap);
    }
    runner->OnDragableObjectsRemove();
    runner->OganizeHoldObjects(0.3f);
}
