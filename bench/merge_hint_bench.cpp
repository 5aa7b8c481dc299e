// Cost of looking for a mergeable pair on a full 8 x 10 board that has none (every pair of its
// 80 objects is compared: 3,160 merge checks), against 3,160 bare merge checks of the same
// pairs. Compare the two in one run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/merge/core/board/BoardExtras.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace {

using namespace MergeGame::Board;

// 80 objects of 80 branches, each with a next level: no two of them merge.
struct FullBoard {
    // Declared first and therefore destroyed last, after the graph, the model and the records have
    // been released.
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<BoardObjectUpgradeGraph> graph = std::make_shared<BoardObjectUpgradeGraph>();
    std::shared_ptr<BoardObjectPresenceList> model = std::make_shared<BoardObjectPresenceList>();
    std::vector<std::shared_ptr<BoardObjectPresence>> records;
    // Not owned here: the component sits on the "Hinter" game object, which is made after the
    // engine.
    BoardObjectMergeHinter* hinter = nullptr;

    FullBoard() {
        engine::Log::SetEnabled(false);
        engine = std::make_unique<engine::Engine>();
        for (int i = 0; i < 80; ++i) {
            const std::string branch = "B" + std::to_string(i);
            // Each branch gets its own two nodes and one edge from level 0 to level 1, with no
            // edge between branches.
            graph->Connect(graph->AddNode(branch, 0), graph->AddNode(branch, 1), 1);
        }
        // Called by hand, and only once all 80 edges are in the graph.
        graph->OnEnable();
        for (int i = 0; i < 80; ++i) {
            auto r = std::make_shared<BoardObjectPresence>();
            r->branchName = "B" + std::to_string(i);
            // Ten cells to a row fill the board without gaps or overlaps: i = 0 is {0, 0}, i = 37
            // is {3, 7} and i = 79 is {7, 9}.
            r->coordinate = {i / 10, i % 10};
            auto* object = engine::GameObject::Create("Object")->AddComponent<BoardObject>();
            object->SetUp(r, 0, false);
            records.push_back(r);
        }
        // The model gets the same record pointers that the board objects were set up with, so both
        // sides refer to the same 80 presences.
        model->Init(records, true);
        hinter = engine::GameObject::Create("Hinter")->AddComponent<BoardObjectMergeHinter>();
        hinter->_boardPresences = model;
        hinter->_upgradeGraph = graph;
    }
};

void BM_MergeHintFullBoardWithoutPair(benchmark::State& state) {
    // Built before the loop, so the set-up of the board is not part of the measured time.
    FullBoard board;
    std::pair<BoardObject*, BoardObject*> pair;
    for (auto _ : state) {
        const bool found = board.hinter->TryFindMergablePair(pair);
        benchmark::DoNotOptimize(found);
        if (found) state.SkipWithError("the board has a mergeable pair");
    }
}

void BM_MergeHintBareCanMergeCalls(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state) {
        int merges = 0;
        // Keeping j below i visits each unordered pair once and never pairs a record with itself:
        // 80 * 79 / 2 = 3,160 calls.
        for (size_t i = 1; i < board.records.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                merges +=
                    board.graph->CanMerge(board.records[i]->branchName, board.records[i]->level,
                                          board.records[j]->branchName, board.records[j]->level);
        // Using the sum keeps the compiler from dropping the merge checks as dead work.
        benchmark::DoNotOptimize(merges);
    }
}

}  // namespace

BENCHMARK(BM_MergeHintFullBoardWithoutPair)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeHintBareCanMergeCalls)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
