// Frame cost of the engine with a populated scene: 1,000 objects with a small behaviour and,
// in the second case, 200 endless yoyo tweens. Compare the two (Debian's benchmark library is
// a debug build, so absolute times mean little).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

}  // namespace

BENCHMARK_MAIN();
