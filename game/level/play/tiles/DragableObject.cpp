/*
 * Drives a tile through its life: set up for the pool's reuse, dropped into the pile, selected,
 * taken to the holder, thrown back or despawned. InitStep1 prepares the tile while inactive and
 * InitStep2 activates and places it, so they run in that order. Attached objects sit in two lists,
 * those the tile owns and those that have it as their second tile, and most stages walk both. The
 * body's constraints, gravity and trigger state are set anew at each stage, so a change to one
 * stage affects what the next starts from.
 */
#include "game/level/play/tiles/DragableObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/WeeklyChallengeObject.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/tiles/DragableShadowCuber.h"
#include "game/level/play/tiles/LevelBoard.h"
#include "game/level/play/tiles/MiniBoosterObject.h"
#include "sdk/highlight/HighlightEffect.h"

namespace {

using engine::RigidbodyConstraints;
using engine::Vec3;

// Near-zero vectors give zero, as dividing by such a length would produce huge or invalid
// components.
Vec3 NormalizedOrZero(Vec3 v) { return v.Length() <= 1e-5f ? Vec3{} : v.Normalized(); }

engine::Vec2 RandomInsideUnitCircle() {
    auto& rnd = engine::Random::Shared();
    const float angle = rnd.Range(0.0f, 2 * engine::kPi);
    // The square root spreads points evenly over the area; a plain uniform radius would crowd them
    // at the centre.
    const float radius = std::sqrt(rnd.Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// The added ten turns keep the argument of fmod positive for angles down to -3600: -90 becomes
// 3510 and then 270.
float Wrap360(float degrees) { return std::fmod(degrees + 3600.0f, 360.0f); }

constexpr int kPriorityBuckets = 11;

// An extra object and whether it is the tile's own (else one that depends on the tile).
using ExtraEntry = std::pair<engine::Ref<BaseExtraObject>, bool>;
using ExtraBuckets = std::array<std::vector<ExtraEntry>, kPriorityBuckets>;

// The extra objects by their drop priority (clamped to the buckets), the tile's own first in each.
ExtraBuckets ByDropPriority(const std::vector<engine::Ref<BaseExtraObject>>& own,
                            const std::vector<engine::Ref<BaseExtraObject>>& dependent) {
    ExtraBuckets buckets;
    auto bucketOf = [](const BaseExtraObject& e) {
        // A level of 15 lands in bucket 10 and a level of -2 in bucket 0, so an unusual level
        // cannot index outside the array.
        return static_cast<size_t>(
            std::clamp(e.DropToHolder_PriorityLevel(), 0, kPriorityBuckets - 1));
    };
    for (auto& e : own)
        if (e) buckets[bucketOf(*e)].push_back({e, true});
    for (auto& e : dependent)
        if (e) buckets[bucketOf(*e)].push_back({e, false});
    return buckets;
}

}  // namespace

engine::LayerMask DragableObject::DragableLayerMask() {
    return engine::LayerMask::GetMask({"Dragable"});
}

Vec3 DragableObject::OriginScale() const {
    // The remote setting is a percentage: 120 makes tiles 1.2 times their own scale, but only
    // while a board exists.
    if (LevelBoard::Existing()) return originScale * (FirebaseRemoteConfigMgr::objectSize / 100.0f);
    return originScale;
}

Vec3 DragableObject::HolderScale() const {
    return OriginScale() * kHolderScale * LevelBoard::RatioScale;
}

// One refusal from either list silences the tile; each object is told whether the asking tile is
// its owner.
bool DragableObject::EnableTapSound() const {
    for (auto& e : extraObjects)
        if (e && !e->IsEnableTapSound(true)) return false;
    for (auto& e : dependentExtraObjects)
        if (e && !e->IsEnableTapSound(false)) return false;
    return true;
}

// ---- spawn steps ----

DragableObject* DragableObject::OfSpawned(engine::GameObject& go) {
    // A reused object already has the component, so OnFirstSpawn runs once per game object and not
    // once per spawn.
    if (DragableObject* tile = go.GetComponent<DragableObject>()) return tile;
    DragableObject* tile = go.AddComponent<DragableObject>();
    tile->OnFirstSpawn();
    return tile;
}

void DragableObject::OnFirstSpawn() {
    auto* mini = GetComponent<MiniBoosterObject>();
    // InitStep1, InitStep2 and OnSelected later use this type to tell plain tiles from mini
    // boosters.
    if (mini) _miniBoosterType = mini->miniBoosterType;
    InitHighlight();
    if (mini) {
        // A mini booster brings its own scale and resting rotation; a plain tile sets only the
        // scale here.
        originScale = mini->OriginScale;
        OriginRotate = mini->OriginRotate;
    } else {
        originScale = kPlainTileScale;
    }
}

void DragableObject::InitStep1(int i, int clone) {
    // Advanced here and in DespawnNow, so a stamp taken in one life does not match the next.
    ++_lifeStamp;
    // A cuber that hangs under another transform is no longer this tile's. The ref is dropped
    // without despawning it, and a new one may be spawned below.
    if (_shadowCuber && _shadowCuber->transform().parent() != &transform()) _shadowCuber.reset();
    // Collectibles and mini-booster tiles cast their own shadows.
    if (!_shadowCuber && _miniBoosterType == ::MiniBoosterType::Nope &&
        !GetComponent<WeeklyChallengeObject>())
        _shadowCuber = DragableShadowCuber::SpawnNewOne();
    if (_shadowCuber) {
        _shadowCuber->transform().SetParent(&transform(), false);
        _shadowCuber->UpdateProperties();
    }

    // Out of the scene before the body is set up: a pooled tile comes back active with its
    // collider off (from its despawn), and switching that on while active would put a body into
    // the physics world only to take it out again here; placing the tile builds it once.
    gameObject().SetActive(false);

    _fixedPositionOnInitStep2 = false;
    isPrepareToDespawn = false;
    index = i;
    cloneIndex = clone;
    // A tween left from the earlier life would overwrite the scale set next.
    engine::Tweens::Kill(&transform());
    transform().SetLocalScale(BoardScale());

    if (!rig) rig = GetComponent<engine::Rigidbody>();
    if (!rig) rig = gameObject().AddComponent<engine::Rigidbody>();
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    // A collider of another shape is accepted before a box is added, so a prefab's own collider
    // stays in use.
    if (!boxCollider) boxCollider = GetComponent<engine::Collider>();
    if (!boxCollider) boxCollider = gameObject().AddComponent<engine::BoxCollider>();

    // The body stays locked until InitStep2 lifts the constraints.
    rig->SetConstraints(RigidbodyConstraints::FreezeAll);
    gameObject().SetLayer(kDragableLayer);
    gameObject().SetTag("Dragable");
    rig->SetVelocity({});
    rig->SetDrag(1);
    rig->SetAngularDrag(1);
    rig->SetUseGravity(true);
    rig->SetIsKinematic(false);
    boxCollider->SetEnabled(true);
    boxCollider->SetIsTrigger(false);
}

void DragableObject::InitStep2(Vec3 pos, Vec3 rot, engine::Transform* pileHead, float ratio) {
    tempRatio = ratio;
    gameObject().SetActive(true);
    InitHighlight();
    HighlightOff();
    After(0.1f, [](DragableObject& t) { t.HighlightOff(); });

    LevelBoard* runner = LevelBoard::Existing();
    // A tile in the holder is activated but not placed: it stays kinematic and a trigger, so the
    // pile does not push it, and its extra objects' InitStep2 is skipped.
    if (runner && runner->IsHeld(this)) {
        if (boxCollider) boxCollider->SetIsTrigger(true);
        if (rig) rig->SetIsKinematic(true);
        return;
    }

    if (rig) {
        rig->SetConstraints(RigidbodyConstraints::None);
        rig->SetUseGravity(true);
        rig->SetIsKinematic(false);
    }
    if (boxCollider) boxCollider->SetIsTrigger(false);

    // These run before the placement below, which an extra object may replace with its own.
    for (auto& e : extraObjects)
        if (e) e->InitStep2(pos, rot, pileHead, true);
    for (auto& e : dependentExtraObjects)
        if (e) e->InitStep2(pos, rot, pileHead, false);

    // Checked only after the extra objects have run, and cleared so that it holds for one
    // placement. When set, the tile keeps the position, rotation and scale it has now.
    if (_fixedPositionOnInitStep2) {
        _fixedPositionOnInitStep2 = false;
        return;
    }

    transform().SetPosition(pos);
    const Vec3 boardScale = BoardScale();
    // Without a pile head the tile is put exactly at pos and rot, at full size and at rest.
    if (!pileHead) {
        if (rig) rig->SetVelocity({});
        transform().SetLocalEulerAngles(rot);
        transform().SetLocalScale(boardScale);
        return;
    }

    // Thrown against the head's up direction with a fixed push along z: an up of (0, 1, 0) gives
    // (0, -10, -3.5).
    if (rig) rig->SetVelocity(Vec3{0, 0, -3.5f} - NormalizedOrZero(pileHead->up()) * 10.0f);
    // Starts at 30% of its size and grows to full in 0.3 s, while the throw carries it.
    transform().SetLocalScale(boardScale * 0.3f);
    engine::Transform* t = &transform();
    const bool plain = _miniBoosterType == ::MiniBoosterType::Nope;
    engine::Tweens::ScaleTo(*t, boardScale, 0.3f).OnComplete([t, rot, plain] {
        // Read when the growth ends: a plain tile keeps whatever yaw it has by then and only x and
        // z are turned to rot, while a mini booster turns to the full rot.
        const float yaw = plain ? t->localEulerAngles().y : rot.y;
        engine::Tweens::LocalRotateTo(*t, {rot.x, yaw, rot.z}, 0.8f).Delay(0.5f);
    });
}

// ---- taking into the holder ----

engine::Routine DragableObject::ActionBeforeDropToHolder(bool isHint) {
    // Goes back to true only after the extra objects' routines have finished, so code that takes
    // the tile can wait for it.
    ReadyForDropToHolder = false;
    isDroping = true;
    if (rig) {
        rig->SetConstraints(RigidbodyConstraints::FreezeAll);
        rig->SetUseGravity(false);
        rig->SetVelocity({});
    }

    // A linked pair moves as the body it hangs from.
    engine::Transform* body = transform().parent() ? transform().parent() : &transform();
    if (auto* bodyRig = body->gameObject().GetComponent<engine::Rigidbody>()) {
        // A kinematic body leaves the movement to the tweens below instead of to physics.
        bodyRig->SetIsKinematic(true);
        bodyRig->SetVelocity({});
    }

    LevelBoard* runner = LevelBoard::Existing();
    const bool firstLevel = runner && runner->CurrentLevel() == 0;
    if (!firstLevel) {
        const Vec3 scale = body->localScale();
        // A low body is raised by 2 and scaled by 1.2; one already at 1.9 or higher only grows by
        // 1.1. Level 0 skips both.
        if (body->position().y < 1.9f) {
            engine::Tweens::MoveTo(*body, body->position() + Vec3{0, 2, 0}, 0.2f);
            engine::Tweens::ScaleTo(*body, scale * 1.2f, 0.2f);
        } else {
            engine::Tweens::ScaleTo(*body, scale * 1.1f, 0.2f);
        }
    }

    co_await RunExtraObjectsBeforeDrop(isHint);
    ReadyForDropToHolder = true;
}

// Runs the objects one after another from bucket 10 down to 0, each finishing before the next
// starts. Those that vanish on touch are despawned right after their own action.
engine::Routine DragableObject::RunExtraObjectsBeforeDrop(bool isHint) {
    // The buckets hold their own refs, so the tile's lists may change during the waits without
    // upsetting the loops.
    ExtraBuckets buckets = ByDropPriority(extraObjects, dependentExtraObjects);

    std::vector<ExtraEntry> vanished;
    for (int b = kPriorityBuckets - 1; b >= 0; --b) {
        for (auto& [extra, fromOwner] : buckets[static_cast<size_t>(b)]) {
            if (!extra) continue;
            co_await extra->ActionBeforeDropToHolder(fromOwner, isHint);
            // Tested again because the object may have been destroyed while its routine was
            // waiting.
            if (extra && extra->IsDespawnOnTouch()) {
                extra->Despawn();
                vanished.push_back({extra, fromOwner});
            }
        }
    }
    for (auto& [extra, fromOwner] : vanished) {
        // Taken out of the list it came from, so that RunExtraObjectsAfterDrop does not act on it
        // or despawn it a second time.
        auto& list = fromOwner ? extraObjects : dependentExtraObjects;
        list.erase(std::remove(list.begin(), list.end(), extra), list.end());
    }
}

void DragableObject::OnDropToTarget(Vec3 targetPos, float duration) {
    // A tile on its way back to the pool must not start new tweens.
    if (isPrepareToDespawn) return;
    isDroping = true;
    if (rig) {
        rig->SetConstraints(RigidbodyConstraints::FreezeRotation);
        rig->SetUseGravity(false);
        rig->SetVelocity({});
    }
    // As a trigger it passes through the other tiles on its way.
    if (boxCollider) boxCollider->SetIsTrigger(true);
    engine::Transform& t = transform();
    // Tweens from selection or lifting would otherwise fight over the same position, scale and
    // rotation.
    engine::Tweens::Kill(&t);

    // The parts end at different times: for a duration of 0.3 the scale takes about 0.1, the move
    // about 0.2 and the rotation 0.3. isDroping clears with the move, while the tile is still
    // turning.
    if (duration > 0) {
        engine::Tweens::RotateTo(t, OriginRotate, duration);
        engine::Tweens::ScaleTo(t, HolderScale(), duration * 0.333f);
        engine::Tweens::MoveTo(t, targetPos, duration * 0.666f)
            .OnComplete(engine::Bound(this, [this] { isDroping = false; }));
        return;
    }
    t.SetEulerAngles(OriginRotate);
    t.SetLocalScale(HolderScale());
    t.SetPosition(targetPos);
    isDroping = false;
}

engine::Routine DragableObject::ActionAfterDropToHolder(std::function<void()> callback) {
    // Set again because OnDropToTarget clears it on arrival; while it is set, wall contacts are
    // ignored.
    isDroping = true;
    if (rig) {
        rig->SetConstraints(RigidbodyConstraints::FreezeAll);
        rig->SetUseGravity(false);
        rig->SetVelocity({});
    }
    co_await RunExtraObjectsAfterDrop();
    // Called after the extra objects are finished and removed, and one frame before the routine
    // ends.
    if (callback) callback();
    co_await engine::Wait::NextFrame();
}

engine::Routine DragableObject::RunExtraObjectsAfterDrop() {
    ExtraBuckets buckets = ByDropPriority(extraObjects, dependentExtraObjects);

    // Two separate passes: all the after-drop actions finish before the first object is despawned,
    // so an action can still rely on the others being there.
    for (int b = kPriorityBuckets - 1; b >= 0; --b)
        for (auto& [extra, fromOwner] : buckets[static_cast<size_t>(b)])
            if (extra) co_await extra->ActionAfterDropToHolder(fromOwner);
    for (int b = kPriorityBuckets - 1; b >= 0; --b)
        for (auto& entry : buckets[static_cast<size_t>(b)])
            if (entry.first) entry.first->Despawn();
    // Everything left goes, including objects that did not vanish on touch.
    extraObjects.clear();
    dependentExtraObjects.clear();
}

// ---- back to the board, boosters ----

void DragableObject::OnContinue() {
    engine::Tweens::ScaleTo(transform(), BoardScale(), 0.2f);
    OnContinueTrigger();
    // Has to follow OnContinueTrigger, which makes the collider solid. As a trigger for 0.2 s, the
    // tile can leave without knocking into its neighbours.
    if (boxCollider) boxCollider->SetIsTrigger(true);
    const Vec3 p = transform().position();
    // Throws the tile up and towards the middle of the board at speed 18. From x 3 and z -4 the
    // direction is (-3, 7, 4), giving a velocity of about (-6.3, 14.7, 8.4).
    if (rig) rig->SetVelocity(NormalizedOrZero({-p.x, 7, -p.z}) * 18.0f);
    After(0.2f, [](DragableObject& t) {
        if (t.boxCollider) t.boxCollider->SetIsTrigger(false);
    });
    After(0.5f, [](DragableObject& t) {
        engine::Transform& tr = t.transform();
        // Lays the tile flat but keeps its yaw; with the delay this starts about 1 s after the
        // throw.
        engine::Tweens::LocalRotateTo(tr, {0, tr.localEulerAngles().y, 0}, 0.8f).Delay(0.5f);
    });
}

void DragableObject::OnContinueTrigger() {
    if (rig) {
        rig->SetConstraints(RigidbodyConstraints::None);
        rig->SetUseGravity(true);
        rig->SetIsKinematic(false);
    }
    if (boxCollider) boxCollider->SetIsTrigger(false);
}

void DragableObject::OnUseForMagnet() {
    if (rig) {
        rig->SetConstraints(RigidbodyConstraints::FreezeRotation);
        rig->SetUseGravity(false);
        rig->SetVelocity({});
    }
    if (boxCollider) boxCollider->SetIsTrigger(true);
    // The target is in the parent's space, a random point within 0.25 of its origin, so the parent
    // must already be the place to gather at. The random duration keeps several tiles from
    // arriving together.
    const engine::Vec2 c = RandomInsideUnitCircle() * 0.25f;
    const float duration = engine::Random::Shared().Range(0.3f, 0.7f);
    engine::Tweens::LocalMoveTo(transform(), {c.x, c.y, 0}, duration).Ease(engine::Ease::InSine);
}

// Breaks the link between two tiles and returns both to normal physics. A tile without a link is
// left as it is.
void DragableObject::OnUseForThunder() {
    engine::Ref<BaseExtraObject> link;
    for (auto& e : extraObjects)
        if (e && e->extraObjectType == ExtraObjectType::LinkedObject) link = e;
    for (auto& e : dependentExtraObjects)
        if (e && e->extraObjectType == ExtraObjectType::LinkedObject) link = e;
    if (!link) return;

    for (DragableObject* tile : {link->Owner(), link->DependentObject()}) {
        if (!tile) continue;
        // The link is removed from both lists of both tiles, so it does not matter which end this
        // tile is.
        auto& owned = tile->extraObjects;
        owned.erase(std::remove(owned.begin(), owned.end(), link), owned.end());
        auto& dependent = tile->dependentExtraObjects;
        dependent.erase(std::remove(dependent.begin(), dependent.end(), link), dependent.end());
        if (tile->transform().parent() == &link->transform())
            tile->transform().SetParent(nullptr, true);
        // The pair may have been held still by the link, so each tile gets its own free, solid
        // body back.
        tile->OnContinueTrigger();
    }
    // Comes last: the loop reads the link's tiles and transform, and tiles still parented to it
    // would be affected by its despawn.
    link->Despawn();
}

// ---- extra objects ----

BaseExtraObject* DragableObject::AttachExtraObject(
    ExtraObjectType type, DragableObject* secondObject,
    const std::function<bool(BaseExtraObject&)>& init) {
    ObjectLoader* loader = ObjectLoader::instance();
    BaseExtraObject* extra = loader ? loader->LoadExtraObject(type) : nullptr;
    if (!extra) {
        engine::Log::Error("DragableObject - no extra object of kind ",
                           ExtraObjectTypeExtensions::ToStringForSave(type));
        return nullptr;
    }
    // A refused object is handed back before it enters any list, so neither tile keeps a ref to
    // it.
    if (!init(*extra)) {
        extra->Despawn();
        return nullptr;
    }
    extraObjects.push_back(extra);
    // The second tile is registered only if the object really took it. The base InitWithOwner
    // ignores it, and then only the owner's list holds the object.
    if (secondObject && extra->DependentObject() == secondObject)
        secondObject->dependentExtraObjects.push_back(extra);
    return extra;
}

BaseExtraObject* DragableObject::InitStepExtraObject(ExtraObjectType type,
                                                     DragableObject* secondObject) {
    return AttachExtraObject(type, secondObject, [this, secondObject](BaseExtraObject& e) {
        return e.InitWithOwner(this, secondObject);
    });
}

BaseExtraObject* DragableObject::RestoreExtraObject(ExtraObjectType type,
                                                    DragableObject* secondObject,
                                                    BaseExtraObject::PosAndRot posAndRot) {
    return AttachExtraObject(type, secondObject,
                             [this, secondObject, posAndRot](BaseExtraObject& e) {
                                 return e.RestoreWithOwner(this, secondObject, posAndRot);
                             });
}

// ---- leaving the board ----

void DragableObject::Despawn(float afterDuration) {
    // Set at once, even when the return to the pool is delayed, so OnDropToTarget refuses the tile
    // in the meantime.
    isPrepareToDespawn = true;
    if (rig) {
        rig->SetUseGravity(false);
        rig->SetVelocity({});
        rig->SetIsKinematic(false);
    }
    // Stops contacts during the delay; InitStep1 switches the collider on again for the next life.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (afterDuration <= 0) {
        DespawnNow();
        return;
    }
    After(afterDuration, [](DragableObject& t) { t.DespawnNow(); });
}

void DragableObject::DespawnNow() {
    ++_lifeStamp;
    // Objects that merely depend on this tile go too, so a link does not outlive either of its
    // ends.
    for (auto& e : extraObjects)
        if (e) e->Despawn();
    for (auto& e : dependentExtraObjects)
        if (e) e->Despawn();
    extraObjects.clear();
    dependentExtraObjects.clear();
    // The shadow cube is a pooled object of its own and is returned before the tile, or it would
    // go into the pool as the tile's child.
    if (_shadowCuber) {
        engine::GameObject* cube = &_shadowCuber->gameObject();
        cube->SetActive(false);
        GPoolManager::I()->Despawn(cube);
        _shadowCuber.reset();
    }
    GPoolManager::I()->Despawn(&gameObject());
}

// An inactive tile does not count as out. Falling below -10 counts even without a board, while the
// side limits need one.
bool DragableObject::IsOut() const {
    if (!gameObject().activeInHierarchy()) return false;
    LevelBoard* runner = LevelBoard::Existing();
    const Vec3 p = transform().position();
    if (p.y < -10) return true;
    if (!runner) return false;
    return p.x > runner->RightLimit() || p.x < runner->LeftLimit() || p.z > runner->TopLimit() ||
           p.z < runner->BotLimit();
}

void DragableObject::Relocate() {
    // Otherwise the tile would keep the speed that carried it out.
    if (rig) rig->SetVelocity({});
    if (LevelBoard* runner = LevelBoard::Existing())
        transform().SetPosition(runner->GetRandomPosInBound());
}

// ---- walls ----

void DragableObject::OnWallContact(engine::GameObject& other) {
    // Only the first wall hit of a flight stops the tile. Collisions and triggers both lead here
    // because the collider changes between solid and trigger.
    if (!isFlying || isDroping || !other.CompareTag("Wall")) return;
    isFlying = false;
    if (rig) rig->SetVelocity({});
}

void DragableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (engine::GameObject* other = collision.gameObject()) OnWallContact(*other);
}

