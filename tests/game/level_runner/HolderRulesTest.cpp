// The holder's rules on kinds alone: display order, the slots pending triples keep, fullness.
#include <gtest/gtest.h>

#include "game/level/play/runner/HolderRules.h"

namespace level_runner_test {
namespace {

using HolderRules::Kinds;

// The held kinds in the holder order the arrangement gives.
Kinds InOrder(const Kinds& held, const HolderRules::Arrangement& a) {
    Kinds out;
    for (std::size_t i : a.order) out.push_back(held.at(i));
    return out;
}

// The kind shown in each display slot.
Kinds Display(const Kinds& held, const std::vector<HolderRules::Pending>& pending,
              const HolderRules::Arrangement& a) {
    Kinds out;
    auto put = [&out](int slot, const std::string& kind) {
        if (slot < 0) return;
        if (static_cast<std::size_t>(slot) >= out.size())
            out.resize(static_cast<std::size_t>(slot) + 1, "-");
        out[static_cast<std::size_t>(slot)] = kind;
    };
    for (std::size_t i = 0; i < held.size(); ++i) put(a.heldSlots.at(i), held[i]);
    for (std::size_t g = 0; g < pending.size(); ++g)
        for (std::size_t k = 0; k < pending[g].kinds.size(); ++k)
            put(a.pendingSlots.at(g).at(k), pending[g].kinds[k]);
    return out;
}

TEST(HolderRulesTest, KindsStayTogetherAndPendingTriplesKeepTheirSlots) {
    struct Case {
        const char* name;
        Kinds held;
        std::vector<HolderRules::Pending> pending;
        int workSlots;
        Kinds order;
        Kinds display;
    };
    const Case cases[] = {
        {"empty", {}, {}, 20, {}, {}},
        {"kinds in order of first arrival",
         {"B", "A", "B", "C", "A"},
         {},
         20,
         {"B", "B", "A", "A", "C"},
         {"B", "B", "A", "A", "C"}},
        {"a later tile of a kind joins its kind",
         {"A", "B", "C", "B"},
         {},
         20,
         {"A", "B", "B", "C"},
         {"A", "B", "B", "C"}},
        {"a triple being matched keeps slots 0-2",
         {"B"},
         {{0, {"A", "A", "A"}}},
         20,
         {"B"},
         {"A", "A", "A", "B"}},
        {"a triple from the middle keeps its place",
         {"C", "D"},
         {{2, {"A", "A", "A"}}},
         20,
         {"C", "D"},
         {"C", "D", "A", "A", "A"}},
        {"two triples from one index queue up",
         {"E"},
         {{0, {"A", "A", "A"}}, {0, {"B", "B", "B"}}},
         20,
         {"E"},
         {"A", "A", "A", "B", "B", "B", "E"}},
        {"a triple that no longer fits shows nowhere",
         {"C"},
         {{4, {"A", "A", "A"}}},
         5,
         {"C"},
         {"C"}},
        {"held tiles beyond the work slots show nowhere",
         {"A", "B", "C"},
         {},
         2,
         {"A", "B", "C"},
         {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HolderRules::Arrangement a =
            HolderRules::OganizeHoldObjects(c.held, c.pending, c.workSlots);
        EXPECT_EQ(InOrder(c.held, a), c.order);
        EXPECT_EQ(Display(c.held, c.pending, a), c.display);
    }
}

TEST(HolderRulesTest, CompareObjectIndexFollowsTheOrderAndSortIsStable) {
    const Kinds order{"A", "B"};
    EXPECT_LT(HolderRules::CompareObjectIndex("A", "B", order), 0);
    EXPECT_GT(HolderRules::CompareObjectIndex("B", "A", order), 0);
    EXPECT_EQ(HolderRules::CompareObjectIndex("A", "A", order), 0);
    // A kind outside the order sorts after those in it.
    EXPECT_LT(HolderRules::CompareObjectIndex("B", "Z", order), 0);
    EXPECT_GT(HolderRules::CompareObjectIndex("Z", "A", order), 0);

    // Equal kinds keep their relative order: indexes 1 and 3 are both A.
    EXPECT_EQ(HolderRules::SortByKind({"B", "A", "B", "A"}, order),
              (std::vector<std::size_t>{1, 3, 0, 2}));
    EXPECT_EQ(HolderRules::KindOrder({"C", "", "A", "C", "B"}), (Kinds{"C", "A", "B"}));
}

TEST(HolderRulesTest, CheckFullAndCheck) {
    struct Case {
        const char* name;
        Kinds held;
        int capacity;
        bool full;
    };
    const Case cases[] = {
        {"seven kinds in seven slots", {"A", "B", "C", "D", "E", "F", "G"}, 7, true},
        {"one slot free", {"A", "B", "C", "D", "E", "F"}, 7, false},
        {"a triple among the seven", {"A", "A", "A", "B", "C", "D", "E"}, 7, false},
        {"seven tiles with the 8th slot open", {"A", "B", "C", "D", "E", "F", "G"}, 8, false},
        {"eight kinds in eight slots", {"A", "B", "C", "D", "E", "F", "G", "H"}, 8, true},
        {"two pairs are no triple", {"A", "A", "B", "B", "C", "D", "E"}, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HolderRules::CheckFull(c.held, c.capacity), c.full);
    }

    const Kinds held{"A", "B", "A", "C"};
    EXPECT_EQ(HolderRules::Check(held, "A"), (std::vector<std::size_t>{0, 2}));
    EXPECT_TRUE(HolderRules::Check(held, "Z").empty());
    EXPECT_TRUE(HolderRules::Check({"", "A"}, "").empty());
}

}  // namespace
}  // namespace level_runner_test
