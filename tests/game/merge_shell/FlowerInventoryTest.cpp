/*
 * Exercises the store of grown flowers, its synchronizer and the remote slot prices. The fixture
 * builds a container with a chosen base capacity and, where needed, a synchronizer that turns
 * shared events into calls on it and saves it to a file. Events are raised directly by the tests,
 * and results are read back from the container. The container does not enforce its slots when
 * adding, so several tests hold more flowers than it has room for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "support/EngineFixture.h"
#include "support/merge/MergeLogCapture.h"

namespace {

using MergeGame::FlowerFusionInfo;
using MergeGame::MaterialFlowerContainer;
using MergeGame::MaterialFlowerContainerSynchronizer;
using Record = MaterialFlowerContainer::Record;
using Flowers = std::vector<MaterialFlowerContainer::MatInfo>;

// Each call makes a separate record, even for equal values. That matters because the container
// recognises a repeated record by identity, not by branch and level.
Record Flower(const std::string& branch, int level) {
    auto r = std::make_shared<MergeGame::Board::BoardObjectPresence>();
    r->branchName = branch;
    r->level = level;
    return r;
}

class FlowerInventoryTest : public testing_support::EngineFixture {
protected:
    // The capacities are set before FirstTimeInit(), which starts the container empty with its
    // base capacity as the current one.
    MaterialFlowerContainer* Inventory(int baseCapacity) {
        auto* c = engine::GameObject::Create("Inventory")->AddComponent<MaterialFlowerContainer>();
        c->_baseCapacity = baseCapacity;
        c->_maxCapacity = 12;
        c->FirstTimeInit();
        return c;
    }
    // A synchronizer on its own object, enabled as it is added.
    MaterialFlowerContainerSynchronizer* Synchronizer(MaterialFlowerContainer* container,
                                                      bool useLocalData) {
        auto* go = engine::GameObject::Create("Sync");
        // The object is inactive while the fields are filled in, so the component is not enabled
        // until SetActive(true). By then the container, the switch and the events it needs are in
        // place.
        go->SetActive(false);
        auto* s = go->AddComponent<MaterialFlowerContainerSynchronizer>();
        s->_container = container;
        s->_useLocalData = std::make_shared<SoSystem::BoolVariable>();
        s->_useLocalData->SetValue(useLocalData);
        s->_onDraggedFlowerToContainer = dragged;
        s->_onFinishedFlowerFusion = fusion;
        s->_onRequestedFlowerContainerSlot = slot;
        s->_onTwoObjectsMerged = merged;
        go->SetActive(true);
        return s;
    }
    // Made anew for each test, as the fixture is. Within one test, all synchronizers share these
    // events, so a raise reaches each one that is listening.
    std::shared_ptr<SoSystem::GameEvent> dragged = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> fusion = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> slot = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> merged = std::make_shared<SoSystem::GameEvent>();
};

TEST_F(FlowerInventoryTest, SlotsFillAndABoughtSlotIsToldOnceAndPricedFromTheBase) {
    auto* inv = Inventory(3);
    int told = 0;
    inv->OnCapacityChanged.Subscribe(SoSystem::Handler<>(this, "told", [&] { ++told; }));
    for (const char* b : {"A", "B", "C"}) {
        EXPECT_FALSE(inv->IsFull());
        EXPECT_TRUE(inv->TryAdd(Flower(b, 8)));
    }
    EXPECT_TRUE(inv->IsFull());
    // Opening a slot moves the capacity from 3 to 4, which gives the full container room again and
    // notifies the subscriber once.
    inv->OpenNewSlot();
    EXPECT_FALSE(inv->IsFull());
    EXPECT_EQ(inv->CurrentCapacity(), 4);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(inv->MaxCapacity(), 12);

    // price = base + extra x (capacity - base capacity)
    inv->SetCostValues(10, 5);
    // Two slots over the base of 3 cost 10 + 5 x (5 - 3) = 20. A capacity of 1 is raised to 3,
    // which leaves only the base price of 10.
    inv->Init({}, 5);
    EXPECT_EQ(inv->GetNextSlotPrice(), 20);
    inv->Init({}, 1);  // never below the base
    EXPECT_EQ(inv->CurrentCapacity(), 3);
    EXPECT_EQ(inv->GetNextSlotPrice(), 10);
}

// Level 8 is the lowest taken. With one slot, three flowers still go in, so a caller that cares
// about room must ask IsFull() first.
TEST_F(FlowerInventoryTest, TryAddTakesEachGrownRecordOnceWithoutCheckingTheSlots) {
    auto* inv = Inventory(1);
    const Record grown = Flower("A", 8);
    struct Case {
        const char* what;
        Record flower;
        bool taken;
    } cases[] = {
        {"level 7", Flower("A", 7), false},
        {"level 8", grown, true},
        {"the same record again", grown, false},
        {"an equal but other record, past the slots", Flower("A", 8), true},
        {"level 9", Flower("B", 9), true},
        {"none", nullptr, false},
    };
    // The rows build on one another: "the same record again" is refused only because the row
    // before it stored that record.
    for (const auto& c : cases) EXPECT_EQ(inv->TryAdd(c.flower), c.taken) << c.what;
    EXPECT_EQ(inv->Flowers(), (Flowers{{"A", 8}, {"A", 8}, {"B", 9}}));
    EXPECT_EQ(inv->FlowerCount(), 3);
}

TEST_F(FlowerInventoryTest, LookupsAndRemovalsFollowTheStoredOrder) {
    auto* inv = Inventory(3);
    inv->Init({Flower("A", 8), Flower("A", 9), Flower("B", 8), Flower("C", 10)}, 3);
    EXPECT_EQ(inv->CurrentCapacity(), 3);
    EXPECT_TRUE(inv->IsFull());  // a load may hold more than the slots
    // The search starts from the first flower, A, passes over the second A and stops at B, the
    // first of another branch.
    EXPECT_EQ(inv->Find2DifferentFlowers(),
              (std::pair<std::optional<std::string>, std::optional<std::string>>{"A", "B"}));
    EXPECT_TRUE(inv->Exist("C"));
    EXPECT_FALSE(inv->Exist("D"));
    EXPECT_EQ(inv->GetMatInfoAt(1), (MaterialFlowerContainer::MatInfo{"A", 9}));
    // Four flowers have indexes 0 to 3, so 4 is just past the end. Both bad indexes give an empty
    // result.
    EXPECT_FALSE(inv->GetMatInfoAt(4));
    EXPECT_FALSE(inv->GetMatInfoAt(-1));

    inv->Remove(std::string("A"));  // the first of the branch only
    EXPECT_EQ(inv->Flowers(), (Flowers{{"A", 9}, {"B", 8}, {"C", 10}}));
    // By now the list is A 9, B 8, C 10, so index 2 is C. An int removes by position and a string
    // by branch.
    inv->Remove(2);
    inv->Remove(7);  // out of range: nothing
    inv->Remove(std::string("D"));
    EXPECT_EQ(inv->Flowers(), (Flowers{{"A", 9}, {"B", 8}}));

    inv->Init({Flower("A", 8), Flower("A", 9)}, 3);
    // With one branch only, neither half of the pair is set, not even the branch that was found.
    EXPECT_EQ(inv->Find2DifferentFlowers().first, std::nullopt);
    EXPECT_EQ(inv->Find2DifferentFlowers().second, std::nullopt);
}

TEST_F(FlowerInventoryTest, TheDirtyFlagSurvivesAnInitButNotAFirstTimeInit) {
    auto* inv = Inventory(2);
    inv->SetContainerDirty(true);
    // Init replaces the flowers and the capacity but leaves the flag alone. FirstTimeInit clears
    // all three, bringing the capacity back from 4 to the base of 2.
    inv->Init({Flower("A", 8)}, 4);
    EXPECT_TRUE(inv->IsDirty());
    inv->FirstTimeInit();
    EXPECT_FALSE(inv->IsDirty());
    EXPECT_EQ(inv->FlowerCount(), 0);
    EXPECT_EQ(inv->CurrentCapacity(), 2);
}

TEST_F(FlowerInventoryTest, TheSynchronizerAppliesTheBoardsEvents) {
    auto* inv = Inventory(5);
    Synchronizer(inv, false);
    // The two equal A flowers are separate records, so both are stored.
    dragged->Raise({{Flower("A", 8)}});
    dragged->Raise({{Flower("A", 8)}});
    dragged->Raise({{Flower("B", 8)}});
    dragged->Raise({{Flower("B", 9)}});
    dragged->Raise();                      // no record: nothing
    dragged->Raise({{std::string("A")}});  // not a record: nothing
    EXPECT_EQ(inv->FlowerCount(), 4);

    // A fusion uses up one flower of each named branch, the first stored: from A 8, A 8, B 8, B 9
    // the first A and B 8 go, leaving A 8 and B 9.
    fusion->Raise({{FlowerFusionInfo{"A", "B"}}});
    EXPECT_EQ(inv->Flowers(), (Flowers{{"A", 8}, {"B", 9}}));
    fusion->Raise();
    EXPECT_EQ(inv->FlowerCount(), 2);

    slot->Raise();
    EXPECT_EQ(inv->CurrentCapacity(), 6);

    // Only a merge of two level 7 records marks the container dirty; the drags, the fusion and the
    // new slot above left the flag unset. The dirty row comes last because the flag stays set and
    // would hide a wrong result in any row after it.
    struct Case {
        const char* what;
        std::optional<SoSystem::EventArgs> args;
        bool dirty;
    } cases[] = {
        {"one argument", SoSystem::EventArgs{Flower("A", 7)}, false},
        {"level 6", SoSystem::EventArgs{Flower("A", 6), Flower("A", 6)}, false},
        {"not a record", SoSystem::EventArgs{7, Flower("A", 7)}, false},
        {"level 7", SoSystem::EventArgs{Flower("A", 7), Flower("A", 7)}, true},
    };
    for (const auto& c : cases) {
        merged->Raise(c.args);
        EXPECT_EQ(inv->IsDirty(), c.dirty) << c.what;
    }
}

TEST_F(FlowerInventoryTest, TheFileIsWrittenOnFocusLossAndReadOnlyWithLocalData) {
    auto* inv = Inventory(3);
    inv->Init({Flower("A", 8), Flower("B", 10)}, 5);
    // Losing focus writes the file even though local data is switched off; the switch governs
    // reading only. Branches and levels are parallel arrays, matched by index.
    Synchronizer(inv, false)->OnApplicationFocus(false);
    EXPECT_EQ(
        MergeGame::FileIO::ReadText(MaterialFlowerContainerSynchronizer::kFlowerContainerFile),
        R"({"slotCount":5,"branches":["A","B"],"levels":[8,10]})");

    auto* fresh = Inventory(3);
    Synchronizer(fresh, false);
    EXPECT_EQ(fresh->FlowerCount(), 0);  // not read without the switch
    // No call to load is needed: with the switch on, bringing the synchronizer up reads the file,
    // and both the flowers and the slot count come from it.
    Synchronizer(fresh, true);
    EXPECT_EQ(fresh->Flowers(), (Flowers{{"A", 8}, {"B", 10}}));
    EXPECT_EQ(fresh->CurrentCapacity(), 5);
}

TEST_F(FlowerInventoryTest, ADamagedFileChangesNothing) {
    // In turn: arrays of unequal length, a level given as text, a branch given as a number,
    // branches that are not an array, a negative slot count, a level of 2^32 that does not fit 32
    // bits, and text that does not parse.
    const char* cases[] = {
        R"({"slotCount":4,"branches":["A","B"],"levels":[8]})",
        R"({"slotCount":4,"branches":["A"],"levels":["8"]})",
        R"({"slotCount":4,"branches":[1],"levels":[8]})",
        R"({"slotCount":4,"branches":"A","levels":[8]})",
        R"({"slotCount":-1,"branches":["A"],"levels":[8]})",
        R"({"slotCount":4,"branches":["A"],"levels":[4294967296]})",
        "not JSON",
    };
    for (const char* text : cases) {
        MergeLogCapture log;
        MergeGame::FileIO::WriteText(MaterialFlowerContainerSynchronizer::kFlowerContainerFile,
                                     text);
        auto* inv = Inventory(2);
        // The flower K and the capacity of 2 are there to be lost: a file applied even in part,
        // such as its valid slot count of 4, would change one of them.
        inv->Init({Flower("K", 8)}, 2);
        Synchronizer(inv, true);
        EXPECT_EQ(inv->Flowers(), (Flowers{{"K", 8}})) << text;
        EXPECT_EQ(inv->CurrentCapacity(), 2) << text;
        // Each refused file is reported exactly once. The capture is created inside the loop so
        // that the count covers this file alone.
        EXPECT_EQ(log.lines.size(), 1u) << text;
    }
    // A missing file changes nothing and says nothing.
    MergeLogCapture log;
    MergeGame::FileIO::WriteText(MaterialFlowerContainerSynchronizer::kFlowerContainerFile, "");
    auto* inv = Inventory(2);
    inv->Init({Flower("K", 8)}, 3);
    Synchronizer(inv, true);
    EXPECT_EQ(inv->FlowerCount(), 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FlowerInventoryTest, TheRemoteTuningSetsTheSlotPrices) {
    auto* inv = Inventory(3);
    inv->Init({}, 4);
    MergeGame::RemoteConfigsFetcher fetcher;
    fetcher._flowerContainer = inv;
    fetcher.ParseJsonConfig(R"({"boardsize":[8,10],"capacity_cost":[7,3]})");
    // The capacity is one slot over the base of 3, so the price is 7 + 3 x (4 - 3) = 10.
    EXPECT_EQ(inv->GetNextSlotPrice(), 10);
}

}  // namespace