void DragableObject::OnTriggerEnter(engine::Collider& other) { OnWallContact(other.gameObject()); }

// ---- selection and outline ----

void DragableObject::InitHighlight() {
    if (_highlight) return;
    auto* h = GetComponent<sdk::HighlightEffect>();
    // Reuses a component the object already has; the early return above makes later calls cheap
    // and keeps the ref.
    if (!h) h = gameObject().AddComponent<sdk::HighlightEffect>();
    h->outline = 1.0f;
    h->outlineColor = OUTLINE_COLOR;
    h->outlineWidth = OUTLINE_WIDTH;
    h->glow = 0.5f;
    h->glowWidth = OUTLINE_GROW_WIDTH;
    h->SetEnabled(false);
    h->highlighted = false;
    _highlight = h;
}

void DragableObject::SetOutlineWidth(float width) {
    if (_highlight) _highlight->outlineWidth = width;
}

void DragableObject::HighlightOff() {
    if (!_highlight) return;
    // Both tweens write the outline width and have to stop before the effect is switched off.
    _highlightTweener.Kill();
    _autoHintTweener.Kill();
    _autoHintTweener = {};
    _highlight->SetEnabled(false);
    _highlight->highlighted = false;
}

void DragableObject::OnSelected(bool isInstant, bool isProactive, bool skipRotate, float scaleValue,
                                float outlineDuration) {
    // Reset before the extra objects are told, so that one of them can clear a flag to keep the
    // tile from scaling or rotating below.
    OnSelected_EnableRotate = true;
    OnSelected_EnableScale = true;
    // Loops over a copy, since a callback may change the tile's lists.
    for (auto& e : std::vector(extraObjects))
        if (e) e->OnSelected(true, isInstant, isProactive);
    for (auto& e : std::vector(dependentExtraObjects))
        if (e) e->OnSelected(false, isInstant, isProactive);

    engine::Transform& t = transform();
    if (OnSelected_EnableScale) engine::Tweens::ScaleTo(t, BoardScale() * scaleValue, 0.2f);
    if (OnSelected_EnableRotate && !skipRotate) {
        if (_miniBoosterType == ::MiniBoosterType::Nope) {
            engine::Tweens::LocalRotateTo(t, {0, t.localEulerAngles().y, 0}, 0.2f);
        } else {
            const Vec3 e = t.localEulerAngles();
            // Brings the angles into 0 to 360 before the tween starts, so a stored -90 begins as
            // 270.
            t.SetLocalEulerAngles({Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)});
            engine::Tweens::LocalRotateTo(t, OriginRotate, 0.2f);
        }
    }
    // A negative duration makes EnableOutline show the final width without growing.
    EnableOutline(isInstant ? -1.0f : outlineDuration);
}

