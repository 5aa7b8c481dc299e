#include "game/minigames/linking/MechanicFactory.h"

#include "game/minigames/linking/CollectibleObject.h"

using PellarinMatch3Kit::GoalType;
using PellarinMatch3Kit::TileType;

namespace {
template <class T>
T At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : T{};
}
}  // namespace

void MechanicFactory::Awake() {
    if (!mechanicData) mechanicData = &MechanicData::BuiltIn();
}

MechanicData& MechanicFactory::Data() const {
    return mechanicData ? *mechanicData : MechanicData::BuiltIn();
}

CollectibleObject* MechanicFactory::CreateCollectibleObj(PellarinMatch3Kit::CollectibleType type,
                                                         engine::Transform* parent) {
    MechanicData& data = Data();
    engine::GameObject* go =
        GPoolManager::instance()->Spawn(data.collectibleObjectTemplate, parent);
    if (!go) return nullptr;
    auto* piece = go->GetComponent<CollectibleObject>();
    if (!piece) return nullptr;
    const int t = static_cast<int>(type);
    piece->Init(10 + t, At(data.collectibleObjectSprites, t), engine::Color::White());
    const float s = piece->scaleFactor;
    go->transform().SetLocalScale({s, s, s});
    return piece;
}

TileType MechanicFactory::GetTileTypeByID(int id) {
    if (id < 10) return TileType::Color;
    if (id < 20) return TileType::Collectible;
    return TileType::Blocker;
}

int MechanicFactory::GetMechanicId(const PellarinMatch3Kit::LevelGoalData& goal) {
    switch (goal.Type) {
        case GoalType::CollectSlots: return 30 + static_cast<int>(goal.slotType);
        case GoalType::CollectBlockers: return 20 + static_cast<int>(goal.blockerType);
        case GoalType::CollectCollectibles: return 10 + static_cast<int>(goal.collectibleType);
        default: return 0;
    }
}

engine::ui::Sprite MechanicFactory::GetMechanicSprite(int id) const {
    if (id >= 10 && id <= 19) return At(Data().collectibleObjectSprites, id - 10);
    if (id >= 20 && id <= 29) return At(Data().blockerSprites, id - 20);
    return {};
}

std::shared_ptr<engine::Prefab> MechanicFactory::GetMechanicGoalParticle(int id) const {
    if (id >= 10 && id <= 19) return At(Data().collectibleGoalParticles, id - 10);
    return nullptr;
}

std::shared_ptr<engine::Prefab> MechanicFactory::GetMechanicHitGoalParticle(int id) const {
    if (id >= 10 && id <= 19) return At(Data().collectibleHitGoalParticles, id - 10);
    return nullptr;
}
