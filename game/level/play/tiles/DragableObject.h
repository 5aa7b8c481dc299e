#pragma once
// A three-dimensional tile on the board: its physics body, its scale and rotation rules, the
// steps by which spawners prepare and place it, its flight into the holder and back, its
// reactions to boosters, its outline while pressed or hinted, and its return to the pool.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/level/content/ObjectDataModel.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/DragableShadowCuber.h"
#include "game/level/play/tiles/MiniBoosterType.h"
#include "sdk/highlight/HighlightEffect.h"

class DragableObject : public engine::Behaviour, public engine::ICollisionHandler {
public:
    static constexpr engine::Color OUTLINE_COLOR{1.0f, 168.0f / 255.0f, 25.0f / 255.0f, 1.0f};
    static constexpr float OUTLINE_WIDTH = 0.5f;
    static constexpr float OUTLINE_GROW_WIDTH = 0.0f;
    // Base scale of a plain tile.
    static constexpr engine::Vec3 kPlainTileScale{33, 17.6f, 33};
    // A tile in the holder is this much smaller than on the board (before the screen ratio).
    static constexpr float kHolderScale = 0.935f;
    static constexpr int kDragableLayer = 9;
    // Half a tile's side on the board (the tile is 1 x 1 across at its template scale).
    static constexpr float kHalfFootprint = 0.5f;
    // Half a tile's height on the board (0.35 high).
    static constexpr float kHalfHeight = 0.175f;

    // The mask of the layer named "Dragable".
    static engine::LayerMask DragableLayerMask();

    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::Collider> boxCollider;
    int index = 0;
    int cloneIndex = 0;
    bool isFlying = false;
    bool isDroping = false;
    bool isPrepareToDespawn = false;
    float tempRatio = 1;
    DataTable::ObjectDataPtr ObjectData;
    engine::Vec3 originScale{1, 1, 1};
    engine::Vec3 OriginRotate{0, 180, 0};
    engine::Ref<DragableShadowCuber> _shadowCuber;
    engine::Ref<sdk::HighlightEffect> _highlight;
    engine::TweenHandle _highlightTweener;
    engine::TweenHandle _autoHintTweener;
    std::vector<engine::Ref<BaseExtraObject>> extraObjects;
    std::vector<engine::Ref<BaseExtraObject>> dependentExtraObjects;
    ::MiniBoosterType _miniBoosterType = ::MiniBoosterType::Nope;
    bool OnSelected_EnableRotate = true;
    bool OnSelected_EnableScale = true;
    bool OnDeselected_EnableScale = true;
    bool ReadyForDropToHolder = false;
    bool _fixedPositionOnInitStep2 = false;

    engine::Rigidbody* Rig() const { return rig.get(); }
    void SetRig(engine::Rigidbody* r) { rig = r; }
    engine::Collider* BoxCollider() const { return boxCollider.get(); }
    void SetBoxCollider(engine::Collider* c) { boxCollider = c; }
    int OldIndexOnlyUseForOldLogic() const { return index; }
    int CloneIndex() const { return cloneIndex; }
    bool IsPrepareToDespawn() const { return isPrepareToDespawn; }
    float TempRatio() const { return tempRatio; }
    sdk::HighlightEffect* Highlight() const { return _highlight.get(); }
    ::MiniBoosterType MiniBoosterType() const { return _miniBoosterType; }
    void SetMiniBoosterType(::MiniBoosterType t) { _miniBoosterType = t; }
    // The base scale times the remote object size (percent) while a level runner exists.
    engine::Vec3 OriginScale() const;
    engine::Vec3 BoardScale() const { return OriginScale() * tempRatio; }
    engine::Vec3 HolderScale() const;
    // False when any extra object forbids the tap sound.
    bool EnableTapSound() const;

    // Spawn steps, in the order the spawners call them.
    // The tile component of an object from the pool; one is added (and OnFirstSpawn run) the
    // first time the object is spawned.
    static DragableObject* OfSpawned(engine::GameObject& go);
    void OnFirstSpawn();
    void InitStep1(int i, int cloneIndex);
    void InitStep2(engine::Vec3 pos, engine::Vec3 rot, engine::Transform* pileHead, float ratio);
    void FixedThisPositionOnInitStep2() { _fixedPositionOnInitStep2 = true; }

    // Taking into the holder.
    engine::Routine ActionBeforeDropToHolder(bool isHint);
    void OnDropToTarget(engine::Vec3 targetPos, float duration);
    engine::Routine ActionAfterDropToHolder(std::function<void()> callback);

    // Extra objects: a new one of the type from the loader, owned by this tile (and depending on
    // secondObject when the kind takes it); none when the kind refuses, the refused one back in
    // the pool.
    BaseExtraObject* InitStepExtraObject(ExtraObjectType type, DragableObject* secondObject);
    BaseExtraObject* RestoreExtraObject(ExtraObjectType type, DragableObject* secondObject,
                                        BaseExtraObject::PosAndRot posAndRot);

    // Back to the board, boosters, leaving the board.
    void OnContinue();
    void OnContinueTrigger();
    void OnUseForMagnet();
    void OnUseForThunder();
    void Despawn(float afterDuration);
    bool IsOut() const;
    void Relocate();

    // Selection and outline.
    void InitHighlight();
    void OnSelected(bool isInstant, bool isProactive, bool skipRotate, float scaleValue,
                    float outlineDuration);
    void OnDeselected(bool isProactive);
    void EnableOutline(float duration);
    void DisableOutLine(float delay, float fadeoutDuration);
    void EnableAutoHintAnim(bool callOnExtraObjects);
    void DisableAutoHintAnim(bool callOnExtraObjects);

    void SetWillPlayAnimationMoveUp() {}
    void ResetWillPlayAnimationMoveUp() {}
    void EnablePhysic() {}
    std::string ExtraObjectToString() const { return {}; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Runs fn after seconds of game time unless the tile went back to the pool (or was taken
    // out again) meanwhile. A plain fn is kept inside the call itself, not allocated (every
    // tile placed makes one).
    template <class F>
    engine::TweenHandle After(float seconds, F fn) {
        return engine::Tweens::DelayedCall(this, seconds, [this, stamp = _lifeStamp, fn] {
            if (_lifeStamp == stamp) fn(*this);
        });
    }
    void SetOutlineWidth(float width);
    void HighlightOff();
    void OnWallContact(engine::GameObject& other);
    void DespawnNow();
    engine::Routine RunExtraObjectsBeforeDrop(bool isHint);
    engine::Routine RunExtraObjectsAfterDrop();
    BaseExtraObject* AttachExtraObject(ExtraObjectType type, DragableObject* secondObject,
                                       const std::function<bool(BaseExtraObject&)>& init);

    // Bumped whenever the tile starts a new life (prepared again or despawned).
    uint32_t _lifeStamp = 0;
};

// A tile's kind: its data's unique id; empty for no tile or a tile without data.
inline std::string KindOf(const DragableObject* tile) {
    return tile && tile->ObjectData ? tile->ObjectData->UniqueID() : std::string();
}
