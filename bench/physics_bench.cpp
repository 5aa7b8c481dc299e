#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "RayBox.h"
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
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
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
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SceneRaycastBoard300);

// The tap pick through the scene queries against the plain ray-box loop over the same 300
// boxes (each box kept as its centre, its three axes and half sizes; the ray's offset and
// direction projected on each axis and clipped by its slab). Both run in every iteration;
// counter ratio = pick time / loop time, agree = share of rays where both give the same
// distance (to a millimetre).
struct TileBox {
    Vec3 position;
    Quat rotation;
    Vec3 half;
};

using bench_support::NearestBox;
using bench_support::PlainBox;

std::vector<PlainBox> Plain(const std::vector<TileBox>& boxes) {
    std::vector<PlainBox> out;
    for (const TileBox& b : boxes)
        out.push_back(bench_support::MakePlainBox(b.position, b.rotation, b.half));
    return out;
}

constexpr Vec3 kTileHalf{0.45f, 0.1f, 0.45f};

// 300 tiles: laid flat in a 20 x 15 grid, or dropped in a heap inside four walls and left to
// settle. Returns the boxes where the tiles stand.
std::vector<TileBox> MakeTiles(bool piled) {
    std::vector<GameObject*> tiles;
    if (piled) {
        auto wall = [](Vec3 pos, Vec3 size) {
            GameObject* w = GameObject::Create("Wall");
            w->transform().SetPosition(pos);
            w->AddComponent<BoxCollider>()->SetSize(size);
        };
        wall({5, -0.5f, 5}, {12, 1, 12});
        wall({-1, 2, 5}, {0.2f, 6, 12});
        wall({11, 2, 5}, {0.2f, 6, 12});
        wall({5, 2, -1}, {12, 6, 0.2f});
        wall({5, 2, 11}, {12, 6, 0.2f});
    }
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Tile");
        if (piled) {
            go->transform().SetPosition({(i % 10) * 1.0f + 0.05f * (i / 100),
                                         0.3f + (i / 10) * 0.25f,
                                         ((i / 10) % 10) * 1.0f - 0.03f * (i % 7)});
            go->transform().SetRotation(Quat::Euler(3.0f * (i % 5), 7.0f * i, 0));
        } else {
            go->transform().SetPosition({(i % 20) * 1.0f, 0.25f * (i % 3), (i / 20) * 1.0f});
        }
        go->AddComponent<BoxCollider>()->SetSize(kTileHalf * 2);
        go->AddComponent<Rigidbody>()->SetIsKinematic(!piled);
        tiles.push_back(go);
    }
    if (piled)
        for (int f = 0; f < 60 * 15; ++f) Engine::Current().Step(1.0f / 60);
    std::vector<TileBox> boxes;
    for (GameObject* go : tiles)
        boxes.push_back({go->transform().position(), go->transform().rotation(), kTileHalf});
    return boxes;
}

void PickAgainstBruteForce(benchmark::State& state, bool piled) {
    Engine engine;
    const std::vector<TileBox> boxes = MakeTiles(piled);
    const std::vector<PlainBox> plain = Plain(boxes);
    Vec3 lo = boxes[0].position, hi = lo;
    for (const TileBox& b : boxes) {
        lo = {std::min(lo.x, b.position.x), 0, std::min(lo.z, b.position.z)};
        hi = {std::max(hi.x, b.position.x), 0, std::max(hi.z, b.position.z)};
    }
    // Taps from a camera above and a little to the side, spread over the board.
    std::vector<Vec3> origins;
    for (int i = 0; i < 256; ++i)
        origins.push_back({lo.x + (hi.x - lo.x) * static_cast<float>(i * 37 % 101) / 100.0f, 15,
                           lo.z + (hi.z - lo.z) * static_cast<float>(i * 61 % 103) / 102.0f});
    const Vec3 dir = Vec3{0.1f, -1, 0.15f}.Normalized();
    using Clock = std::chrono::steady_clock;
    Clock::duration pick{}, brute{};
    size_t k = 0, agree = 0, hits = 0, missed = 0, off = 0;
    double errsum = 0;
    for (auto _ : state) {
        const Vec3 o = origins[k];
        k = (k + 1) % origins.size();
        auto t0 = Clock::now();
        RaycastHit hit;
        const bool got = Physics::Raycast(o, dir, hit, 50);
        auto t1 = Clock::now();
        const float want = NearestBox(plain, o, dir);
        auto t2 = Clock::now();
        pick += t1 - t0;
        brute += t2 - t1;
        benchmark::DoNotOptimize(hit);
        hits += got;
        // Walls and floor are hit too; compare only where a tile is nearest by brute force.
        if (std::isfinite(want) && got && std::fabs(hit.distance - want) < 1e-3f)
            ++agree;
        else if (!std::isfinite(want))
            ++agree;
        else if (!got)
            ++missed;
        else {
            errsum += std::fabs(hit.distance - want);
            ++off;
        }
    }
    state.counters["ratio"] = static_cast<double>(pick.count()) /
                              static_cast<double>(std::max<Clock::rep>(1, brute.count()));
    state.counters["agree"] = static_cast<double>(agree) / static_cast<double>(state.iterations());
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
    // Rays on a tile the pick missed, and the mean distance error where both hit but differ.
    state.counters["missed"] = static_cast<double>(missed);
    state.counters["off_by"] = off ? errsum / static_cast<double>(off) : 0;
}

void BM_PickFlat300(benchmark::State& state) { PickAgainstBruteForce(state, false); }
BENCHMARK(BM_PickFlat300);

void BM_PickPiled300(benchmark::State& state) { PickAgainstBruteForce(state, true); }
BENCHMARK(BM_PickPiled300);

}  // namespace

BENCHMARK_MAIN();
