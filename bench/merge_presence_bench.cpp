// The merge board model under the moves a player makes: 10,000 moves of an object to a free
// cell, each followed by a lookup of the cell it went to, on a 10 x 10 board holding 80 objects,
// against 10,000 lookups alone over the same objects in the same iteration (`ratio`). A move to
// a free cell keeps the index's size, so no move should cost a rebuild of the index. Debian's
// benchmark library is a debug build: read the ratio, not the times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "support/merge/CustomerFixtures.h"

namespace {

using Clock = std::chrono::steady_clock;
using MergeGame::Board::BoardCoordinate;
constexpr int kSide = 10;
constexpr int kObjects = 80;
constexpr int kMoves = 10000;
const char* const kBranches[] = {"Base", "Rose", "Tulip", "Daisy", "Lily"};

void BM_MovesWithLookups(benchmark::State& state) {
    engine::Engine engine;
    auto board = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
    std::vector<BoardCoordinate> occupied, free;
    std::vector<std::shared_ptr<MergeGame::Board::BoardObjectPresence>> records;
    for (int i = 0; i < kSide * kSide; ++i) {
        const BoardCoordinate cell{i % kSide, i / kSide};
        if (i < kObjects) {
            records.push_back(merge_support::Object(kBranches[i % 5], 1 + i % 6, cell.x, cell.y));
            occupied.push_back(cell);
        } else {
            free.push_back(cell);
        }
    }
    board->Init(records, true);

    double moves = 0, lookups = 0;
    size_t found = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int m = 0; m < kMoves; ++m) {
            // The object on one occupied cell goes to one free cell; the two lists trade them.
            BoardCoordinate& from = occupied[(m * 7) % kObjects];
            BoardCoordinate& to = free[m % (kSide * kSide - kObjects)];
            board->UpdateObjectCoordinate(from, to);
            found += board->GetBoardObjectPresenceAt(to) != nullptr;
            std::swap(from, to);
        }
        const auto b = Clock::now();
        for (int m = 0; m < kMoves; ++m)
            found += board->GetBoardObjectPresenceAt(occupied[(m * 7) % kObjects]) != nullptr;
        const auto c = Clock::now();
        moves += std::chrono::duration<double>(b - a).count();
        lookups += std::chrono::duration<double>(c - b).count();
        state.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    benchmark::DoNotOptimize(found);
    state.counters["ratio"] = lookups > 0 ? moves / lookups : 0;
    state.counters["objects"] = board->BoardObjectCount();
    // Every lookup after a move and every lookup alone found its object.
    state.counters["missed"] =
        static_cast<double>(2 * kMoves * state.iterations()) - static_cast<double>(found);
}
BENCHMARK(BM_MovesWithLookups)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
