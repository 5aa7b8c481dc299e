#pragma once
// Makes the collectible pieces and gives each goal kind its id, picture and effects. Mechanic
// ids: colours below 10, 10 + CollectibleType, 20 + BlockerType, 30 + SlotType.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/minigames/linking/LevelData.h"
#include "game/minigames/linking/MechanicData.h"

class CollectibleObject;

class MechanicFactory : public engine::Behaviour {
public:
    void Awake() override;
    // A piece from the pool under parent, set up and scaled to its resting size; null without a
    // template.
    CollectibleObject* CreateCollectibleObj(PellarinMatch3Kit::CollectibleType type,
                                            engine::Transform* parent);
    // Blockers are not made.
    engine::GameObject* CreateBlocker(PellarinMatch3Kit::BlockerType, engine::Transform*) {
        return nullptr;
    }
    static PellarinMatch3Kit::TileType GetTileTypeByID(int id);
    static int GetMechanicId(const PellarinMatch3Kit::LevelGoalData& goal);
    engine::ui::Sprite GetMechanicSprite(int id) const;
    std::shared_ptr<engine::Prefab> GetMechanicParticle(int) const { return nullptr; }
    std::shared_ptr<engine::Prefab> GetMechanicGoalParticle(int id) const;
    std::shared_ptr<engine::Prefab> GetMechanicHitGoalParticle(int id) const;

private:
    // The built-in data unless set otherwise.
    MechanicData* mechanicData = nullptr;
    MechanicData& Data() const;
};