void DragableObject::EnableOutline(float duration) {
    InitHighlight();
    // Must come before the effect is enabled, as stopping the hint switches it off. Passing true
    // stops the linked partner's hint as well.
    if (_autoHintTweener.IsActive()) DisableAutoHintAnim(true);
    _highlight->SetEnabled(true);
    _highlight->highlighted = true;
    _highlightTweener.Kill();
    _highlight->Refresh();
    if (duration <= 0) {
        SetOutlineWidth(OUTLINE_WIDTH);
        return;
    }
    SetOutlineWidth(0);
    sdk::HighlightEffect* h = _highlight.get();
    // The outline swells to 3.5 times its normal width and then snaps back to normal.
    _highlightTweener = engine::Tweens::To(
                            h, [h] { return h->outlineWidth; },
                            [h](float w) { h->outlineWidth = w; }, OUTLINE_WIDTH * 3.5f, duration)
                            .OnComplete([h] {
                                h->outlineWidth = OUTLINE_WIDTH;
                                h->Refresh();
                            });
}

void DragableObject::OnDeselected(bool isProactive) {
    // As in OnSelected, an extra object can clear this to take over the scale.
    OnDeselected_EnableScale = true;
    for (auto& e : std::vector(extraObjects))
        if (e) e->OnDeselected(true, isProactive);
    for (auto& e : std::vector(dependentExtraObjects))
        if (e) e->OnDeselected(false, isProactive);
    if (OnDeselected_EnableScale) engine::Tweens::ScaleTo(transform(), BoardScale(), 0.2f);
    _highlightTweener.Kill();
    DisableOutLine(0, 0.2f);
}

