#pragma once
// The restart confirmation "RestartConfirm": shows, in up to two steps, what a restart would
// throw away. Step 1: the stars of this level ("x" + count) and the live events' collections;
// step 2 (classic mode only): the basket points of the win streak. Each press of its restart
// button moves one step on; a step with nothing at stake is skipped; after the last the level
// restarts. Cancel resumes the level. The back key is ignored.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class LayoutElement;
class Text;
}  // namespace engine::ui
class BurstLoseStreakPanel;
class GameEventNode;

class StateRestartConfirm : public GameState {
public:
    engine::Ref<engine::ui::Text> SadStarQuantity;
    engine::Ref<engine::ui::LayoutElement> StarLayoutElement;
    engine::Ref<engine::GameObject> Step1Panel;
    engine::Ref<engine::GameObject> Step2Panel;
    engine::Ref<BurstLoseStreakPanel> Step2Panel_BurstLose;
    // The live events' results of the level; one that shows something is at stake too.
    std::vector<engine::Ref<GameEventNode>> ListGameEventNodes;
    int _step = 1;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override { GameState::OnKeyBack(); }

    void UpdateStep();
    void OnRestartClick();
    void OnCancelClicked();

    static StateRestartConfirm* Create(engine::Transform* parent = nullptr, int sortingOrder = 26);
};
