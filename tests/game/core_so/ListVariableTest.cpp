/*
 * Tests the list variables: how they add, remove, replace and assign items, and when they announce
 * a change. Each test attaches a counter to OnListChanged and compares it with the number of edits
 * that should be heard. LastAdd, LastRemove and LastChangedIndex are checked alongside, since a
 * refused edit must leave them as they were. One test takes a list through AssetLibrary to see
 * when its content is dropped.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/FloatListVariable.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/ObjectListVariable.h"
#include "game/core/so/StringVariableList.h"
#include "support/EngineFixture.h"

namespace {

class ListVariableTest : public testing_support::EngineFixture {
protected:
    template <class L>
    int* Count(L& list) {
        // The handler keeps this pointer, so the counter must not move. Adding at the end of a
        // deque leaves existing elements in place, whereas a growing vector would relocate them.
        auto* n = &counts_.emplace_back(0);
        // The counter's own address serves as the handler's owner, so several counters in one test
        // stay distinct.
        list.OnListChanged.Subscribe(SoSystem::Handler<>(n, "count", [n] { ++*n; }));
        return n;
    }

private:
    std::deque<int> counts_;
};

TEST_F(ListVariableTest, AddAndRemoveKeepTheirLastItemAndNotify) {
    IntegerListVariable list;
    int* changes = Count(list);
    list.Add(3);
    list.Add(4);
    list.Add(3);
    EXPECT_EQ(list.Array(), (std::vector<int32_t>{3, 4, 3}));
    EXPECT_EQ(list.LastAdd, 3);

    list.Remove(3);  // the first one
    EXPECT_EQ(list.Array(), (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(list.LastRemove, 3);
    // Three adds and one remove, each heard once.
    EXPECT_EQ(*changes, 4);

    list.Remove(list[0]);  // an item of the list itself
    // The argument is the element being erased. The recorded value must be 4, not the 3 that moves
    // into its place.
    EXPECT_EQ(list.LastRemove, 4);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ListVariableTest, RefusedAddIsSilentButAbsentRemoveLogs) {
    StringVariableList list;
    list._dontDuplicateValue = true;
    int* changes = Count(list);
    list.Add("rose");
    // Overwrites the recorded item so that a refused add which still wrote "rose" would be
    // noticed.
    list.LastAdd = "marker";
    // Drops earlier log lines, so the emptiness check below covers just the refused add.
    ClearLog();

    list.Add("rose");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.LastAdd, "marker");
    EXPECT_TRUE(LogLines().empty());

    list.LastRemove = "kept";
    list.Remove("tulip");
    EXPECT_TRUE(Logged("value [tulip] is not contained in list, ignore!"));
    EXPECT_EQ(list.LastRemove, "kept");
    // Still the single change from the first add; neither the duplicate nor the absent item
    // notified.
    EXPECT_EQ(*changes, 1);

    FloatListVariable floats;
    floats.Remove(1.5f);
    EXPECT_TRUE(Logged("value [1.5] is not contained in list, ignore!"));
}

TEST_F(ListVariableTest, UpdateValueAtSkipsOnlyWhatCompareCallsEqual) {
    StringVariableList strings;
    strings.Add("a");
    int* stringChanges = Count(strings);
    // Set to a value no valid update would store, which shows whether the skipped update touched
    // it.
    strings.LastChangedIndex = -1;
    strings.UpdateValueAt(0, "a");
    EXPECT_EQ(*stringChanges, 0);
    EXPECT_EQ(strings.LastChangedIndex, -1);
    strings.UpdateValueAt(0, "b");
    EXPECT_EQ(*stringChanges, 1);
    EXPECT_EQ(strings[0], "b");

    IntegerListVariable ints;
    ints.Add(1);
    ints.Add(7);
    int* intChanges = Count(ints);
    ints.UpdateValueAt(1, 7);  // equal, but integer lists compare nothing as equal
    EXPECT_EQ(*intChanges, 1);
    EXPECT_EQ(ints.LastChangedIndex, 1);

    // An index equal to the count is already out of range: with two items, 0 and 1 are valid.
    // Updates do not append.
    ints.UpdateValueAt(2, 5);
    ints.UpdateValueAt(-1, 5);
    EXPECT_EQ(*intChanges, 1);
    EXPECT_EQ(ints.Array(), (std::vector<int32_t>{1, 7}));
    EXPECT_TRUE(Logged("UpdateValueAt - index 2 out of range, count 2"));
}

TEST_F(ListVariableTest, AssignNewClearAndIndexer) {
    IntegerListVariable list;
    list._dontDuplicateValue = true;
    list.Add(9);
    int* changes = Count(list);

    // A null argument is ignored; it neither empties the list nor notifies, unlike the empty
    // vector further down.
    list.AssignNew(nullptr);
    EXPECT_EQ(*changes, 0);
    EXPECT_EQ(list.Count(), 1);

    const std::vector<int32_t> dup = {2, 2, 3};
    // _dontDuplicateValue is on, yet both 2s are kept: the rule applies to Add and not to a whole
    // assignment.
    list.AssignNew(dup);
    EXPECT_EQ(list.Array(), dup) << "duplicates stay";
    EXPECT_EQ(list.LastAdd, 9) << "AssignNew does not touch LastAdd";
    EXPECT_EQ(*changes, 1);

    // The source is the list's own content, so emptying the list before copying would lose it. It
    // counts as a change although nothing differs.
    list.AssignNew(list.Array());  // its own copy
    EXPECT_EQ(list.Array(), dup);

    list.AssignNew(std::vector<int32_t>{});
    EXPECT_EQ(list.Count(), 0);
    // One each for the duplicates, the list's own content and the empty vector.
    EXPECT_EQ(*changes, 3);

    list.Clear();  // also when already empty
    EXPECT_EQ(*changes, 4);

    list.Add(1);
    const int before = *changes;
    list[0] = 50;
    EXPECT_EQ(list[0], 50);
    EXPECT_EQ(*changes, before) << "the indexer writes silently";
    // The list has one item, so index 3 throws, whereas UpdateValueAt logs a bad index and
    // returns.
    EXPECT_THROW(list[3], std::out_of_range);
}

TEST_F(ListVariableTest, ListsEmptyOnLoadAndUnloadUnlessToldNot) {
    struct Case {
        bool dontClear;
        int afterUnload, afterReload;
    };
    for (const Case c : {Case{false, 0, 0}, Case{true, 2, 2}}) {
        // Each case needs its own name, because Create refuses one that is already in the library.
        const std::string name = c.dontClear ? "Keep" : "Clear";
        auto list = SoSystem::AssetLibrary::Create<IntegerListVariable>(name);
        list->_dontClearOnDisable = c.dontClear;
        list->Add(1);
        list->Add(2);
        int* changes = Count(*list);
        SoSystem::AssetLibrary::Unload(name);
        EXPECT_EQ(list->Count(), c.afterUnload) << name;
        list->Add(5);
        // Add and Remove cancel out, leaving the content as it was after the unload while giving
        // the counter exactly two changes.
        list->Remove(5);
        SoSystem::AssetLibrary::Load<IntegerListVariable>(name);
        EXPECT_EQ(list->Count(), c.afterReload) << name;
        EXPECT_EQ(*changes, 2) << name << ": load and unload are silent";
    }
}

TEST_F(ListVariableTest, ObjectListsCompareByIdentity) {
    ObjectListVariable list;
    list._dontDuplicateValue = true;
    auto* a = engine::GameObject::Create("Tile");
    auto* b = engine::GameObject::Create("Tile");  // same name, other object
    list.Add(a);
    list.Add(b);
    // Refused as a duplicate of the first object; b was accepted despite the equal name, hence two
    // items.
    list.Add(a);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Contain(b));

    int* changes = Count(list);
    list.UpdateValueAt(0, a);
    EXPECT_EQ(*changes, 0);
    // Index 1 already holds b, yet the update goes through: replacing an item does not apply the
    // duplicate rule.
    list.UpdateValueAt(0, b);
    EXPECT_EQ(*changes, 1);

    auto* gone = engine::GameObject::Create("Gone");
    // The reference is taken while the object is alive and then used to look it up after its
    // destruction.
    engine::Ref<engine::GameObject> goneRef(gone);
    list.Add(goneRef);
    engine::GameObject::Destroy(gone);
    Step();
    EXPECT_TRUE(list.Contain(goneRef)) << "a destroyed object keeps its identity";
    // Removal finds the destroyed object by the same identity, so dead entries can still be taken
    // out of the list.
    list.Remove(goneRef);
    EXPECT_FALSE(list.Contain(goneRef));

    list.Remove(engine::Ref<engine::GameObject>(engine::GameObject::Create("Stranger")));
    // The message shows the object's name, although the lookup itself goes by identity.
    EXPECT_TRUE(Logged("value [Stranger] is not contained in list, ignore!"));
}

}  // namespace
