#include "support/level/GameSceneFixture.h"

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
#include "game/level/play/tiles/DragableObject.h"

namespace testing_support {

namespace {

// The shipped tile templates' box, so harness tiles are the size of the game's.
constexpr engine::Vec3 kTileModelSize = TilePackTemplates::kModelSize;

engine::GameObject* MakeWall(const char* name, engine::Vec3 size) {
    auto* wall = engine::GameObject::Create(name);
    wall->SetTag("Wall");
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
}

BoxManager* MakeHolder(const char* name, int slots, float depth, float height) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition({0, height, depth});
    auto* box = go->AddComponent<BoxManager>();
    // Slots across the holder, in its own units (the holder is flattened by its scale).
    const float spacing = 1.45f;
    for (int i = 0; i < slots; ++i) {
        auto* slot = engine::GameObject::Create(std::string(name) + "Slot" + std::to_string(i),
                                                &go->transform());
        slot->transform().SetLocalPosition({(i - (slots - 1) / 2.0f) * spacing, 0, 0});
        box->ListBoxes.push_back(&slot->transform());
    }
    return box;
}

}  // namespace

void GameSceneFixture::SetUp() {
    EngineFixture::SetUp();
    BuildGameScene();
}

void GameSceneFixture::BuildGameScene() {
    engine::Physics::SetLayerName(DragableObject::kDragableLayer, "Dragable");

    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, kCameraHeight, 0});
    camObject->transform().SetEulerAngles({90, 0, 0});
    camera = camObject->AddComponent<engine::Camera>();

    plane = engine::GameObject::Create("Plane");
    plane->transform().SetPosition({0, -0.5f, 0});
    plane->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    auto* planeLook = plane->AddComponent<engine::MeshRenderer>();
    planeLook->size = {40, 1, 40};

    walls = {MakeWall("TopWall", {40, 20, 1}), MakeWall("BotWall", {40, 20, 1}),
             MakeWall("LeftWall", {1, 20, 40}), MakeWall("RightWall", {1, 20, 40})};

    holder7 = MakeHolder("Holder7", 7, kHolder7Depth, kHolderHeight);
    holder8 = MakeHolder("Holder8", 8, kHolder8Depth, kHolderHeight);
    holder8->gameObject().SetActive(false);

    comboBar = engine::GameObject::Create("ComboBar");
    comboBar->transform().SetPosition({0, kHolderHeight, kComboBarDepth});

    auto* adBreakAnchor = engine::GameObject::Create("AdBreakCountdownWorld");
    adBreakAnchor->transform().SetPosition({0, 0, 6});

    canvasObject = engine::GameObject::CreateUI("StateGame");
    canvasObject->AddComponent<engine::ui::Canvas>();
    auto* canvasRect = canvasObject->rectTransform();

    auto bottomAnchored = [&](const std::string& name, float x) {
        auto* go = engine::GameObject::CreateUI(name, canvasRect);
        auto* rt = go->rectTransform();
        rt->anchorMin = {0.5f, 0};
        rt->anchorMax = {0.5f, 0};
        rt->pivot = {0.5f, 0.5f};
        rt->SetAnchoredPosition({x, 0});
        return rt;
    };
    boosters.clear();
    for (int i = 0; i < kBoosterCount; ++i) {
        auto* rt = bottomAnchored("InGameBooster" + std::to_string(i), (i - 1.5f) * 220);
        rt->SetSizeDelta({180, 180});
        rt->gameObject().AddComponent<engine::ui::Image>();
        boosters.push_back(rt);
    }
    probe = bottomAnchored("InGameFakeUnderBox", 0);
    auto* topLimit = engine::GameObject::CreateUI("InGameFakeTopLimit", canvasRect)->rectTransform();
    topLimit->anchorMin = {0.5f, 1};
    topLimit->anchorMax = {0.5f, 1};
    topLimit->SetAnchoredPosition({0, -260});

    auto* runnerObject = engine::GameObject::Create("GameManager");
    runner = runnerObject->AddComponent<GameManager>();
    GameManager::SetInstance(runner);
    for (auto* b : boosters) runner->InGameBoosters.push_back(b);
    runner->_inGameBoosterOffset = kBoosterOffset;
    runner->InGameFakeUnderBox = probe;
    runner->InGameFakeTopLimit = topLimit;
    runner->_inGameUnderBoxOffset = kUnderBoxOffset;
    runner->AdBreakCountdownWorld = &adBreakAnchor->transform();
    runner->StateGameRectTransform = canvasRect;
    runner->CameraMain = camera;
    runner->TopBoundary = &walls[0]->transform();
    runner->BotBoundary = &walls[1]->transform();
    runner->LeftBoundary = &walls[2]->transform();
    runner->RightBoundary = &walls[3]->transform();
    runner->BoxManagers = {holder7, holder8};
    runner->ComboBarTransform = &comboBar->transform();

    _tileTemplate = std::make_shared<engine::Prefab>("Tile", [](engine::GameObject& root) {
        root.AddComponent<engine::BoxCollider>()->SetSize(kTileModelSize);
        root.AddComponent<engine::MeshRenderer>()->size = kTileModelSize;
    });

    Step();  // the runner's Start: play field and layout
}

DragableObject* GameSceneFixture::SpawnTile(const std::string& pack, const std::string& id,
                                            engine::Vec3 pos, engine::Transform* pileHead,
                                            int cloneIndex, float ratio) {
    engine::GameObject* go = GPoolManager::I()->Spawn(_tileTemplate);
    auto* tile = go->GetComponent<DragableObject>();
    if (!tile) {
        tile = go->AddComponent<DragableObject>();
        tile->OnFirstSpawn();
    }
    auto data = std::make_shared<DataTable::ObjectData>();
    data->PackID = pack;
    data->ID = id;
    tile->ObjectData = data;
    tile->InitStep1(_spawned++, cloneIndex);
    tile->InitStep2(pos, tile->OriginRotate, pileHead, ratio);
    runner->dragableObjects.push_back(tile);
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
