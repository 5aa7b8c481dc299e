#pragma once
// What completes the board: goal blockers that open as the player's goal number advances, the
// idle hint of a mergeable pair, and the effect played where a merge result appears.
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame::Board {

class BoardObject;

class GoalBlocker : public engine::Behaviour {
public:
    // Records it releases are at most this level.
    static constexpr int kHighestReleasedLevel = 6;

    std::shared_ptr<SoSystem::IntegerVariable> _userGoalCount;
    std::shared_ptr<SoSystem::GameEvent> _onSpawnedFromBush;
    engine::ui::UiEvent<> _onReachedUnlockCondition;
    engine::Ref<BoardObject> _referenceBoardObject;

    void OnEnable() override;
    void OnDisable() override;
    // A goal number at or above the active factor opens the blocker.
    void CheckUnlockCondition(int32_t userGoal);
    // Disappears and releases a "Base" object of level min(factor - 1, 6) on its cell.
    void Unlock();
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(_referenceBoardObject);
    }
};

class BoardObjectMergeHinter : public engine::Behaviour {
public:
    std::shared_ptr<BoardObjectPresenceList> _boardPresences;
    std::shared_ptr<BoardObjectUpgradeGraph> _upgradeGraph;

    // The remembered pair, else the earliest record (list order) that merges with an earlier
    // one, paired with the earliest such; blockers and inactive objects are never paired.
    bool TryFindMergablePair(std::pair<BoardObject*, BoardObject*>& pair);
    void Hint();
    void StopHint();

private:
    engine::Ref<BoardObject> _hint1;
    engine::Ref<BoardObject> _hint2;
};

class MergeFlowerFxSpawner : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 3;

    bool _useStaticFx = false;
    std::shared_ptr<BoardDescriptionList> _boardDescriptions;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<BoardObjectUpgradeGraph> _upgradeGraph;
    std::shared_ptr<SoSystem::GameEvent> _onMergedObjectSpawned;
    engine::Ref<engine::GameObject> _fxTemplateObject;

    void OnEnable() override;
    void OnDisable() override;
    // Returns the effect it placed, or none.
    engine::GameObject* SpawnMergeFx(const std::optional<SoSystem::EventArgs>& args);
};

}  // namespace MergeGame::Board
