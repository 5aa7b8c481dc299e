#include "game/level/content/TilePackTemplates.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/level/content/ConfigObjects.h"
#include "game/level/content/DragableObjectHelper.h"
#include "game/level/content/SeasonalTiles.h"
#include "game/level/content/TileFace.h"

namespace {

// The tile models are authored small and the tile scales them up by its base scale
// (33, 17.6, 33), so the model box is a tile of 1 x 0.35 x 1 on the board: a layer step of the
// layered boards high, and a little narrower than their column and row steps and the holder's
// slots, so neighbours do not touch.

}  // namespace

engine::Prefab TilePackTemplates::Template(const std::string& id, const std::string& face) {
    return engine::Prefab(id, [face](engine::GameObject& root) {
        // Authored in the tiles' resting orientation, as the look is turned to show upright in
        // it: a new instance poured from a pile starts face up and upright.
        root.transform().SetLocalEulerAngles(kRestingAngles);
        root.AddComponent<engine::BoxCollider>()->SetSize(TilePackTemplates::kModelSize);
        root.AddComponent<DragableObjectHelper>();
        root.AddComponent<TileFace>()->facePath = face;
        auto* look = engine::GameObject::Create(kLookName, &root.transform());
        look->transform().SetLocalEulerAngles(kRestingAngles);
        auto* box = look->AddComponent<engine::MeshRenderer>();
        box->size = kModelSize;
        box->color = kTileColor;
        box->texture = face;
        // Every side carries the picture, so a tile that settles upside down or on its edge is
        // still told apart; a narrow rim shows the picture's middle band, not a squashed copy.
        box->faceTextureMask = engine::kAllFaces;
        box->cropPictureToFace = true;
    });
}

void TilePackTemplates::Register(const std::string& pack, const std::string& id,
                                 const std::string& face) {
    engine::Resources::RegisterPrefab("Packs/" + pack + "/" + id, Template(id, face));
}

SpecialPack TilePackTemplates::SpecialWeekPacks(const std::vector<std::string>& themes) {
    SpecialPack out;
    for (const std::string& theme : themes) {
        Pack pack;
        pack.packName = theme;
        for (int i = 0; i < 100; ++i) {
            const std::string id = theme + (i < 10 ? "_0" : "_") + std::to_string(i);
            const std::string face = std::string(kSpecialWeekFaceFolder) + id;
            std::error_code missing;
            if (!std::filesystem::exists(engine::Resources::Root() / (face + ".png"), missing))
                break;
            pack.objectList.push_back(Template(id, face));
        }
        if (!pack.objectList.empty()) out._packs.push_back(std::move(pack));
    }
    return out;
}

int TilePackTemplates::RegisterAll(const ConfigObjects& table) {
    int count = 0;
    for (const auto& row : table.GetAllConfig()) {
        std::string pack = ConfigObjectsRecord::GetValue(row->PackID);
        std::string id = ConfigObjectsRecord::GetValue(row->ID);
        if (pack.empty() || id.empty()) continue;
        Register(pack, id, std::string(kFaceFolder) + id);
        ++count;
    }
    // The seasonal packs are in no table: a season's tile is there when its face is.
    for (const SeasonalTiles::Season& season : SeasonalTiles::Seasons())
        for (int i = 0; i < season.tilesInPack; ++i) {
            const std::string id = season.TileId(i);
            const std::string face = std::string(kSeasonFaceFolder) + id;
            std::error_code missing;
            if (!std::filesystem::exists(engine::Resources::Root() / (face + ".png"), missing))
                continue;
            Register(season.packId, id, face);
            ++count;
        }
    return count;
}
