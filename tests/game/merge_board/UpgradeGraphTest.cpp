#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/board/SeedGeneratorUpgradeNode.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"
#include "support/merge/MergeLogCapture.h"

using MergeGame::Board::BoardObjectUpgradeGraph;
using MergeGame::Board::BoardObjectUpgradeNode;
using MergeGame::Board::NextUpgradeSettings;
using testing_support::ScriptedRandom;

namespace {

class UpgradeGraphTest : public testing_support::EngineFixture {
protected:
    BoardObjectUpgradeNode* Node(const std::string& branch, int level) {
        return graph.AddNode(branch, level);
    }
    // One edge: from a branch's level to another's, with its ratio.
    struct Edge {
        const char* from;
        int fromLevel;
        const char* to;
        int toLevel;
        float ratio;
    };
    // The edges connected in their order, each node added where first named; then enabled.
    static void Build(BoardObjectUpgradeGraph& g, const std::vector<Edge>& edges) {
        std::map<std::pair<std::string, int>, BoardObjectUpgradeNode*> added;
        auto node = [&](const char* branch, int level) {
            auto*& n = added[{branch, level}];
            if (!n) n = g.AddNode(branch, level);
            return n;
        };
        for (const Edge& e : edges)
            g.Connect(node(e.from, e.fromLevel), node(e.to, e.toLevel), e.ratio);
        g.OnEnable();
    }
    BoardObjectUpgradeGraph graph;
};

// (A, 5) and (B, 5) fuse into F; A 5 also climbs to A 6. The order of A 5's edges decides.
TEST_F(UpgradeGraphTest, AFusionIsFoundOnlyBeforeTheOrdinaryNextLevel) {
    for (bool fusionFirst : {true, false}) {
        BoardObjectUpgradeGraph g;
        const Edge fusion{"A", 5, "F", 1, 0.5f};
        const Edge climb{"A", 5, "A", 6, 0.5f};
        Build(g, {fusionFirst ? fusion : climb, fusionFirst ? climb : fusion, {"B", 5, "F", 1, 1}});
        auto* f = g.GetNode("F", 1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(g.GetNextUpgradeNode("A", 5, "B", 5), fusionFirst ? f : nullptr) << fusionFirst;
        EXPECT_EQ(g.CanMerge("A", 5, "B", 5), fusionFirst);
        // The search starts from the moved object: B 5 onto A 5 finds F through B's edge.
        EXPECT_EQ(g.GetNextUpgradeNode("B", 5, "A", 5), f);
    }
}

TEST_F(UpgradeGraphTest, EqualObjectsClimbAndMaxLevelsOrStrangersDoNot) {
    auto* rose3 = Node("Rose", 3);
    auto* rose4 = Node("Rose", 4);
    Node("Clover", 3);
    graph.Connect(rose3, rose4, 1);
    graph.OnEnable();
    // One next level: no draw is needed (an unscripted draw would fail the script below).
    {
        ScriptedRandom none({});
        EXPECT_EQ(graph.GetNextUpgradeNode("Rose", 3, "Rose", 3), rose4);
        EXPECT_TRUE(graph.CanMerge("Rose", 3, "Rose", 3));
    }
    EXPECT_FALSE(graph.CanMerge("Rose", 4, "Rose", 4));  // max level: no draw
    EXPECT_TRUE(graph.IsMaxLevel("Rose", 4));
    EXPECT_FALSE(graph.IsMaxLevel("Rose", 3));
    EXPECT_FALSE(graph.CanMerge("Rose", 3, "Clover", 3));  // no common next node
    MergeLogCapture log;
    EXPECT_FALSE(graph.CanMerge("Tulip", 1, "Tulip", 1));
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "node for branch [Tulip] level [1] does not exist in this graph"});
}

TEST_F(UpgradeGraphTest, WeightedNextLevelFollowsTheRatios) {
    Build(graph, {{"Rose", 1, "X", 2, 0.7f}, {"Rose", 1, "Y", 2, 0.3f}});
    auto* node = graph.GetNode("Rose", 1);
    auto* x = graph.GetNode("X", 2);
    auto* y = graph.GetNode("Y", 2);
    ASSERT_NE(node, nullptr);
    struct Case {
        double draw;
        BoardObjectUpgradeNode* expected;
    } cases[] = {{0.0, x}, {0.7, x}, {0.7001, y}, {1.0, y}};
    for (const auto& c : cases) {
        ScriptedRandom draw({c.draw});
        EXPECT_EQ(node->RandomGetNextLevel({}), c.expected) << c.draw;
    }
    // A total below 1 sends a draw past it to the last entry.
    node->nextUpgrades[1].ratio = 0.1f;
    ScriptedRandom draw({0.95});
    EXPECT_EQ(node->RandomGetNextLevel({}), y);
}

