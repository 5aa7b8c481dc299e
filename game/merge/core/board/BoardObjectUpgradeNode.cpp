/*
 * Implements one node of the upgrade graph: drawing its next upgrade, listing the chain it belongs
 * to, and keeping ratios, levels and names consistent when it is edited. Draws use nextUpgrades
 * with their ratios, while cycle checks and renaming follow the raw connections, so both lists
 * must describe the same edges in the same order. Walks along the graph are bounded by a step
 * limit or a list of visited nodes, so a cycle cannot trap them.
 */
#include "game/merge/core/board/BoardObjectUpgradeNode.h"

#include <algorithm>
#include <deque>

#include "engine/core/Random.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/toolkit/MathUtils.h"

namespace MergeGame::Board {

namespace {
// Ids start at 1 and follow the order of construction, so they differ between nodes within a run
// but should not be stored. The counter is not synchronized; nodes are to be built on one thread.
int32_t NextInstanceId() {
    static int32_t next = 0;
    return ++next;
}
// Authored graphs have no cycles; a walk over a damaged one stops after visiting every node.
size_t WalkLimit(const BoardObjectUpgradeNode* node) {
    // A graph of 10 nodes allows 11 steps. A node outside a graph has no count to go by and gets a
    // fixed bound.
    return node && node->Graph() ? node->Graph()->Nodes().size() + 1 : 1024;
}
}  // namespace

BoardObjectUpgradeNode::BoardObjectUpgradeNode() : instanceId_(NextInstanceId()) {}

// Keeps the order and the empty entries of nextUpgrades, so callers must test each pointer.
std::vector<BoardObjectUpgradeNode*> BoardObjectUpgradeNode::GetNextUpgrades() const {
    std::vector<BoardObjectUpgradeNode*> out;
    out.reserve(nextUpgrades.size());
    for (const auto& n : nextUpgrades) out.push_back(n.nextUpgrade);
    return out;
}

std::vector<BoardObjectUpgradeNode*> BoardObjectUpgradeNode::GetPreviousNodes() const {
    return inputs_;
}

BoardObjectUpgradeNode* BoardObjectUpgradeNode::RandomGetNextLevel(
    std::span<const std::string> priorityBranches) {
    if (nextUpgrades.empty()) return nullptr;
    // RandomWithPriority may call back here, but with an empty list, so the two methods cannot
    // keep calling each other.
    if (!priorityBranches.empty()) return RandomWithPriority(priorityBranches);
    std::vector<float> ratios;
    ratios.reserve(nextUpgrades.size());
    for (const auto& n : nextUpgrades) ratios.push_back(n.ratio);
    const int index = MathUtils::GetRandomIndexBasedRatio(ratios);
    // A draw past the total of the ratios falls on the last entry.
    const size_t i = std::min(static_cast<size_t>(index), nextUpgrades.size() - 1);
    return nextUpgrades[i].nextUpgrade;
}

BoardObjectUpgradeNode* BoardObjectUpgradeNode::RandomWithPriority(
    std::span<const std::string> priorityBranches) {
    const float r = engine::Random::Shared().Value();
    // A value above 0.6 ignores the priority branches; at or below it, one of them is picked.
    if (r > 0.6f) return RandomGetNextLevel({});
    const size_t n = priorityBranches.size();
    // Must come before the division and the modulo by n below.
    if (n == 0) return nullptr;
    // The branches share the weight equally: three of them get 0.2 each.
    const std::vector<float> weights(n, 0.6f / static_cast<float>(n));
    // A draw past the total of 0.6 gives n, which the modulo turns into the first branch.
    const size_t k = static_cast<size_t>(MathUtils::GetRandomIndexBasedRatio(weights)) % n;
    const std::string& chosen = priorityBranches[k];
    // If several upgrades lie in the chosen branch, the first in edge order is returned and their
    // ratios play no part.
    for (BoardObjectUpgradeNode* next : GetNextUpgrades())
        if (next && next->branchName == chosen) return next;
    // A branch on the board that this node does not lead to: the plain draw, so a merge that
    // CanMerge allowed always has a result.
    return RandomGetNextLevel({});
}

// Takes the level as stored in the node, counted from 0. The graph logs a level that the branch
// does not have and gives none.
BoardObjectUpgradeNode* BoardObjectUpgradeNode::GetNodeLevelKthInBranch(int32_t lvl) const {
    return graph_ ? graph_->GetNode(branchName, lvl) : nullptr;
}

// Lists the chain through this node from the earliest to the latest, with null for each step that
// a fork leaves open. For A0, A1, A2 where A2 forks into chains of 2 and 1 nodes, calling it on A1
// gives A0, A1, A2, null, null. None when the node lies on a cycle, as such a chain has no first
// node.
std::optional<std::vector<BoardObjectUpgradeNode*>>
BoardObjectUpgradeNode::GetAllCertainNodesOfBranch(bool nullAsUncertainNodes) {
    if (IsInCircleConnection(this, instanceId_)) return std::nullopt;
    std::vector<BoardObjectUpgradeNode*> nodes;
    GetCertainNodesHelper(nodes, this, -1, nullAsUncertainNodes);
    nodes.push_back(this);
    GetCertainNodesHelper(nodes, this, 1, nullAsUncertainNodes);
    return nodes;
}

// Searches depth first along the outputs for a way back to the sought id. The start is not marked
// as seen, so an edge to itself counts as a cycle.
bool BoardObjectUpgradeNode::IsInCircleConnection(const BoardObjectUpgradeNode* currentNode,
                                                  int32_t soughtId) {
    if (!currentNode || currentNode->outputs_.empty()) return false;
    std::vector<const BoardObjectUpgradeNode*> seen;
    std::vector<const BoardObjectUpgradeNode*> stack{currentNode};
    while (!stack.empty()) {
        const BoardObjectUpgradeNode* node = stack.back();
        stack.pop_back();
        for (const BoardObjectUpgradeNode* next : node->outputs_) {
            if (!next) continue;
            if (next->instanceId_ == soughtId) return true;
            // Needed for cycles that miss the sought node: in A to B to C to B, a search for A
            // would otherwise circle between B and C forever.
            if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
            seen.push_back(next);
            stack.push_back(next);
        }
    }
    return false;
}

void BoardObjectUpgradeNode::GetCertainNodesHelper(std::vector<BoardObjectUpgradeNode*>& nodes,
                                                   BoardObjectUpgradeNode* currentNode,
                                                   int nextOrPrevious,
                                                   bool /*nullAsUncertainNodes*/) {
    std::deque<BoardObjectUpgradeNode*> added;
    const size_t limit = WalkLimit(currentNode);
    for (size_t steps = 0; currentNode && steps < limit; ++steps) {
        const auto neighbours =
            nextOrPrevious < 0 ? currentNode->GetPreviousNodes() : currentNode->GetNextUpgrades();
        if (neighbours.empty()) break;
        // A single neighbour is certain, so the walk moves on to it. Earlier nodes go to the
        // front, which keeps the list in playing order even though this direction is walked
        // backwards.
        if (neighbours.size() == 1) {
            if (nextOrPrevious < 0)
                added.push_front(neighbours[0]);
            else
                added.push_back(neighbours[0]);
            currentNode = neighbours[0];
            continue;
        }
        // At a fork the next node depends on the draw or the merge partner, so the walk ends here
        // and leaves placeholders for the open part.
        const int32_t length = GetLongestBranchLengthOfUncertainPart(neighbours);
        for (int32_t i = 0; i < length; ++i) {
            if (nextOrPrevious < 0)
                added.push_front(nullptr);
            else
                added.push_back(nullptr);
        }
        break;
    }
    if (nextOrPrevious < 0)
        nodes.insert(nodes.begin(), added.begin(), added.end());
    else
        nodes.insert(nodes.end(), added.begin(), added.end());
}

// Counts nodes from each start, the start included, following the first upgrade at each step, and
// returns the largest count. Later forks are therefore measured along their first edge only. A
// null start counts 0.
int32_t BoardObjectUpgradeNode::GetLongestBranchLengthOfUncertainPart(
    std::span<BoardObjectUpgradeNode* const> branches) {
    int32_t longest = 0;
    for (const BoardObjectUpgradeNode* start : branches) {
        int32_t count = 0;
        const size_t limit = WalkLimit(start);
        for (const BoardObjectUpgradeNode* node = start; node && static_cast<size_t>(count) < limit;
             node = node->nextUpgrades.empty() ? nullptr : node->nextUpgrades[0].nextUpgrade)
            ++count;
        longest = std::max(longest, count);
    }
    return longest;
}

// Brings the sum to 1 by changing entries from the front, each clamped to 0..1, and passing on
// what is left. For 0.25, 0.75, 0.5 the excess is 0.5: the first drops to 0, leaving 0.25, the
// second becomes 0.5, and the third stays. If the sum is too low, the excess is negative and the
// front entries grow: 0.25, 0.25 becomes 0.75, 0.25.
void BoardObjectUpgradeNode::AutoAdjustRatio(std::vector<float>& ratios) {
    float sum = 0;
    for (float r : ratios) sum += r;
    if (sum == 1.0f) return;
    float excess = sum - 1.0f;
    for (float& r : ratios) {
        const float old = r;
        r = std::clamp(old - excess, 0.0f, 1.0f);
        excess -= old - r;
        if (excess == 0.0f) break;
    }
}

void BoardObjectUpgradeNode::AutoAdjustRatio(std::vector<NextUpgradeSettings>& list) {
    std::vector<float> ratios;
    ratios.reserve(list.size());
    for (const auto& e : list) ratios.push_back(e.ratio);
    AutoAdjustRatio(ratios);
    for (size_t i = 0; i < list.size(); ++i) list[i].ratio = ratios[i];
}

void BoardObjectUpgradeNode::OnValidate() {
    // Ratios stay with their index, not with their target, and entries beyond the number of
    // outputs are dropped. This has to precede the ratio adjustment, so that the sum covers
    // exactly the edges that exist.
    nextUpgrades.resize(outputs_.size());
    for (size_t i = 0; i < outputs_.size(); ++i) nextUpgrades[i].nextUpgrade = outputs_[i];
    AutoAdjustRatio(nextUpgrades);
    EditorOnly_ChainedConfigNameAndLevel();
    // Comes after the renaming, so an empty alias takes the branch name the chain has just passed
    // down.
    if (aliasName.empty()) aliasName = branchName;
}

void BoardObjectUpgradeNode::EditorOnly_ChainedConfigNameAndLevel() {
    std::vector<const BoardObjectUpgradeNode*> visited;
    ChainFrom(visited);
}

void BoardObjectUpgradeNode::ChainFrom(std::vector<const BoardObjectUpgradeNode*>& visited) {
    // The list is shared by the whole recursion, so a node reachable by several ways is handled
    // once.
    if (std::find(visited.begin(), visited.end(), this) != visited.end()) return;
    visited.push_back(this);
    // On a cycle there is no first node to count levels from, so its nodes keep what they have,
    // and the walk does not go past them.
    if (IsInCircleConnection(this, instanceId_)) return;
    if (inputs_.size() > 1) return;  // a fusion keeps its own branch, level and name
    if (inputs_.size() == 1) {
        const BoardObjectUpgradeNode* previous = inputs_[0];
        // The level continues across a fork, but the branch name is inherited only from a node
        // with a single output. If A at level 1 leads to both A and B, the B node becomes level 2
        // and keeps its branch, giving the name B Level 2. The graph's lookup is keyed by these
        // two fields, so OnEnable must run again before GetNode finds the new pair.
        level = previous->level + 1;
        if (previous->outputs_.size() == 1) branchName = previous->branchName;
    } else {
        level = 0;
    }
    name = branchName + " Level " + std::to_string(level);
    // Comes last because each following node reads this one's level and branch name.
    for (BoardObjectUpgradeNode* next : outputs_)
        if (next) next->ChainFrom(visited);
}

}  // namespace MergeGame::Board
