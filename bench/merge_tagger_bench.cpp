// One scan of the requirement tagger: 3 shown customers with 3 order lines each over an
// 80-record board (every record reset, then tagged for each customer's orders), against one
// copy of the board's record list (`CurrentObjectsPresence`) in the same iteration (`ratio`).
// The scan runs as the game asks for it, on the frame after the request, so its time includes
// one frame of an engine with nothing else to do. Debian's benchmark library is a debug build:
// read the ratio, not the times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/RequirementTagger.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "support/merge/CustomerFixtures.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRecords = 80;
const char* const kBranches[] = {"Base", "Rose", "Tulip", "Daisy", "Lily"};

void BM_TaggerScan(benchmark::State& state) {
    engine::Engine engine;
    auto progress = std::make_shared<MergeGame::UserCustomerProgress>();
    auto list = std::make_shared<MergeGame::FullMatchRequirementObjectList>();
    auto board = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
    auto* go = engine::GameObject::Create("Tagger");
    go->SetActive(false);
    auto* tagger = go->AddComponent<MergeGame::RequirementTagger>();
    tagger->_customerProgress = progress;
    tagger->_fullMatchObjects = list;
    tagger->_boardObjects = board;
    tagger->_onMatchedObjectCountIncreased = std::make_shared<SoSystem::GameEvent>();
    go->SetActive(true);

    MergeGame::FullMatchRequirementObjectList::Objects records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back(merge_support::Object(kBranches[i % 5], 1 + i % 6, i % 9, i / 9));
    board->Init(records, true);
    std::vector<MergeGame::UserCustomerProgress::Customer> customers;
    for (int c = 0; c < 3; ++c)
        customers.push_back(merge_support::Customer(
            101 + c,
            {{kBranches[c], 1 + c, 2}, {kBranches[c + 1], 2 + c, 1}, {kBranches[c + 2], 3, 3}}));
    progress->Init(customers);
    engine.Step(1.0f / 60);  // the scan the queue change asked for, outside the timing

    double scans = 0, copies = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        tagger->ScanAndTag();
        engine.Step(1.0f / 60);
        const auto b = Clock::now();
        const auto copy = board->CurrentObjectsPresence();
        const auto c = Clock::now();
        benchmark::DoNotOptimize(copy.data());
        scans += std::chrono::duration<double>(b - a).count();
        copies += std::chrono::duration<double>(c - b).count();
        state.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    state.counters["ratio"] = copies > 0 ? scans / copies : 0;
    state.counters["full_match_objects"] = list->MatchedObjectCount();
}
BENCHMARK(BM_TaggerScan)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
