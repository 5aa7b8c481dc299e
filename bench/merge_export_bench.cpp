// The merge save's cloud text: ExportUserDataString of a merge state with 80 board objects,
// 13 customers (three order lines each) and 20 album flowers (build the record, MessagePack,
// one LZ4 block, Base64), against the plain MessagePack encode of the same record in the same
// iteration (`ratio`; Debian's benchmark library is a debug build, so read the ratio, not the
// times). `bytes` is the text's length, `plain_bytes` the plain encoding's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/Startup.h"

namespace {

using namespace MergeGame;

// Times the text export of a live serializer against re-encoding a record decoded from that same
// serializer, so both sides carry the same state. MakeSerializer fills the state once; the
// benchmark decodes one byte export, checks its object and flower counts, and only then enters the
// loop. Each iteration takes three clock readings, and the two summed intervals give the ratio
// after the loop.
const char* const kBranches[] = {"Base", "Rose", "Tulip", "Daisy", "Lily", "Orchid"};

std::unique_ptr<MergeGameDataSerializer> MakeSerializer() {
    auto s = std::make_unique<MergeGameDataSerializer>();
    s->_boardObjects = std::make_shared<Board::BoardObjectPresenceList>();
    s->_customer = std::make_shared<UserCustomerProgress>();
    s->_flowerCollection = std::make_shared<FlowerCollection>();
    s->FreshInitData();  // data available, every part empty
    std::vector<Board::BoardObjectPresenceList::Record> board;
    for (int i = 0; i < 80; ++i) {
        auto p = std::make_shared<Board::BoardObjectPresence>();
        p->branchName = kBranches[i % 6];
        p->level = i % 9;
        // Column and row on a grid nine cells wide give each object its own cell: i = 0 lands on
        // {0, 0} and i = 79 on {7, 8}.
        p->coordinate = {i % 9, i / 9};
        p->type = static_cast<Board::BoardObjectType>(i % 3);
        p->activeFactor = i % 2;
        board.push_back(std::move(p));
    }
    s->_boardObjects->Init(board, true);
    std::vector<UserCustomerProgress::Customer> customers;
    for (int c = 0; c < 13; ++c) {
        auto d = std::make_shared<CustomerDescription>();
        d->id = 101 + c;
        // The three branches follow each other in the table and wrap at its end, so one customer
        // never asks for the same branch twice: c = 4 gives Lily, Orchid and Base.
        for (int o = 0; o < 3; ++o) d->orders.push_back({kBranches[(c + o) % 6], o + 2, 1});
        d->rewardIds = {0, 1};
        d->rewardQuantities = {40 + c, 2};
        customers.push_back(std::move(d));
    }
    s->_customer->Init(customers);
    s->_customer->SetMissionDate("01/01/2027 9:00:00 AM");
    // The six name stems repeat, so the number f + 1 tells flowers of one name apart: f = 0 and f
    // = 6 are both "Base_Lily", numbered 1 and 7.
    for (int f = 0; f < 20; ++f)
        s->_flowerCollection->AddFlower({std::string(kBranches[f % 6]) + "_Lily", f + 1, "", true});
    s->_userGem = std::make_shared<SoSystem::IntegerVariable>();
    s->_userGem->SetValue(200);
    s->_tutorialRecord = std::make_shared<IntegerListVariable>();
    for (int id : {1, 2, 3}) s->_tutorialRecord->Add(id);
    // The user id and the clock are constants, so these two inputs are the same in each export.
    s->SetUserIdSource([] { return std::string("player-0001"); });
    s->SetClockSource([] { return std::string("01/01/2027 9:30:00 AM"); });
    return s;
}

using Clock = std::chrono::steady_clock;

void BM_MergeExportUserDataString(benchmark::State& state) {
    Startup::Run();
    const auto s = MakeSerializer();
    const auto record = MergeGameDataSerializer::Decode(*s->ExportUserDataByte(false));
    if (!record || !record->boardObjects || record->boardObjects->size() != 80 ||
        record->flowerCollection.flowers->size() != 20) {
        state.SkipWithError("the state is not the one to measure");
        return;
    }
    double ours = 0, plain = 0;
    size_t bytes = 0, plainBytes = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        const std::string text = s->ExportUserDataString();
        const auto b = Clock::now();
        // This side starts from the finished record, so the cost of gathering the live state falls
        // on the export alone.
        const auto encoded = Save::MessagePackSerializer::Serialize(*record);
        const auto c = Clock::now();
        // Both results are consumed after the last clock reading, which keeps this out of either
        // interval.
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(encoded->data());
        bytes = text.size();
        plainBytes = encoded->size();
        ours += std::chrono::duration<double>(b - a).count();
        plain += std::chrono::duration<double>(c - b).count();
        // Only the export counts as the iteration's time; the plain encode shows up through the
        // ratio.
        state.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["plain_bytes"] = static_cast<double>(plainBytes);
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}
BENCHMARK(BM_MergeExportUserDataString)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
