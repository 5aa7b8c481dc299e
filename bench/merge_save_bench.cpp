// The merge save's MessagePack record: one encode and one decode of a whole merge state with 80
// board objects and 13 customers (three order lines each), against msgpack-c's own packer and
// unpacker over an array of the same shape in the same iteration (`ratio`; Debian's benchmark
// library is a debug build, so read the ratio, not the times). `bytes` is the encoded size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "game/merge/core/save/MergeSaveRecords.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/Startup.h"

namespace {

using namespace MergeGame::Save;

// Compares a round trip through MessagePackSerializer with a hand-written msgpack-c round trip of
// the same state. MakeState builds the record once, and PackSameShape writes its fields as nested
// arrays without keys, so position alone identifies a value. Each iteration runs both round trips
// back to back, then checks that the decoded record equals the source. The encoded sizes and the
// ratio of the summed times are reported after the loop.
constexpr int kBoardObjects = 80;
constexpr int kCustomers = 13;
constexpr int kOrders = 3;
const char* const kBranches[] = {"Base", "Rose", "Tulip", "Daisy", "Lily", "Orchid"};

MpMergeUserData MakeState() {
    MpMergeUserData s;
    // The lists are optional, so emplace makes this one present but empty before it is filled;
    // PackSameShape dereferences it without a test.
    s.boardObjects.emplace();
    for (int i = 0; i < kBoardObjects; ++i)
        s.boardObjects->push_back({kBranches[i % 6], i % 9, i % 9, i / 9, i % 3, i % 2});
    s.customers.emplace();
    for (int c = 0; c < kCustomers; ++c) {
        MpCustomerDescription d;
        // Ids run from 101 to 113, and the first reward quantity below from 40 to 52, so no two
        // customers are equal.
        d.id = 101 + c;
        d.orders.emplace();
        for (int o = 0; o < kOrders; ++o) d.orders->push_back({kBranches[(c + o) % 6], o + 2, 1});
        d.rewardIds = std::vector<int32_t>{0, 1};
        d.rewardQuantities = std::vector<int32_t>{40 + c, 2};
        s.customers->push_back(std::move(d));
    }
    // From here on the smaller parts are filled. Fields not assigned in this function, such as
    // tutorialMainStep and claimDailyMissionReward, keep their defaults but are still packed.
    s.flowerContainer = std::vector<MpFlowerInContainer>{{"Rose", 8}, {"Lily", 9}};
    s.currency = {0, 200, 65, 1};
    s.flowerCollection = {12, std::vector<MpFusionFlower>{{"RoseLily", 1, true}}, false};
    s.goal = 5;
    s.remainSecondsForNextEnergy = 912.5f;
    s.dirties = std::vector<bool>{true, false, true};
    s.containerSlotCount = 6;
    s.endSessionTime = "2027-01-01 09:00:00";
    s.version = 3;
    s.tutorialRecord = std::vector<int32_t>{1, 2, 3};
    s.userId = "player-0001";
    s.currentMissionDate = "2027-01-01";
    return s;
}

// The same shape written with msgpack-c's packer directly.
void PackSameShape(msgpack::packer<msgpack::sbuffer>& pk, const MpMergeUserData& s) {
    // Text is optional: a missing one is written as nil, so it still takes up its slot in the
    // surrounding array.
    auto text = [&pk](const MpText& t) {
        if (t)
            pk.pack(*t);
        else
            pk.pack_nil();
    };
    // An array header promises an exact number of elements, and a nested array counts as one. The
    // 19 here are five nested parts, then the 14 values from goal to currentMissionDate; adding or
    // removing a field means changing this number too, or the reader loses its place.
    pk.pack_array(19);
    pk.pack_array(static_cast<uint32_t>(s.boardObjects->size()));
    for (const auto& b : *s.boardObjects) {
        pk.pack_array(6);
        text(b.branch);
        pk.pack(b.level).pack(b.x).pack(b.y).pack(b.type).pack(b.activeFactor);
    }
    pk.pack_array(static_cast<uint32_t>(s.customers->size()));
    for (const auto& c : *s.customers) {
        // Four elements: the id, the array of orders and the two reward lists, which write their
        // own array headers when packed as vectors.
        pk.pack_array(4);
        pk.pack(c.id);
        pk.pack_array(static_cast<uint32_t>(c.orders->size()));
        for (const auto& o : *c.orders) {
            pk.pack_array(3);
            text(o.branch);
            pk.pack(o.level).pack(o.quantity);
        }
        pk.pack(*c.rewardIds).pack(*c.rewardQuantities);
    }
    pk.pack_array(static_cast<uint32_t>(s.flowerContainer->size()));
    for (const auto& f : *s.flowerContainer) {
        pk.pack_array(2);
        text(f.branch);
        pk.pack(f.level);
    }
    pk.pack_array(4)
        .pack(s.currency.coin)
        .pack(s.currency.gem)
        .pack(s.currency.energy)
        .pack(s.currency.freeEnergyClaimCount);
    // The third element, isDirty, is packed only after the whole flower list, because the order of
    // the calls is the order in the array.
    pk.pack_array(3).pack(s.flowerCollection.capacity);
    pk.pack_array(static_cast<uint32_t>(s.flowerCollection.flowers->size()));
    for (const auto& f : *s.flowerCollection.flowers) {
        pk.pack_array(3);
        text(f.genre);
        pk.pack(f.order).pack(f.imageAvailable);
    }
    pk.pack(s.flowerCollection.isDirty);
    pk.pack(s.goal).pack(s.remainSecondsForNextEnergy).pack(s.dailyEnergyGemPurchaseCount);
    pk.pack(*s.dirties).pack(s.claimDailyMissionReward).pack(s.containerSlotCount);
    pk.pack(s.tutorialMainStep).pack(s.tutorialSubStep);
    text(s.endSessionTime);
    pk.pack(s.flowerContainerDirty).pack(s.version).pack(*s.tutorialRecord);
    text(s.userId);
    text(s.currentMissionDate);
}

using Clock = std::chrono::steady_clock;

void BM_MergeSaveEncodeDecode(benchmark::State& state) {
    MergeGame::Startup::Run();
    const MpMergeUserData s = MakeState();
    double ours = 0, theirs = 0;
    size_t bytes = 0, theirBytes = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        const auto encoded = MessagePackSerializer::Serialize(s);
        const auto decoded = MessagePackSerializer::Deserialize<MpMergeUserData>(*encoded);
        const auto b = Clock::now();
        // The buffer is made anew inside the timed interval, so its growth is part of msgpack-c's
        // cost, as allocating the encoded bytes is part of the other side's.
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> pk(buffer);
        PackSameShape(pk, s);
        // The limits are, in order, array, map, string, binary and extension sizes and nesting
        // depth. This state stays well below them: its longest array has 80 elements, and its
        // deepest path (state, customers, customer, orders, order) is five arrays.
        const msgpack::object_handle handle =
            msgpack::unpack(buffer.data(), buffer.size(), nullptr, nullptr,
                            msgpack::unpack_limit(1024, 64, 4096, 4096, 64, 32));
        const auto c = Clock::now();
        // Compared after the last clock reading, so the check costs neither side any time.
        if (!decoded || !(*decoded == s)) state.SkipWithError("the state did not decode the same");
        benchmark::DoNotOptimize(handle.get().type);
        bytes = encoded->size();
        theirBytes = buffer.size();
        ours += std::chrono::duration<double>(b - a).count();
        theirs += std::chrono::duration<double>(c - b).count();
        state.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["msgpack_bytes"] = static_cast<double>(theirBytes);
    // Stays 0 when no time was summed, which avoids a division by zero.
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(BM_MergeSaveEncodeDecode)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
