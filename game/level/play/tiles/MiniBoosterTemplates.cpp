#include "game/level/play/tiles/MiniBoosterTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/level/content/DragableObjectHelper.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/MiniBoosterObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"

namespace {

void RegisterOne(MiniBoosterType type, const char* face, engine::Color color) {
    const std::string id = MiniBoosterTypeExtensions::ToStringForSave(type);
    const std::string path = std::string("Packs/") + MiniBoosterTypeExtensions::kPackID + "/" + id;
    engine::Resources::RegisterPrefab(
        path, engine::Prefab(id, [type, face, color](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>()->SetSize(TilePackTemplates::kModelSize);
            root.AddComponent<DragableObjectHelper>();
            auto* mini = root.AddComponent<MiniBoosterObject>();
            mini->miniBoosterType = type;
            mini->OriginScale = DragableObject::kPlainTileScale * MiniBoosterTemplates::kScale;
            auto* glow = engine::GameObject::Create("Particle", &root.transform());
            glow->AddComponent<engine::ParticleSystem>()->main.playOnAwake = true;
            glow->SetActive(false);
            mini->Particle = glow;
            auto* look =
                engine::GameObject::Create(TilePackTemplates::kLookName, &root.transform());
            look->transform().SetLocalEulerAngles({0, 180, 0});
            auto* box = look->AddComponent<engine::MeshRenderer>();
            box->size = TilePackTemplates::kModelSize;
            box->color = color;
            box->texture = face;
        }));
}

}  // namespace

void MiniBoosterTemplates::Register() {
    RegisterOne(MiniBoosterType::MiniClock, "Sprites/UI/clock", {0.62f, 0.86f, 1.0f, 1});
    RegisterOne(MiniBoosterType::MiniLighting, "Sprites/UI/booster_thunder",
                {1.0f, 0.9f, 0.45f, 1});
}