void DragableObject::DisableOutLine(float delay, float fadeoutDuration) {
    if (!_highlight) return;
    _highlightTweener.Kill();
    sdk::HighlightEffect* h = _highlight.get();
    auto off = [h] {
        h->SetEnabled(false);
        h->highlighted = false;
    };
    // May run from the delayed tween after this function has returned, so it holds copies of the
    // values it needs.
    auto fade = [this, h, off, fadeoutDuration] {
        _highlightTweener.Kill();
        if (fadeoutDuration <= 0) {
            off();
            return;
        }
        _highlightTweener = engine::Tweens::To(
                                h, [h] { return h->outlineWidth; },
                                [h](float w) { h->outlineWidth = w; }, 0.0f, fadeoutDuration)
                                .OnComplete(off);
    };
    if (delay <= 0) {
        off();
        fade();
        return;
    }
    // Kept as the outline tween, so a new selection cancels a pending switch-off.
    _highlightTweener = engine::Tweens::To(
                            h, [] { return 0.0f; }, [](float) {}, 1.0f, delay)
                            .OnComplete(fade);
}

void DragableObject::EnableAutoHintAnim(bool callOnExtraObjects) {
    InitHighlight();
    _highlight->SetEnabled(true);
    _highlight->highlighted = true;
    _autoHintTweener.Kill();
    SetOutlineWidth(0);
    _highlight->Refresh();
    sdk::HighlightEffect* h = _highlight.get();
    // Swings between zero and four times the normal width, 0.7 s each way, until the tween is
    // killed.
    _autoHintTweener = engine::Tweens::To(
                           h, [h] { return h->outlineWidth; },
                           [h](float w) { h->outlineWidth = w; }, OUTLINE_WIDTH * 4.0f, 0.7f)
                           .Loops(-1, engine::LoopType::Yoyo);
    // The partner is called with false; otherwise two linked tiles would keep calling each other
    // without end.
    if (!callOnExtraObjects) return;
    // In the tile's own list the partner is the link's second tile; in the dependent list below it
    // is the link's owner.
    for (auto& e : extraObjects)
        if (e && e->extraObjectType == ExtraObjectType::LinkedObject && e->DependentObject())
            e->DependentObject()->EnableAutoHintAnim(false);
    for (auto& e : dependentExtraObjects)
        if (e && e->extraObjectType == ExtraObjectType::LinkedObject && e->Owner())
            e->Owner()->EnableAutoHintAnim(false);
}

void DragableObject::DisableAutoHintAnim(bool callOnExtraObjects) {
    // The effect is switched off only if a hint was running, so an outline shown by selection
    // stays.
    if (_autoHintTweener.IsActive()) {
        _autoHintTweener.Kill();
        _autoHintTweener = {};
        if (_highlight) {
            _highlight->SetEnabled(false);
            _highlight->highlighted = false;
        }
    }
    if (!callOnExtraObjects) return;
    for (auto& e : extraObjects)
        if (e && e->extraObjectType == ExtraObjectType::LinkedObject && e->DependentObject())
            e->DependentObject()->DisableAutoHintAnim(false);
    for (auto& e : dependentExtraObjects)
        if (e && e->extraObjectType == ExtraObjectType::LinkedObject && e->Owner())
            e->Owner()->DisableAutoHintAnim(false);
}
