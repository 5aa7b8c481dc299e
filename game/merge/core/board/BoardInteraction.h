#pragma once
// The player's pointer on the merge board: the scene's input layer writes the press and current
// world positions and calls BoardObjectInteraction on pointer events; it forwards each action to
// the optional component of that kind on the object under the press (an object without one does
// not take the action). Also the selection square and the drawn board. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardCoordinateVariable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame::Board {

class BoardObject;

class BoardObjectInteractable : public engine::Behaviour {
public:
    using Record = std::shared_ptr<BoardObjectPresence>;

    std::shared_ptr<BoardDescriptionList> _boardDescriptions;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<BoardObjectPresenceList> _boardObjectPresences;

    BoardCoordinate GetCoordinate(engine::Vec3 worldPosition) const;
    Record GetObjectPresenceAt(BoardCoordinate coordinate) const;
    Record GetObjectPresenceAt(engine::Vec3 worldPosition) const;

protected:
    const BoardDescription* CurrentBoard() const;
};

class BoardDraggable : public BoardObjectInteractable {
public:
    std::shared_ptr<SoSystem::Vector3Variable> _currentPointerPosition;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::ui::UiEvent<> OnStartDrag;
    engine::ui::UiEvent<> OnEndDrag;

    void OnEnable() override;
    // Each does nothing while the object moves (not interactable).
    void StartDrag();
    void Drag();
    // Inventory, merge, swap, move or return, by where the object was released.
    void EndDrag();
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(_spriteRenderer);
    }

private:
    bool Ready() const;
    engine::Ref<BoardObject> _boardObject;
};

class BoardSelectable : public BoardObjectInteractable {
public:
    std::shared_ptr<SoSystem::Vector3Variable> _currentPointerPosition;
    engine::ui::UiEvent<> OnSelected;

    void OnEnable() override;
    void Select();

private:
    engine::Ref<BoardObject> _boardObject;
};

class BoardTappable : public BoardObjectInteractable {
public:
    std::shared_ptr<SoSystem::Vector3Variable> _currentPointerPosition;
    engine::ui::UiEvent<> OnTapped;

    void OnEnable() override;
    void Tap();

private:
    engine::Ref<BoardObject> _boardObject;
    engine::Ref<BoardSelectable> _selectable;
};

class BoardObjectInteraction : public engine::Behaviour {
public:
    std::shared_ptr<BoardDescriptionList> _boardDescriptions;
    std::shared_ptr<BoardObjectPresenceList> _boardObjectPresences;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<SoSystem::Vector3Variable> _pressPointerPosition;
    std::shared_ptr<SoSystem::Vector3Variable> _currentPointerPosition;
    std::shared_ptr<BoardCoordinateVariable> _selectedCell;
    std::shared_ptr<SoSystem::GameEvent> _onSelectedACell;

    // The object on the cell under the press position, or none.
    BoardObject* FindBoardObject() const;
    void Select();
    void Tap();
    void StartDrag();
    void Drag();
    void EndDrag();
    // Clears the selected cell one frame later.
    void ResetSelectedCell();
    BoardObject* SelectedObject() const { return _selectedObject.get(); }

private:
    const BoardDescription* CurrentBoard() const;
    BoardCoordinate CellUnder(const std::shared_ptr<SoSystem::Vector3Variable>& position) const;
    engine::Routine NextFrame_ResetSelectedCell();
    engine::Ref<BoardObject> _selectedObject;
};

// Marks the selected cell; follows the selection two frames late.
class SelectionSquare : public engine::Behaviour {
public:
    std::shared_ptr<BoardDescriptionList> _boards;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<BoardObjectPresenceList> _boardObjects;
    std::shared_ptr<BoardCoordinateVariable> _selectedCell;
    engine::Ref<engine::Transform> _rootTransform;
    engine::Ref<engine::Transform> _transformCorrection;
    engine::Ref<engine::SpriteRenderer> _squareSprite;
    float _moveDuration = 0.1f;
    engine::Ease _moveEase = engine::Ease::OutQuad;

    void OnEnable() override;
    void OnDisable() override;
    void AdjustSize();
    void UpdateSquarePosition(BoardCoordinate coordinate);
    void UpdateSquareVisible();
    void ActiveSquareSprite(bool active);

private:
    const BoardDescription* CurrentBoard() const;
    engine::Routine Delay_UpdateSquarePosition(BoardCoordinate coordinate);
    engine::TweenHandle _moveTween;
};

// Draws the board: its picture and one tinted cell object per cell.
class BoardPresenter : public engine::Behaviour {
public:
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<BoardDescriptionList> _boardDescriptions;
    engine::Ref<engine::SpriteRenderer> _boardBg;
    engine::Ref<engine::SpriteRenderer> _board;
    engine::Ref<engine::GameObject> _cellTemplateObject;

    void SetUpBoardEnvironment();
    void ClearExistingCells();
    const std::vector<engine::Ref<engine::GameObject>>& ManagedCells() const {
        return _managedCells;
    }

private:
    std::vector<engine::Ref<engine::GameObject>> _managedCells;
};

}  // namespace MergeGame::Board
