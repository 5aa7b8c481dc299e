#include "game/level/play/boosters/ThunderBooster.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; }),
        list.end());
}

}  // namespace

ThunderBooster::Tiles ThunderBooster::Pick(GameManager& runner, Sweep sweep) {
    StrikeRules::Board board;
    board.reserve(runner.dragableObjects.size());
    for (auto& t : runner.dragableObjects) {
        StrikeRules::Tile rule;
        if (t) {
            rule.kind = KindOf(t.get());
            rule.held = runner.IsHeld(t.get());
            rule.queued = runner.Holder().IsQueued(t.get());
            rule.mini = t->MiniBoosterType() != MiniBoosterType::Nope;
        }
        board.push_back(std::move(rule));
    }
    const auto picked = sweep == Sweep::Thunder        ? StrikeRules::ThunderTargets(board)
                        : sweep == Sweep::MiniLighting ? StrikeRules::MiniLightingTargets(board)
                                                       : StrikeRules::MagnetTargets(board);
    Tiles out;
    for (std::size_t i : picked) out.push_back(runner.dragableObjects[i]);
    return out;
}

void ThunderBooster::Strike(GameManager& runner, DragableObject& tile, float volume) {
    AudioSystem::playEffect("Game Efx Lightning", volume);
    tile.OnUseForThunder();
    if (runner.lightningEffect && GPoolManager::I())
        if (engine::GameObject* go =
                GPoolManager::I()->Spawn(GPoolManager::Template(runner.lightningEffect)))
            if (auto* effect = go->GetComponent<LightningEffect>()) effect->SetTarget(&tile);
    engine::Tweens::ScaleTo(tile.transform(), 0.0f, 0.2f).Delay(0.2f);
    tile.Despawn(0.6f);
}

engine::Routine ThunderBooster::CDoThunderThing(GameManager* runner) {
    Tiles struck = Pick(*runner, Sweep::Thunder);
    for (auto& t : struck) Erase(runner->dragableObjects, t.get());
    int turn = 0;
    for (auto& t : struck) {
        if (t) Strike(*runner, *t, 0.08f);
        if (++turn >= StrikeRules::kStrikeGroup) {
            turn = 0;
            co_await engine::Wait::Seconds(
                engine::Random::Shared().Range(kGroupPauseMin, kGroupPauseMax));
        } else {
            co_await engine::Wait::Seconds(kStrikeGap);
        }
    }
    runner->isSpawning = false;
    engine::PlayerPrefs::SetInt("UseThunderTimes",
                                engine::PlayerPrefs::GetInt("UseThunderTimes", 0) + 1);
    TrackingManager::TrackEvent("Use_Thunder");
    // A board the lightning emptied of triples is won.
    runner->Clock().UpdatePairCount();
    if (runner->Clock().PairCount() == 0) runner->Holder().OnDragableObjectsRemove();
}

engine::Routine ThunderBooster::CDoMiniLighting(GameManager* runner) {
    co_await engine::Wait::Seconds(0.5f);
    Tiles struck = Pick(*runner, Sweep::MiniLighting);
    for (auto& t : struck) {
        Erase(runner->dragableObjects, t.get());
        Erase(runner->holdObjects, t.get());
    }
    for (auto& t : struck) {
        if (t) Strike(*runner, *t, 0.4f);
        co_await engine::Wait::Seconds(kStrikeGap);
    }
    runner->Holder().OnDragableObjectsRemove();
    runner->Holder().OganizeHoldObjects(0.3f);
}

void ThunderBooster::DoMagnetThing(GameManager* runner) {
    Tiles pulled = Pick(*runner, Sweep::Magnet);
    bool held = false;
    for (auto& t : pulled) {
        Erase(runner->dragableObjects, t.get());
        // A held tile pulled away gives its slot back: no pooled tile may keep one.
        held = held || runner->IsHeld(t.get());
        Erase(runner->holdObjects, t.get());
    }
    if (held) runner->Holder().OganizeHoldObjects(0.3f);

    const int uses = engine::PlayerPrefs::GetInt("UseMagnetTimes", 0) + 1;
    engine::PlayerPrefs::SetInt("UseMagnetTimes", uses);
    if (uses == 3 || uses == 6 || uses == 9)
        TrackingManager::TrackEvent("Use_Magnet_" + std::to_string(uses));
    TrackingManager::TrackEvent("Use_Magnet");

    engine::GameObject* magnet = runner->Magnet.get();
    if (!magnet || !runner->LeftMagnet || !runner->RightMagnet) {
        engine::Log::Error("GameManager - the scene has no magnet; its tiles leave at once");
        EndMagnet(*runner, pulled);
        return;
    }
    magnet->SetActive(true);
    engine::Transform& tr = magnet->transform();
    engine::Vec3 p = tr.localPosition();
    p.x = -kMagnetSideX;
    tr.SetLocalPosition(p);
    engine::Ref<GameManager> self(runner);
    engine::Tweens::LocalMoveX(tr, 0, kMagnetMoveTime)
        .Ease(engine::Ease::OutBack)
        .OnComplete([self, pulled] {
            if (!self) return;
            AudioSystem::playEffect("areablaster_bonus", 1.0f);
            for (std::size_t i = 0; i < pulled.size(); ++i) {
                DragableObject* tile = pulled[i].get();
                if (!tile) continue;
                // A vine would hold the tile on the board; it lets go as it does for the lightning.
                tile->OnUseForThunder();
                engine::Transform* side =
                    i % 2 == 0 ? self->RightMagnet.get() : self->LeftMagnet.get();
                tile->transform().SetParent(side, true);
                tile->OnUseForMagnet();
            }
        });
    engine::Tweens::DelayedCall(runner, kMagnetLeaveAt, [self, pulled] {
        engine::GameObject* m = self ? self->Magnet.get() : nullptr;
        if (!m) return;
        engine::Tweens::LocalMoveX(m->transform(), kMagnetSideX, kMagnetMoveTime)
            .Ease(engine::Ease::InBack)
            .OnComplete([self, pulled] {
                if (!self) return;
                EndMagnet(*self, pulled);
                if (self->Magnet) self->Magnet->SetActive(false);
            });
    });
}

void ThunderBooster::EndMagnet(GameManager& runner, const Tiles& pulled) {
    for (auto& t : pulled)
        if (t) t->Despawn(0);
    runner.isSpawning = false;
    // A board the magnet emptied of triples is won.
    runner.Clock().UpdatePairCount();
    if (runner.Clock().PairCount() == 0) runner.Holder().OnDragableObjectsRemove();
}
