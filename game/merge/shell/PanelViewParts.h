#pragma once
// Small pieces the merge panels' views share: showing or hiding a view that may be missing, and
// the UI picture of an upgrade-graph node.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"

namespace MergeGame::PanelViews {

// Shows or hides the view's object; nothing without a view.
template <class T>
void Show(const engine::Ref<T>& view, bool shown) {
    if (!view) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        view->SetActive(shown);
    else
        view->gameObject().SetActive(shown);
}

// The node's sprite as a UI picture: its path and its size in pixels.
inline engine::ui::Sprite UiSpriteOf(const Board::BoardObjectUpgradeNode& node) {
    return {node.sprite.path,
            {static_cast<float>(node.sprite.width), static_cast<float>(node.sprite.height)}};
}

// The picture of the (branch, level) node; none without a graph, a node or a sprite path.
inline engine::ui::Sprite UiSpriteOf(const std::shared_ptr<Board::BoardObjectUpgradeGraph>& graph,
                                     const std::string& branch, int level) {
    const Board::BoardObjectUpgradeNode* node = graph ? graph->GetNode(branch, level) : nullptr;
    if (!node || node->sprite.path.empty()) return {};
    return UiSpriteOf(*node);
}

}  // namespace MergeGame::PanelViews
