#include "support/level/GameSceneFixture.h"
#include "support/level/RunnerProbe.h"

#include "game/level/content/TilePackTemplates.h"

#include "engine/input/InputInjector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/tiles/DragableObject.h"

namespace testing_support {

namespace {

// The shipped tile templates' box, so harness tiles are the size of the game's.
constexpr engine::Vec3 kTileModelSize = TilePackTemplates::kModelSize;

}  // namespace

void GameSceneFixture::SetUp() {
    EngineFixture::SetUp();
    BuildGameScene();
}

void GameSceneFixture::BuildGameScene() {
    // The game's own rig; the level flow around it (mode, clock, loader) is each test's own.
    static_cast<LevelScene::Rig&>(*this) = LevelScene::BuildRig();

    _tileTemplate = std::make_shared<engine::Prefab>("Tile", [](engine::GameObject& root) {
        root.AddComponent<engine::BoxCollider>()->SetSize(kTileModelSize);
        root.AddComponent<engine::MeshRenderer>()->size = kTileModelSize;
    });

    Step();  // the runner's Start: play field and layout
}

DragableObject* GameSceneFixture::SpawnTile(const std::string& pack, const std::string& id,
                                            engine::Vec3 pos, engine::Transform* pileHead,
                                            int cloneIndex, float ratio) {
    DragableObject* tile = SpawnOffBoard(pack, id, pos, pileHead, cloneIndex, ratio);
    RunnerProbe(runner).AddToBoard(tile);
    return tile;
}

DragableObject* GameSceneFixture::SpawnOffBoard(const std::string& pack, const std::string& id,
                                                engine::Vec3 pos, engine::Transform* pileHead,
                                                int cloneIndex, float ratio) {
    engine::GameObject* go = GPoolManager::I()->Spawn(_tileTemplate);
    auto* tile = DragableObject::OfSpawned(*go);
    auto data = std::make_shared<DataTable::ObjectData>();
    data->PackID = pack;
    data->ID = id;
    tile->ObjectData = data;
    tile->InitStep1(_spawned++, cloneIndex);
    tile->InitStep2(pos, tile->OriginRotate, pileHead, ratio);
    return tile;
}

bool GameSceneFixture::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

engine::Vec2 GameSceneFixture::ScreenPointOf(const DragableObject& tile) const {
    const engine::Vec3 p = camera->WorldToScreenPoint(tile.transform().position());
    return {p.x, p.y};
}

void GameSceneFixture::tap(const DragableObject& tile) {
    const engine::Vec2 p = ScreenPointOf(tile);
    engine::InputInjector::PointerDown(p);
    Step();
    engine::InputInjector::PointerUp(p);
    Step();
}

}  // namespace testing_support
