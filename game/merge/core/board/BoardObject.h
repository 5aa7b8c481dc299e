#pragma once
// The visible counterpart of one board record: shows the picture of its (branch, level) and
// whether it matches an order, and carries out what the player does with it (move, swap, merge,
// inventory, serving, sale, hint). It never edits the board model: it raises its event channels
// and the presence synchronizer follows. Board objects come from the shared pools and go back
// when their root is deactivated. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Hook.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardCoordinate.h"
#include "game/merge/core/board/BoardCoordinateVariable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/shell/BoardObjectPresence.h"
#include "game/merge/shell/MaterialFlowerContainer.h"

namespace MergeGame::Board {

class BoardObject : public engine::Behaviour {
public:
    using Record = std::shared_ptr<BoardObjectPresence>;

    // Where a delivered object flies: the on-screen transform of a shown customer's order item,
    // or none (the object then skips its flight). The customer panel connects it.
    static inline Hook<engine::Transform*(int32_t customerId, int32_t orderItemIndex)>
        OrderItemTarget;

    static constexpr const char* kDefaultLayer = "Default";
    static constexpr const char* kFrontLayer = "PrioritySceneObject";
    static constexpr int kRestOrder = 4;
    static constexpr int kMovingOrder = 5;
    // Flowers above this level can go into the inventory.
    static constexpr int kHighestLevelKeptOnBoard = 7;
    static constexpr float kContainerReach = 0.5f;

    // Set up with the scene and the template.
    std::shared_ptr<BoardDescriptionList> _boardDescriptionList;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<BoardObjectUpgradeGraph> _upgradeGraph;
    std::shared_ptr<FullMatchRequirementObjectList> _fullMatchObjects;
    std::shared_ptr<SoSystem::Vector3Variable> _containerPosition;
    engine::Ref<MaterialFlowerContainer> _flowerContainer;
    std::shared_ptr<BoardCoordinateVariable> _selectedCell;
    std::shared_ptr<SoSystem::GameEvent> _onAppeared;
    std::shared_ptr<SoSystem::GameEvent> _onMoved;
    std::shared_ptr<SoSystem::GameEvent> _onDisappeared;
    std::shared_ptr<SoSystem::GameEvent> _onMergedWithOther;
    std::shared_ptr<SoSystem::GameEvent> _onServedCustomer;
    std::shared_ptr<SoSystem::GameEvent> _onDraggedToContainer;
    std::shared_ptr<SoSystem::GameEvent> _onContainerFull;
    engine::ui::UiEvent<> _onAppear;
    engine::ui::UiEvent<> _onMerge;
    engine::ui::UiEvent<> _onBigOutBackAppear;
    engine::ui::UiEvent<> _onDisappear;
    engine::Ref<engine::Transform> _rootTransform;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Transform> _spriteTransformCorrection;
    engine::Ref<engine::GameObject> _requirementMatchGroup;
    std::vector<engine::Ref<engine::SpriteRenderer>> _requirementMatchTags;
    engine::Vec2 _moveDistanceRange{1, 1};
    float _moveDuration = 0.25f;
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Ref<engine::GameObject> _generatorEffect;

    const std::string& BranchName() const;
    int32_t Level() const;
    BoardCoordinate Coordinate() const;
    int32_t ActiveFactor() const;
    engine::Transform* RootTransform() const { return _rootTransform.get(); }
    bool Interactable() const { return _interactable; }
    std::string AliasName() const;
    const Record& ReferencePresenceInfo() const { return _referencePresenceInfo; }

    // Shows the record; the image appears after delayAppear seconds, and the record is
    // announced one frame later (when the board model takes it in). Activates the object.
    void SetUp(const Record& presenceInfo, float delayAppear, bool bigOutBackAppear);
    void RefreshRequirementMatchDisplay(RequirementMatch newValue);
    void SetMatchBgVisible(bool visible);
    void RefreshSprite();
    void RenderSpriteToFront();
    void RenderSpriteAsDefaultOrder();
    void SetSortingOrder(int order);

    bool CanMerge(const Record& mergeWith);
    bool TryMerge(const Record& mergeWith);
    void BeMerged() { _onMerge.Invoke(); }
    void SwitchOrBackToPotision(const Record& switchWith);
    void BackToPosition();
    void MoveTo(BoardCoordinate coordinate, bool syncPositionData);
    void MoveFromGenerator(BoardCoordinate coordinate);
    // Seconds of the first leg of a move from the generator over this distance.
    float GeneratorMoveDuration(float distance) const;
    bool TryAddToContainer();
    void FlyToContainer();
    void Disappear();
    void SellSelected();
    void ServeCustomer();
    void Collect(int32_t forCustomer, int32_t orderItemIndex);
    void DoHint(BoardObject* hintTo);
    void StopHint();

    void OnDisable() override;
    void RemapCopiedReferences(const engine::CopyMap& copies) override;

private:
    const BoardDescription* CurrentBoard() const;
    engine::Vec3 CellPosition(BoardCoordinate cell) const;
    void Subscribe(bool on);
    void OnRequirementMatchChanged(RequirementMatch value);
    bool ContainerFull();
    engine::Routine Delay_AppearSpriteIfNeeded(float delay);
    engine::Routine NextFrame_NotifyAppearance();
    engine::Routine MoveToRoutine(BoardCoordinate coordinate, bool syncPositionData);
    engine::Routine MoveFromGeneratorRoutine(BoardCoordinate coordinate);
    engine::Routine FlyToContainerRoutine();
    engine::Routine RunServedAnimation(int32_t forCustomer, int32_t orderItemIndex);
    engine::Routine HintLoop(engine::Ref<BoardObject> hintTo);

    bool _interactable = true;
    Record _referencePresenceInfo;
    engine::RoutineHandle _hintRoutine;
    // Set by Disappear: an object gone before its first frame (a blocker opening as it is set
    // up) must not join the model after leaving it.
    bool _left = false;
};

}  // namespace MergeGame::Board
