// Frame cost of the merge toolkit's idle components: 10,000 frames of a scene holding 100 idle
// instances each of FeededAction, IntegerVariableToText, EventListenerThrottle and
// EffectShowHideFollowUI, against the same scene without them, both timed in each iteration
// (Debian's benchmark library is a debug build: read the ratio, not the times).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/toolkit/EffectShowHideFollowUI.h"
#include "game/merge/core/toolkit/EventListenerThrottle.h"
#include "game/merge/core/toolkit/FeededAction.h"
#include "game/merge/core/toolkit/IntegerVariableToText.h"

namespace {

constexpr int kInstances = 100;
constexpr int kFrames = 10000;

// The scene both runs share: a canvas with a panel, a cover picture, a label and an effect.
struct Scene {
    engine::ui::Image* panel = nullptr;
    engine::ui::Image* cover = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ParticleSystem* effect = nullptr;
    std::shared_ptr<SoSystem::IntegerVariable> coins =
        std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::GameEvent> channel = std::make_shared<SoSystem::GameEvent>();
};

Scene MakeScene() {
    Scene s;
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    s.panel = engine::GameObject::CreateUI("Panel", &canvas->transform())
                  ->AddComponent<engine::ui::Image>();
    s.cover = engine::GameObject::CreateUI("Cover", &canvas->transform())
                  ->AddComponent<engine::ui::Image>();
    s.cover->SetEnabled(false);
    s.label = engine::GameObject::CreateUI("Coins", &canvas->transform())
                  ->AddComponent<engine::ui::Text>();
    s.effect = engine::GameObject::Create("Effect")->AddComponent<engine::ParticleSystem>();
    return s;
}

void AddToolkit(Scene& s) {
    for (int i = 0; i < kInstances; ++i) {
        const std::string n = std::to_string(i);
        engine::GameObject::Create("Feeded" + n)->AddComponent<MergeGame::FeededAction>();
        auto* counter = engine::GameObject::Create("Counter" + n)
                            ->AddComponent<MergeGame::IntegerVariableToText>();
        counter->_continuousChange = true;
        counter->_textMesh = s.label;
        counter->_intVariable = s.coins;
        counter->SetEnabled(false);  // enabled again once wired, as scene data would be
        counter->SetEnabled(true);
        auto* throttle = engine::GameObject::Create("Throttle" + n)
                             ->AddComponent<MergeGame::EventListenerThrottle>();
        throttle->_throttle = 1;
        throttle->_eventIn = s.channel;
        throttle->SetEnabled(false);
        throttle->SetEnabled(true);
        auto* follow = engine::GameObject::Create("Follow" + n)
                           ->AddComponent<MergeGame::EffectShowHideFollowUI>();
        follow->_ignorePanels = {s.panel};
        follow->_awareUiElemenents = {s.cover};
        follow->_paricleSystem = s.effect;
        follow->_uiController = [](const engine::Component&) { return false; };
    }
}

double TimeFrames(bool withToolkit) {
    engine::Engine engine;
    Scene s = MakeScene();
    if (withToolkit) AddToolkit(s);
    engine.Step(1.0f / 60);  // Start runs here, outside the timed loop
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) engine.Step(1.0f / 60);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(s.label->text);
    return took.count();
}

void BM_IdleToolkitFrames(benchmark::State& state) {
    double base = 0, loaded = 0;
    for (auto _ : state) {
        const double b = TimeFrames(false);
        const double l = TimeFrames(true);
        base += b;
        loaded += l;
        state.SetIterationTime(l);
    }
    state.counters["base_ms_per_10k"] = 1000 * base / static_cast<double>(state.iterations());
    state.counters["ratio"] = base > 0 ? loaded / base : 0;
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_IdleToolkitFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
