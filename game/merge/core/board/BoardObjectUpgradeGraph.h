#pragma once
// The upgrade graph of the merge mode: what two objects become when merged, whether they can
// merge, and which picture and name an object shows. One node per (branch, level); the graph
// owns its nodes in list order. Read-only during play: the lookup by (branch, level) is rebuilt
// whenever the asset is loaded (a later node of the same pair wins).
// Built-in data: assets/Merge/BoardObjectUpgradeGraph.json (scripts/gen_merge_content.py).
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/merge/core/board/BoardObjectUpgradeNode.h"

namespace MergeGame::Board {

class BoardObjectUpgradeGraph : public SoSystem::DataAsset {
public:
    static constexpr const char* kResourcePath = "Merge/BoardObjectUpgradeGraph";

    // The shared graph read from the built-in data (once per engine); none, logged, when the
    // data is missing or not a JSON object.
    static std::shared_ptr<BoardObjectUpgradeGraph> LoadBuiltIn();

    // Building (data reading, tests). T is BoardObjectUpgradeNode or a node type derived from it.
    template <class T = BoardObjectUpgradeNode>
    T* AddNode(std::string branchName, int level) {
        auto node = std::make_unique<T>();
        node->branchName = std::move(branchName);
        node->level = level;
        T* raw = node.get();
        Adopt(std::move(node));
        return raw;
    }
    // An edge from -> to: appended to from's output and to's input connections, and to from's
    // nextUpgrades with the ratio.
    void Connect(BoardObjectUpgradeNode* from, BoardObjectUpgradeNode* to, float ratio);
    std::span<const std::unique_ptr<BoardObjectUpgradeNode>> Nodes() const { return nodes; }

    // Rebuilds the (branch, level) lookup; the asset's load runs it.
    void OnEnable();

    // The node, or none with "node for branch [b] level [l] does not exist in this graph" logged.
    BoardObjectUpgradeNode* GetNode(const std::string& branchName, int level) const;
    // What the moved object (branch1, level1) and the target (branch2, level2) merge into.
    BoardObjectUpgradeNode* GetNextUpgradeNode(const std::string& branch1, int level1,
                                               const std::string& branch2, int level2,
                                               std::span<const std::string> priorityBranches = {});
    // Two equal objects take a weighted draw here, so this consumes random numbers.
    bool CanMerge(const std::string& branch1, int level1, const std::string& branch2, int level2);
    BoardObjectUpgradeNode* RandomGetNextUpgradeForNode(
        const std::string& branchName, int level, std::span<const std::string> priorityBranch);
    // A pair missing from the graph (logged) counts as having no next level.
    bool IsMaxLevel(const std::string& branchName, int level) const;

    void ReadFields(const engine::JsonNode& fields) override;

protected:
    void OnLoad() override { OnEnable(); }

private:
    void Adopt(std::unique_ptr<BoardObjectUpgradeNode> node);

    std::vector<std::unique_ptr<BoardObjectUpgradeNode>> nodes;
    std::map<std::pair<std::string, int>, BoardObjectUpgradeNode*> _nodeDict;
};

}  // namespace MergeGame::Board
