// Frame cost of the engine with a populated scene: 1,000 objects with a small behaviour and,
// in the second case, 200 endless yoyo tweens. Compare the two (Debian's benchmark library is
// a debug build, so absolute times mean little). Then the cost of cycling one pooled tile.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override {
        angle += 0.5f;
        if (angle > 360) angle -= 360;
    }
};

constexpr int kObjects = 1000;
constexpr int kFrames = 10000;

void BM_EngineFrames(benchmark::State& state) {
    const int tweens = static_cast<int>(state.range(0));
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        auto* go = engine::GameObject::Create("Object" + std::to_string(i));
        go->AddComponent<Spinner>();
        objects.push_back(go);
    }
    for (int i = 0; i < tweens; ++i) {
        engine::Transform& t = objects[static_cast<size_t>(i)]->transform();
        engine::Tweens::LocalMoveTo(t, {1, 2, 3}, 0.5f + 0.001f * static_cast<float>(i))
            .Loops(-1, engine::LoopType::Yoyo)
            .Ease(engine::Ease::InOutSine);
    }
    engine.Step(1.0f / 60);  // Start runs here, outside the measured loop
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) engine.Step(1.0f / 60);
    }
    if (engine::Tweens::ActiveCount() != tweens) state.SkipWithError("tweens ended early");
    benchmark::DoNotOptimize(objects.front()->transform().localPosition());
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_EngineFrames)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// What a level restore asks of the engine per pooled tile: kill its tweens, switch it off and
// on again (its body leaves and rejoins the world) and start a new tween, with many tweens of
// other targets running. Per tile.
void BM_PooledTileCycle(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    engine::Engine engine;
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < tiles; ++i) {
        auto* go = engine::GameObject::Create("Tile" + std::to_string(i));
        go->transform().SetPosition(
            {static_cast<float>(i % 20) * 1.5f - 15, 0.5f, static_cast<float>(i / 20) * 1.5f - 10});
        go->AddComponent<Spinner>();
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::Rigidbody>()->SetConstraints(
            engine::RigidbodyConstraints::FreezeAll);
        for (int k = 0; k < 3; ++k)
            engine::Tweens::ScaleTo(go->transform(), 1.1f, 2 + 0.01f * static_cast<float>(k))
                .Loops(-1, engine::LoopType::Yoyo);
        objects.push_back(go);
    }
    engine.Step(1.0f / 60);
    size_t next = 0;
    for (auto _ : state) {
        engine::GameObject* go = objects[next];
        next = (next + 1) % objects.size();
        engine::Tweens::Kill(go->transform());
        go->SetActive(false);
        go->SetActive(true);
        engine::Tweens::ScaleTo(go->transform(), 1.1f, 2).Loops(-1, engine::LoopType::Yoyo);
        if (next == 0) {
            state.PauseTiming();
            engine.Step(1.0f / 60);  // lets ended slots be reused, as frames do in a level
            state.ResumeTiming();
        }
    }
    if (!objects.front()->GetComponent<engine::Rigidbody>()->bodyId())
        state.SkipWithError("a tile lost its body");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PooledTileCycle)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