TEST_F(UpgradeGraphTest, PriorityBranchesTakeSixtyPercentOfTheDraws) {
    Build(graph, {{"Base", 6, "Tulip", 7, 0.5f},
                  {"Base", 6, "Rose", 7, 0.3f},
                  {"Base", 6, "Daisy", 7, 0.2f}});
    auto* node = graph.GetNode("Base", 6);
    auto* tulip = graph.GetNode("Tulip", 7);
    auto* rose = graph.GetNode("Rose", 7);
    auto* daisy = graph.GetNode("Daisy", 7);
    ASSERT_NE(node, nullptr);
    const std::vector<std::string> priority{"Rose", "Daisy"};
    struct Case {
        std::vector<double> draws;
        BoardObjectUpgradeNode* expected;
    } cases[] = {
        {{0.5, 0.2}, rose},    // priority applies, first of two weights 0.3
        {{0.6, 0.45}, daisy},  // second weight
        {{0.1, 0.9}, rose},    // past the total of 0.6: modulo gives the first branch
        {{0.7, 0.9}, daisy},   // r > 0.6: the plain weighted draw over all next levels
        {{0.61, 0.1}, tulip},
    };
    for (const auto& c : cases) {
        ScriptedRandom draw(c.draws);
        EXPECT_EQ(node->RandomGetNextLevel(priority), c.expected) << c.draws[0];
    }
    // A priority branch no next level has: the plain weighted draw instead, never none (a
    // merge CanMerge allowed must not lose both objects). One priority branch is one weight:
    // r is drawn, then the plain draw's value.
    const std::vector<std::string> absent{"Lily"};
    ScriptedRandom draw({0.3, 0.6});
    EXPECT_EQ(graph.GetNextUpgradeNode("Base", 6, "Base", 6, absent), rose);
}

TEST_F(UpgradeGraphTest, CertainChainStopsAtAForkWithItsLongestStretch) {
    std::vector<BoardObjectUpgradeNode*> base{Node("Base", 0), Node("Base", 1), Node("Base", 2)};
    graph.Connect(base[0], base[1], 1);
    graph.Connect(base[1], base[2], 1);
    for (int length : {3, 5, 4}) {
        BoardObjectUpgradeNode* previous = base[2];
        const std::string branch = "F" + std::to_string(length);
        for (int i = 0; i < length; ++i) {
            auto* n = Node(branch, 3 + i);
            graph.Connect(previous, n, i == 0 ? 1.0f / 3 : 1.0f);
            previous = n;
        }
    }
    graph.OnEnable();
    const std::vector<BoardObjectUpgradeNode*> expected{base[0], base[1], base[2], nullptr,
                                                        nullptr, nullptr, nullptr, nullptr};
    for (bool flag : {true, false}) {
        auto chain = base[1]->GetAllCertainNodesOfBranch(flag);
        ASSERT_TRUE(chain);
        EXPECT_EQ(*chain, expected);
    }
    // From the top of the long flower chain the backward walk meets the fork.
    auto* top = graph.GetNode("F5", 7);
    auto chain = top->GetAllCertainNodesOfBranch(true);
    ASSERT_TRUE(chain);
    const std::vector<BoardObjectUpgradeNode*> fromTop{base[0],
                                                       base[1],
                                                       base[2],
                                                       graph.GetNode("F5", 3),
                                                       graph.GetNode("F5", 4),
                                                       graph.GetNode("F5", 5),
                                                       graph.GetNode("F5", 6),
                                                       top};
    EXPECT_EQ(*chain, fromTop);
}

TEST_F(UpgradeGraphTest, ANodeOnACycleHasNoCertainChain) {
    Build(graph, {{"A", 1, "A", 2, 1}, {"A", 2, "A", 3, 1}, {"A", 3, "A", 2, 1}});
    auto* a = graph.GetNode("A", 1);
    auto* b = graph.GetNode("A", 2);
    auto* c = graph.GetNode("A", 3);
    ASSERT_TRUE(a && b && c);
    EXPECT_FALSE(b->GetAllCertainNodesOfBranch(true));
    EXPECT_TRUE(BoardObjectUpgradeNode::IsInCircleConnection(c, c->InstanceId()));
    // A cycle downstream that does not come back to a: the search ends.
    EXPECT_FALSE(BoardObjectUpgradeNode::IsInCircleConnection(a, a->InstanceId()));
}

