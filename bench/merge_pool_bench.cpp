// Cost of 10,000 spawn-and-return cycles through the merge mode's shared pools, against making
// and destroying a copy of the same template as many times. Compare the two in one run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/merge/core/toolkit/MultiplePools.h"

namespace {

constexpr int kCycles = 10000;

// A board object's shape: a root and an image child.
engine::GameObject* MakeTemplate() {
    engine::GameObject* root = engine::GameObject::Create("Template");
    root->SetActive(false);
    engine::GameObject::Create("Image", &root->transform())->AddComponent<engine::SpriteRenderer>();
    return root;
}

void BM_MergePoolSpawnAndReturn(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    auto engine = std::make_unique<engine::Engine>();
    engine::GameObject* templ = MakeTemplate();
    auto* pools = MergeGame::MultiplePools::instance();
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            engine::GameObject* o = pools->SpawnObject(templ, 5, true);
            o->SetActive(false);  // back to its pool
        }
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

void BM_MergePoolInstantiateAndDestroy(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    auto engine = std::make_unique<engine::Engine>();
    engine::GameObject* templ = MakeTemplate();
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            templ->SetActive(true);
            engine::GameObject* o = engine::GameObject::Instantiate(*templ);
            engine::GameObject::DestroyImmediate(o);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

}  // namespace

BENCHMARK(BM_MergePoolSpawnAndReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergePoolInstantiateAndDestroy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
