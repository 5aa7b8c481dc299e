#include "game/level/content/TilePackTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/level/content/ConfigObjects.h"
#include "game/level/content/DragableObjectHelper.h"
#include "game/level/content/TileFace.h"

int TilePackTemplates::RegisterAll(const ConfigObjects& table) {
    int count = 0;
    for (const auto& row : table.GetAllConfig()) {
        std::string pack = ConfigObjectsRecord::GetValue(row->PackID);
        std::string id = ConfigObjectsRecord::GetValue(row->ID);
        if (pack.empty() || id.empty()) continue;
        std::string face = std::string(kFaceFolder) + id;
        engine::Resources::RegisterPrefab(
            "Packs/" + pack + "/" + id, engine::Prefab(id, [face](engine::GameObject& root) {
                // A flat tile: wide and deep, a third as high.
                root.AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.35f, 1.0f});
                root.AddComponent<DragableObjectHelper>();
                root.AddComponent<TileFace>()->facePath = face;
            }));
        ++count;
    }
    return count;
}
