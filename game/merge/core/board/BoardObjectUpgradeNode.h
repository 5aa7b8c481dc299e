#pragma once
// One node of the upgrade graph: the objects of one (branch, level). Edges leave through the
// output port "output" and arrive at the input port "input", each port keeping its connections
// in the order they were made. nextUpgrades lists the output's nodes in that order with their
// weights. A node with one incoming edge is its predecessor's next level; one with two is a
// fusion of two different objects; one with several outgoing edges is a weighted choice.
// Nodes belong to their graph and live as long as it does.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"

namespace MergeGame::Board {

class BoardObjectUpgradeGraph;
class BoardObjectUpgradeNode;

struct NextUpgradeSettings {
    BoardObjectUpgradeNode* nextUpgrade = nullptr;
    float ratio = 0;
};

class BoardObjectUpgradeNode {
public:
    static constexpr const char* BlockerBranch = "Blocker";
    static constexpr const char* BaseBranch = "Base";

    BoardObjectUpgradeNode();
    virtual ~BoardObjectUpgradeNode() = default;
    BoardObjectUpgradeNode(const BoardObjectUpgradeNode&) = delete;
    BoardObjectUpgradeNode& operator=(const BoardObjectUpgradeNode&) = delete;

    std::string name;   // the node's name in the graph ("{branch} Level {level}" once chained)
    int32_t input = 0;  // port value slots: the ports carry no data
    int32_t output = 0;
    std::string branchName;
    std::string aliasName;  // shown to the player
    int32_t level = 0;
    engine::Sprite sprite;
    std::vector<NextUpgradeSettings> nextUpgrades;

    int32_t InstanceId() const { return instanceId_; }
    BoardObjectUpgradeGraph* Graph() const { return graph_; }
    // Connections of the ports, in connection order.
    std::span<BoardObjectUpgradeNode* const> InputConnections() const { return inputs_; }
    std::span<BoardObjectUpgradeNode* const> OutputConnections() const { return outputs_; }

    std::vector<BoardObjectUpgradeNode*> GetNextUpgrades() const;
    std::vector<BoardObjectUpgradeNode*> GetPreviousNodes() const;
    bool IsMaxLevel() const { return nextUpgrades.empty(); }

    // A weighted draw among nextUpgrades; with priority branches, RandomWithPriority.
    BoardObjectUpgradeNode* RandomGetNextLevel(std::span<const std::string> priorityBranches);
    // r > 0.6: the plain weighted draw. Otherwise one of the priority branches (the first one
    // also takes the draws past the total) and the first next upgrade of that branch; when no
    // next upgrade is of that branch, the plain weighted draw after all.
    BoardObjectUpgradeNode* RandomWithPriority(std::span<const std::string> priorityBranches);

    BoardObjectUpgradeNode* GetNodeLevelKthInBranch(int32_t level) const;
    // The chain of this node's branch reached without a random choice, with empty places (null)
    // for the longest random stretch; none when the node lies on a cycle. The flag changes
    // nothing.
    std::optional<std::vector<BoardObjectUpgradeNode*>> GetAllCertainNodesOfBranch(
        bool nullAsUncertainNodes);

    // True when a path along output connections from currentNode reaches the node of the
    // sought identity. Each node is followed once, so a cycle elsewhere ends the search.
    static bool IsInCircleConnection(const BoardObjectUpgradeNode* currentNode, int32_t soughtId);
    // Walks from currentNode backwards (-1: previous nodes, added at the front) or forwards (1:
    // next upgrades, added at the end) while the way is single; at a fork it adds as many empty
    // places as the longest of the forks' chains and stops.
    static void GetCertainNodesHelper(std::vector<BoardObjectUpgradeNode*>& nodes,
                                      BoardObjectUpgradeNode* currentNode, int nextOrPrevious,
                                      bool nullAsUncertainNodes);
    // The longest chain that starts at one of the branches and follows first next upgrades.
    static int32_t GetLongestBranchLengthOfUncertainPart(
        std::span<BoardObjectUpgradeNode* const> branches);

    // Authoring: keeps the ratios summing to 1, taking the difference from the first entries.
    static void AutoAdjustRatio(std::vector<NextUpgradeSettings>& list);
    static void AutoAdjustRatio(std::vector<float>& ratios);
    // Authoring validation after an edit: one entry per output connection, ratios adjusted,
    // the chain renamed and renumbered, an empty alias set to the branch.
    virtual void OnValidate();
    void EditorOnly_ChainedConfigNameAndLevel();

private:
    friend class BoardObjectUpgradeGraph;
    void ChainFrom(std::vector<const BoardObjectUpgradeNode*>& visited);

    int32_t instanceId_;
    BoardObjectUpgradeGraph* graph_ = nullptr;
    std::vector<BoardObjectUpgradeNode*> inputs_;
    std::vector<BoardObjectUpgradeNode*> outputs_;
};

}  // namespace MergeGame::Board
