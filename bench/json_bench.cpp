// The node tree's parse of one object of many keys, per key: 1,000 keys against 100,000 in the
// same run. The `per_key_ratio` counter of the large case (its time per key over the small
// case's) stays at a small constant when the parse is linear in the keys (the large text and
// tree no longer fit the caches); comparing each new key with all earlier ones made it grow
// with the object, to hundreds at these sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Json.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string ObjectOf(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        if (i) text += ',';
        text += "\"key" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

// Seconds per key of one parse, the best of a few (the machine is shared).
double SecondsPerKey(const std::string& text, int keys) {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        engine::JsonNode n = engine::JsonNode::Parse(text);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(n.Count());
        best = std::min(best, took);
    }
    return best / keys;
}

void BM_JsonNodeObjectParse(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    constexpr int kBaseKeys = 1'000;
    const std::string text = ObjectOf(keys), base = ObjectOf(kBaseKeys);
    double perKey = 0, basePerKey = 0;
    for (auto _ : state) {
        engine::JsonNode n = engine::JsonNode::Parse(text);
        if (n.Count() != static_cast<size_t>(keys)) state.SkipWithError("keys lost");
        benchmark::DoNotOptimize(n.Count());
    }
    // Outside the timed loop: both sizes measured alike, one after the other.
    perKey = SecondsPerKey(text, keys);
    basePerKey = SecondsPerKey(base, kBaseKeys);
    state.SetItemsProcessed(state.iterations() * keys);
    state.counters["keys"] = keys;
    state.counters["per_key_ratio"] = perKey / basePerKey;
}
BENCHMARK(BM_JsonNodeObjectParse)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