TEST_F(UpgradeGraphTest, AutoAdjustRatioTakesTheDifferenceFromTheFirstEntries) {
    struct Case {
        std::vector<float> in, out;
    } cases[] = {
        {{0.5f, 0.5f, 0.3f}, {0.2f, 0.5f, 0.3f}},
        {{0.9f, 0.9f}, {0.1f, 0.9f}},
        {{0, 0}, {1, 0}},
        {{0.3f, 0.2f, 0.3f}, {0.5f, 0.2f, 0.3f}},
        {{0.25f, 0.75f}, {0.25f, 0.75f}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        auto ratios = c.in;
        BoardObjectUpgradeNode::AutoAdjustRatio(ratios);
        ASSERT_EQ(ratios.size(), c.out.size());
        for (size_t i = 0; i < ratios.size(); ++i)
            EXPECT_NEAR(ratios[i], c.out[i], 1e-6) << c.in.size() << " entries, " << i;
    }
}

TEST_F(UpgradeGraphTest, ValidationRenumbersAChainFromItsHead) {
    auto* head = Node("Tulip", 0);
    auto* second = Node("", 9);
    auto* third = Node("Other", 9);
    graph.Connect(head, second, 0);
    graph.Connect(second, third, 0.4f);
    second->nextUpgrades.push_back({nullptr, 0.2f});  // an entry without a connection
    second->OnValidate();
    head->OnValidate();
    EXPECT_EQ(second->level, 1);
    EXPECT_EQ(second->branchName, "Tulip");
    EXPECT_EQ(second->name, "Tulip Level 1");
    EXPECT_EQ(third->level, 2);
    EXPECT_EQ(third->name, "Tulip Level 2");
    ASSERT_EQ(second->nextUpgrades.size(), 1u);
    EXPECT_FLOAT_EQ(second->nextUpgrades[0].ratio, 1.0f);
    EXPECT_EQ(head->aliasName, "Tulip");
}

TEST_F(UpgradeGraphTest, BuiltInGraphClimbsBaseAndForksIntoFlowers) {
    auto g = BoardObjectUpgradeGraph::LoadBuiltIn();
    ASSERT_TRUE(g);
    MergeLogCapture log;
    for (int level = 0; level <= 6; ++level) {
        auto* node = g->GetNode(BoardObjectUpgradeNode::BaseBranch, level);
        ASSERT_NE(node, nullptr) << level;
        EXPECT_EQ(node->GetNextUpgrades().size(), level < 6 ? 1u : 5u) << level;
    }
    float total = 0;
    for (const auto& n : g->GetNode("Base", 6)->nextUpgrades) {
        EXPECT_EQ(n.nextUpgrade->level, 7);
        total += n.ratio;
    }
    EXPECT_NEAR(total, 1.0f, 1e-6);
    auto* blocker = g->GetNode(BoardObjectUpgradeNode::BlockerBranch, 0);
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->IsMaxLevel());
    int generators = 0;
    for (const auto& n : g->Nodes()) {
        auto* generator = dynamic_cast<MergeGame::Board::SeedGeneratorUpgradeNode*>(n.get());
        if (!generator) continue;
        ++generators;
        EXPECT_EQ(generator->level, generators);
        float sum = 0;
        for (const auto& o : generator->_generatedObjects) {
            EXPECT_NE(g->GetNode(o.branchName, o.level), nullptr);
            sum += o.ratio;
        }
        EXPECT_NEAR(sum, 1.0f, 1e-6);
    }
    EXPECT_GE(generators, 2);
    auto chain = g->GetNode("Base", 1)->GetAllCertainNodesOfBranch(true);
    ASSERT_TRUE(chain);
    EXPECT_EQ((*chain)[0], g->GetNode("Base", 0));
    EXPECT_EQ(log.lines, std::vector<std::string>{});
}

// Every node of the built-in graph shows a picture of its own, and the picture is in the assets.
TEST_F(UpgradeGraphTest, EveryBuiltInNodeNamesAPictureOfItsOwnThatExists) {
    auto g = BoardObjectUpgradeGraph::LoadBuiltIn();
    ASSERT_TRUE(g);
    std::set<std::string> paths;
    for (const auto& n : g->Nodes()) {
        SCOPED_TRACE(n->name);
        ASSERT_FALSE(n->sprite.path.empty());
        EXPECT_TRUE(paths.insert(n->sprite.path).second) << "shared with another node";
        EXPECT_EQ(n->sprite.name, n->sprite.path.substr(n->sprite.path.rfind('/') + 1));
        EXPECT_TRUE(
            std::filesystem::is_regular_file(engine::Resources::Root() / (n->sprite.path + ".png")))
            << n->sprite.path;
    }
    EXPECT_EQ(paths.size(), g->Nodes().size());
}

}  // namespace
