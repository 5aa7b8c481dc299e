#pragma once
// A link ties two tiles into one body: they lie side by side, fall and turn together, a tap on
// either takes both, and the link breaks with a short animation as they leave for the holder.
// The link is the physics body; the tiles are its kinematic children, the owner on its +x side.
#include <functional>
#include <memory>

#include "game/level/play/tiles/BaseExtraObject.h"

namespace engine {
class Collider;
class ParticleSystem;
class Prefab;
class Rigidbody;
}  // namespace engine

class LinkedObject : public BaseExtraObject {
public:
    static constexpr const char* kConnectionName = "Connection";
    static constexpr const char* kParticlesName = "UnlockParticles";
    // The link's template, as loaded from "BaseExtraObject/LinkedObject".
    static std::shared_ptr<engine::Prefab> MakeTemplate();

    LinkedObject() { extraObjectType = ExtraObjectType::LinkedObject; }

    int DropToHolder_PriorityLevel() const override { return 2; }
    bool IsDespawnOnTouch() const override { return true; }
    void OnFirstSpawn() override;
    bool InitWithOwner(DragableObject* _owner, DragableObject* _dependentObject) override;
    bool RestoreWithOwner(DragableObject* _owner, DragableObject* _dependentObject,
                          PosAndRot localPosAndRot) override;
    void InitStep2(engine::Vec3 pos, engine::Vec3 rot, engine::Transform* pileHead,
                   bool isProactive) override;
    void OnSelected(bool callFromOwner, bool isInstant, bool isProactive) override;
    void OnDeselected(bool callFromOwner, bool isProactive) override;
    engine::Routine ActionBeforeDropToHolder(bool callFromOwner, bool isHint) override;
    void Despawn() override;
    std::optional<nlohmann::ordered_json> ToJsonObjectForSave() const override;

    // Both tiles back into their places in the link.
    void SyncPositionAndRotation();
    // The break: 0.6 s at a scale time of 1.
    engine::Routine UnlockLinkedObject(float scaleTime, std::function<void()> callBack);

    // The partner of a hinted tile stays where it lies, unthrown and without its outline.
    static void LeaveOnBoard(DragableObject& partner);

    bool WasUnlocked() const { return _wasUnlockedTemp; }
    bool WasDespawned() const { return _wasDespawn; }
    engine::Rigidbody* RigComp() const;
    engine::Collider* ColliderComp() const;
    engine::GameObject* LinkingObj() const;

private:
    void SetUnlocked(bool value);
    // The tile as the link's kinematic, frozen, trigger child at its board size.
    void Hold(DragableObject& tile);
    void Release(DragableObject& tile);
    engine::ParticleSystem* UnlockParticles() const;

    float _distant = 1.05f;
    bool _wasUnlockedTemp = false;
    bool _wasDespawn = false;
};
