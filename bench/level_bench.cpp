// Cost of level play on a 300-tile board: a frame while triples fly to the holder, match and
// tween away, and a whole board cleared triple by triple. Tiles are sent to the holder the way
// a tap does once the tile is picked.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchHolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

constexpr int kTiles = 300;
constexpr float kFrame = 1.0f / 60;
// Frames between two triples sent: the frame benchmark keeps pace with the holder (so the board
// it measures stays at its size); the whole level taps faster than the holder takes them.
constexpr int kGap = 30;
constexpr int kFastGap = 20;

using bench_support::MakeHolder;

// A game scene with a level runner and a board of kTiles tiles, three of each kind, in piles.
struct Level {
    engine::Engine engine;
    GameManager* runner = nullptr;
    std::shared_ptr<engine::Prefab> tileTemplate;

    Level() {
        const auto folder = std::filesystem::temp_directory_path() / "tessera_level_bench";
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder.string());
        engine::Physics::SetLayerName(DragableObject::kDragableLayer, "Dragable");
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 16, 0});
        cam->transform().SetEulerAngles({90, 0, 0});
        auto* plane = engine::GameObject::Create("Plane");
        plane->transform().SetPosition({0, -0.5f, 0});
        plane->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        auto* runnerObject = engine::GameObject::Create("GameManager");
        runner = runnerObject->AddComponent<GameManager>();
        GameManager::SetInstance(runner);
        BoxManager* holder8 = MakeHolder("Holder8", 8, -7.1f);
        LevelScene::WireBoard(*runner, cam->AddComponent<engine::Camera>(), MakeHolder("Holder7", 7, -7.0f), holder8);
        holder8->gameObject().SetActive(false);
        tileTemplate = std::make_shared<engine::Prefab>("Tile", [](engine::GameObject& root) {
            root.AddComponent<engine::BoxCollider>()->SetSize(TilePackTemplates::kModelSize);
            root.AddComponent<engine::MeshRenderer>()->size = TilePackTemplates::kModelSize;
        });
        engine.Step(kFrame);
    }

    void Deal() {
        for (int i = 0; i < kTiles; ++i) {
            engine::GameObject* go = GPoolManager::I()->Spawn(tileTemplate);
            auto* tile = DragableObject::OfSpawned(*go);
            auto data = std::make_shared<DataTable::ObjectData>();
            data->PackID = "P";
            data->ID = "K" + std::to_string(i / 3);
            tile->ObjectData = data;
            tile->InitStep1(i, i);
            // 20 by 15 on the floor, apart enough that no tile pushes another off.
            const float x = (static_cast<float>(i % 20) - 9.5f) * 1.5f;
            const float z = (static_cast<float>(i / 20) - 7.0f) * 1.5f;
            tile->InitStep2({x, 0.4f, z}, tile->OriginRotate, nullptr, 1);
            RunnerProbe(runner).AddToBoard(tile);
        }
        runner->UpdatePairCount();
        for (int f = 0; f < 120; ++f) engine.Step(kFrame);  // the piles settle
    }

    // Sends the next triple on the board to the holder; false when none is left.
    bool TakeTriple() {
        std::vector<DragableObject*> three;
        for (auto& t : runner->DragableObjects()) {
            if (!t || !runner->IsOnBoard(t.get()) || runner->IsHeld(t.get()) || runner->IsQueued(t.get())) continue;
            if (!three.empty() && t->ObjectData->ID != three.front()->ObjectData->ID) continue;
            three.push_back(t.get());
            if (three.size() == 3) break;
        }
        if (three.size() < 3) return false;
        for (auto* t : three) runner->CheckThenAddObjectToHolder(t, false, false, false);
        return true;
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Level level;
    level.Deal();
    int frame = 0;
    for (auto _ : state) {
        // A new triple every kGap frames keeps the holder, matches and tweens busy.
        if (frame++ % kGap == 0 && !level.TakeTriple()) {
            state.PauseTiming();
            level.Deal();
            state.ResumeTiming();
        }
        level.engine.Step(kFrame);
    }
    benchmark::DoNotOptimize(level.runner->PairCount());
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeLevel(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        state.PauseTiming();
        level.Deal();
        state.ResumeTiming();
        int frames = 0;
        while (level.TakeTriple())
            for (int f = 0; f < kFastGap; ++f, ++frames) level.engine.Step(kFrame);
        // Taps outrun the holder (a tile that completes nothing rests 0.2 s there before the next
        // one comes in), so the queue is worked off after the last tap.
        for (int f = 0; f < 1800 && !level.runner->DragableObjects().empty(); ++f, ++frames)
            level.engine.Step(kFrame);
        for (int f = 0; f < 120; ++f) level.engine.Step(kFrame);
        state.counters["frames"] = frames;
        state.counters["left"] = static_cast<double>(level.runner->DragableObjects().size());
        state.counters["held"] = static_cast<double>(level.runner->HoldObjects().size());
        if (!level.runner->HoldObjects().empty() || !level.runner->DragableObjects().empty()) {
            const std::string error = "board not cleared: " + std::to_string(level.runner->DragableObjects().size()) +
                                      " tiles left, " + std::to_string(level.runner->HoldObjects().size()) + " held";
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
