/*
 * Loads the upgrade graph and answers what two objects merge into. Loading runs in two passes,
 * nodes first and edges second, and then OnEnable builds the lookup by branch and level that the
 * queries start from. A merge query begins at the moved object's node and either draws among its
 * upgrades, for two equal objects, or looks for an upgrade fed by both objects. The lookup holds
 * plain pointers into the owned node list, so the two must be cleared and rebuilt together.
 */
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/core/board/SeedGeneratorUpgradeNode.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame::Board {

std::shared_ptr<BoardObjectUpgradeGraph> BoardObjectUpgradeGraph::LoadBuiltIn() {
    // A graph already registered under this path is shared instead of being parsed a second time.
    if (SoSystem::AssetLibrary::Has(kResourcePath))
        return SoSystem::AssetLibrary::Load<BoardObjectUpgradeGraph>(kResourcePath);
    auto text = engine::Resources::Load<engine::TextAsset>(kResourcePath);
    if (!text) return nullptr;
    const auto fields = engine::JsonNode::Parse(text->text());
    if (!fields.IsObject()) {
        engine::Log::Error("BoardObjectUpgradeGraph - ", kResourcePath, " is not a JSON object");
        return nullptr;
    }
    auto graph = SoSystem::AssetLibrary::Create<BoardObjectUpgradeGraph>(kResourcePath);
    if (!graph) return nullptr;
    graph->ReadFields(fields);
    // ReadFields fills only the node list and leaves the lookup empty; without this call GetNode
    // would find nothing.
    graph->OnEnable();
    return graph;
}

// Takes ownership and gives the node its way back to the graph. The node's place in the list is
// the index that edges in the data refer to. GetNode does not see it until OnEnable has run again.
void BoardObjectUpgradeGraph::Adopt(std::unique_ptr<BoardObjectUpgradeNode> node) {
    node->graph_ = this;
    nodes.push_back(std::move(node));
}

// All three lists grow together, so entry i of the source's outputs and entry i of its
// nextUpgrades name the same target. The node's OnValidate relies on that pairing. Neither pointer
// may be null, and connecting a pair twice adds a second edge.
void BoardObjectUpgradeGraph::Connect(BoardObjectUpgradeNode* from, BoardObjectUpgradeNode* to,
                                      float ratio) {
    from->outputs_.push_back(to);
    to->inputs_.push_back(from);
    from->nextUpgrades.push_back({to, ratio});
}

void BoardObjectUpgradeGraph::OnEnable() {
    _nodeDict.clear();
    for (const auto& node : nodes)
        if (!node->branchName.empty()) _nodeDict[{node->branchName, node->level}] = node.get();
}

BoardObjectUpgradeNode* BoardObjectUpgradeGraph::GetNode(const std::string& branchName,
                                                         int level) const {
    auto it = _nodeDict.find({branchName, level});
    if (it != _nodeDict.end()) return it->second;
    MergeGameLogger::LogError("node for branch [" + branchName + "] level [" +
                                  std::to_string(level) + "] does not exist in this graph",
                              this);
    return nullptr;
}

// Only the first object is looked up in the graph; the second is just compared with what feeds
// each upgrade, so an unknown second object gives none without a log entry.
BoardObjectUpgradeNode* BoardObjectUpgradeGraph::GetNextUpgradeNode(
    const std::string& branch1, int level1, const std::string& branch2, int level2,
    std::span<const std::string> priorityBranches) {
    BoardObjectUpgradeNode* node = GetNode(branch1, level1);
    if (!node) return nullptr;
    const bool sameInputs = branch1 == branch2 && level1 == level2;
    const auto candidates = node->GetNextUpgrades();
    if (candidates.empty()) return nullptr;
    // Built once: an entry taken by an earlier candidate stays taken for the later ones.
    std::vector<std::pair<std::string, int>> inputs{{branch1, level1}, {branch2, level2}};
    for (BoardObjectUpgradeNode* candidate : candidates) {
        if (!candidate) continue;
        const auto previous = candidate->GetPreviousNodes();
        // Two equal objects and an upgrade with a single source make an ordinary merge. The draw
        // then covers all upgrades of the node, not just this candidate.
        if (sameInputs && previous.size() == 1)
            return RandomGetNextUpgradeForNode(branch1, level1, priorityBranches);
        // A fusion needs two of its sources matched by different objects. For A level 2 with B
        // level 2, a candidate fed by both matches twice and is returned. Each match removes its
        // entry, so one object cannot stand for two sources, while two equal objects can fill two
        // equal ones.
        int matched = 0;
        for (const BoardObjectUpgradeNode* p : previous) {
            auto it = std::find(inputs.begin(), inputs.end(),
                                std::pair<std::string, int>{p->branchName, p->level});
            if (it == inputs.end()) continue;
            inputs.erase(it);
            if (++matched == 2) return candidate;
        }
    }
    return nullptr;
}

bool BoardObjectUpgradeGraph::CanMerge(const std::string& branch1, int level1,
                                       const std::string& branch2, int level2) {
    // Runs the whole query with no priority branches; the node it finds is dropped, and a later
    // merge makes its own draw.
    return GetNextUpgradeNode(branch1, level1, branch2, level2) != nullptr;
}

BoardObjectUpgradeNode* BoardObjectUpgradeGraph::RandomGetNextUpgradeForNode(
    const std::string& branchName, int level, std::span<const std::string> priorityBranch) {
    BoardObjectUpgradeNode* node = GetNode(branchName, level);
    return node ? node->RandomGetNextLevel(priorityBranch) : nullptr;
}

bool BoardObjectUpgradeGraph::IsMaxLevel(const std::string& branchName, int level) const {
    const BoardObjectUpgradeNode* node = GetNode(branchName, level);
    return !node || node->IsMaxLevel();
}

void BoardObjectUpgradeGraph::ReadFields(const engine::JsonNode& fields) {
    const auto& list = fields["nodes"];
    // Data without a node list leaves the present graph untouched.
    if (!list.IsArray()) return;
    // Starting from an empty list keeps nodes[i] in step with entry i of the data, which the edge
    // pass needs. The lookup is cleared too, as its pointers would outlive their nodes.
    nodes.clear();
    _nodeDict.clear();
    for (const auto& n : list.Children()) {
        BoardObjectUpgradeNode* node = nullptr;
        if (n["kind"].Value() == "SeedGenerator") {
            auto* generator =
                AddNode<SeedGeneratorUpgradeNode>(n["branchName"].Value(), n["level"].AsInt());
            for (const auto& g : n["_generatedObjects"].Children())
                generator->_generatedObjects.push_back(
                    {g["branchName"].Value(), g["level"].AsInt(), g["ratio"].AsFloat()});
            node = generator;
        } else {
            node = AddNode(n["branchName"].Value(), n["level"].AsInt());
        }
        node->name = n["name"].Value();
        node->aliasName = n["aliasName"].Value();
        if (n["sprite"].IsString()) {
            node->sprite.path = n["sprite"].Value();
            // The sprite's name is the last part of its path: a/b/c gives c, and a path without a
            // slash is used whole.
            const auto slash = node->sprite.path.find_last_of('/');
            node->sprite.name = slash == std::string::npos ? node->sprite.path
                                                           : node->sprite.path.substr(slash + 1);
        }
    }
    // Edges after all nodes exist; an edge to a node that is not there is left out.
    for (size_t i = 0; i < list.Count(); ++i) {
        for (const auto& edge : list.At(i)["outputs"].Children()) {
            const int target = edge["node"].AsInt();
            // Valid targets run from 0 to the node count less one: with 10 nodes, 9 is accepted
            // and 10 is logged and skipped. The remaining edges are still read.
            if (target < 0 || static_cast<size_t>(target) >= nodes.size()) {
                engine::Log::Error("BoardObjectUpgradeGraph - node ", i, " has an edge to ", target,
                                   ", which is not a node");
                continue;
            }
            Connect(nodes[i].get(), nodes[static_cast<size_t>(target)].get(),
                    edge["ratio"].AsFloat());
        }
    }
}

}  // namespace MergeGame::Board
