#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

BodyDesc Box(Vec3 pos, float mass, Vec3 half = {0.45f, 0.1f, 0.45f}) {
    BodyDesc d;
    d.shape = ShapeDesc::Box(half);
    d.position = pos;
    d.mass = mass;
    return d;
}

// 300 static tiles: 20 x 15 columns, alternating between two layers and three heights.
void BuildBoard(PhysicsWorld& w) {
    for (int i = 0; i < 300; ++i) {
        int x = i % 20, z = i / 20;
        BodyDesc d = Box({x * 1.0f, 0.25f * (i % 3), z * 1.0f}, 0);
        d.layer = i % 2;
        w.CreateBody(d);
    }
}

void BM_RaycastBoard300(benchmark::State& state) {
    PhysicsWorld w;
    BuildBoard(w);
    // Taps over the board from a camera above, some between tiles.
    std::vector<Vec3> origins;
    for (int i = 0; i < 256; ++i)
        origins.push_back({(i * 7 % 41) * 0.5f, 10, (i * 13 % 31) * 0.5f});
    size_t k = 0, hits = 0;
    for (auto _ : state) {
        auto hit = w.Raycast(origins[k], {0, -1, 0}, 50, 1u << 0);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
        k = (k + 1) % origins.size();
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastBoard300);

void BM_SettleSteps60x150(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<PhysicsWorld>();
        w->CreateBody(Box({0, -0.5f, 0}, 0, {20, 0.5f, 20}));
        for (int i = 0; i < 150; ++i) {
            // Ten columns of fifteen, slightly staggered so they tumble.
            int col = i % 10, row = i / 10;
            BodyDesc d = Box({(col % 5) * 1.1f + 0.05f * row, 0.3f + row * 0.25f,
                              (col / 5) * 1.1f - 0.03f * row},
                             1);
            d.rotation = Quat::Euler(0, 7.0f * i, 0);
            w->CreateBody(d);
        }
        state.ResumeTiming();
        for (int s = 0; s < 60; ++s) w->Step(1.0f / 50);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettleSteps60x150)->Unit(benchmark::kMillisecond);

// The same taps through the scene queries over 300 tile objects: every query first checks each
// collider's transform chain for hand moves, so this shows what that check costs per tap.
void BM_SceneRaycastBoard300(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 300; ++i) {
        int x = i % 20, z = i / 20;
        GameObject* go = GameObject::Create("Tile");
        go->SetLayer(i % 2);
        go->transform().SetPosition({x * 1.0f, 0.25f * (i % 3), z * 1.0f});
        go->AddComponent<BoxCollider>()->SetSize({0.9f, 0.2f, 0.9f});
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    std::vector<Vec3> origins;
    for (int i = 0; i < 256; ++i)
        origins.push_back({(i * 7 % 41) * 0.5f, 10, (i * 13 % 31) * 0.5f});
    size_t k = 0, hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(origins[k], {0, -1, 0}, hit, 50, 1u << 0);
        benchmark::DoNotOptimize(hit);
        k = (k + 1) % origins.size();
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SceneRaycastBoard300);

}  // namespace

BENCHMARK_MAIN();
