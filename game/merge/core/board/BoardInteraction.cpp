#include "game/merge/core/board/BoardInteraction.h"

#include "engine/tween/Tweens.h"
#include "game/core/so/Handler.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/SpawnedObjectParentGetter.h"

namespace MergeGame::Board {

namespace {
const BoardDescription* BoardOf(const std::shared_ptr<BoardDescriptionList>& list,
                                const std::shared_ptr<SoSystem::IntegerVariable>& level) {
    if (!list || !level) return nullptr;
    return list->GetBoardDescription(level->Value());
}
}  // namespace

const BoardDescription* BoardObjectInteractable::CurrentBoard() const {
    return BoardOf(_boardDescriptions, _userBoardLevel);
}

BoardCoordinate BoardObjectInteractable::GetCoordinate(engine::Vec3 worldPosition) const {
    const BoardDescription* board = CurrentBoard();
    return board ? board->FromPositionToCoordinate(worldPosition)
                 : BoardCoordinate::InvalidCoordinate();
}

BoardObjectInteractable::Record BoardObjectInteractable::GetObjectPresenceAt(
    BoardCoordinate coordinate) const {
    if (!_boardObjectPresences || coordinate.IsInvalidCooridate()) return nullptr;
    if (!_boardObjectPresences->IsCellOccupied(coordinate.x, coordinate.y)) return nullptr;
    return _boardObjectPresences->GetBoardObjectPresenceAt(coordinate);
}

BoardObjectInteractable::Record BoardObjectInteractable::GetObjectPresenceAt(
    engine::Vec3 worldPosition) const {
    return GetObjectPresenceAt(GetCoordinate(worldPosition));
}

void BoardDraggable::OnEnable() { _boardObject = gameObject().GetComponent<BoardObject>(); }

bool BoardDraggable::Ready() const {
    BoardObject* object = _boardObject.get();
    return object && object->Interactable();
}

void BoardDraggable::StartDrag() {
    if (!Ready()) return;
    OnStartDrag.Invoke();
    _boardObject->SetSortingOrder(BoardObject::kMovingOrder);
    _boardObject->RenderSpriteToFront();
}

void BoardDraggable::Drag() {
    if (!Ready() || !_currentPointerPosition) return;
    const engine::Vec3 p = _currentPointerPosition->Value();
    if (engine::Transform* root = _boardObject->RootTransform()) root->SetPosition({p.x, p.y, 0});
}

void BoardDraggable::EndDrag() {
    if (!Ready()) return;
    BoardObject* object = _boardObject.get();
    object->SetSortingOrder(BoardObject::kRestOrder);
    object->RenderSpriteAsDefaultOrder();
    OnEndDrag.Invoke();
    if (object->TryAddToContainer()) return;
    engine::Transform* root = object->RootTransform();
    const BoardCoordinate cell =
        root ? GetCoordinate(root->position()) : BoardCoordinate::InvalidCoordinate();
    if (cell.IsInvalidCooridate()) {
        object->BackToPosition();
        return;
    }
    if (Record there = GetObjectPresenceAt(cell))
        object->TryMerge(there);
    else
        object->MoveTo(cell, true);
}

void BoardSelectable::OnEnable() { _boardObject = gameObject().GetComponent<BoardObject>(); }

void BoardSelectable::Select() {
    if (BoardObject* object = _boardObject.get(); object && object->Interactable())
        OnSelected.Invoke();
}

void BoardTappable::OnEnable() {
    _boardObject = gameObject().GetComponent<BoardObject>();
    _selectable = gameObject().GetComponent<BoardSelectable>();
}

void BoardTappable::Tap() {
    BoardObject* object = _boardObject.get();
    if (object && object->Interactable() && _selectable) OnTapped.Invoke();
}

const BoardDescription* BoardObjectInteraction::CurrentBoard() const {
    return BoardOf(_boardDescriptions, _userBoardLevel);
}

BoardCoordinate BoardObjectInteraction::CellUnder(
    const std::shared_ptr<SoSystem::Vector3Variable>& position) const {
    const BoardDescription* board = CurrentBoard();
    if (!board || !position) return BoardCoordinate::InvalidCoordinate();
    return board->FromPositionToCoordinate(position->Value());
}

BoardObject* BoardObjectInteraction::FindBoardObject() const {
    const BoardCoordinate cell = CellUnder(_pressPointerPosition);
    if (cell.IsInvalidCooridate() || !_boardObjectPresences) return nullptr;
    if (!_boardObjectPresences->IsCellOccupied(cell.x, cell.y)) return nullptr;
    auto record = _boardObjectPresences->GetBoardObjectPresenceAt(cell);
    return record ? record->referenceBoardObject.get() : nullptr;
}

void BoardObjectInteraction::Select() {
    if (_selectedCell) _selectedCell->SetValue(CellUnder(_currentPointerPosition));
    if (_onSelectedACell) _onSelectedACell->Raise();
    BoardObject* object = FindBoardObject();
    if (!object) return;
    auto* selectable = object->gameObject().GetComponent<BoardSelectable>();
    if (!selectable) return;
    if (object == _selectedObject.get()) {
        Tap();
        return;
    }
    _selectedObject = object;
    selectable->Select();
}

void BoardObjectInteraction::Tap() {
    if (BoardObject* object = FindBoardObject())
        if (auto* tappable = object->gameObject().GetComponent<BoardTappable>()) tappable->Tap();
}

void BoardObjectInteraction::StartDrag() {
    BoardObject* object = FindBoardObject();
    auto* draggable = object ? object->gameObject().GetComponent<BoardDraggable>() : nullptr;
    if (!draggable) return;
    _selectedObject = {};
    draggable->StartDrag();
}

void BoardObjectInteraction::Drag() {
    if (BoardObject* object = FindBoardObject())
        if (auto* draggable = object->gameObject().GetComponent<BoardDraggable>())
            draggable->Drag();
}

void BoardObjectInteraction::EndDrag() {
    if (_selectedCell) _selectedCell->SetValue(CellUnder(_currentPointerPosition));
    if (BoardObject* object = FindBoardObject())
        if (auto* draggable = object->gameObject().GetComponent<BoardDraggable>())
            draggable->EndDrag();
}

void BoardObjectInteraction::ResetSelectedCell() { StartRoutine(NextFrame_ResetSelectedCell()); }

engine::Routine BoardObjectInteraction::NextFrame_ResetSelectedCell() {
    co_await engine::Wait::NextFrame();
    if (_selectedCell) _selectedCell->SetValue(BoardCoordinate::InvalidCoordinate());
}

const BoardDescription* SelectionSquare::CurrentBoard() const {
    return BoardOf(_boards, _userBoardLevel);
}

namespace {
SoSystem::Handler<BoardCoordinate> SquareHandler(SelectionSquare* square) {
    return SoSystem::Handler<BoardCoordinate>::Bind(square, &SelectionSquare::UpdateSquarePosition,
                                                    "UpdateSquarePosition");
}
}  // namespace

void SelectionSquare::OnEnable() {
    AdjustSize();
    if (_selectedCell) _selectedCell->OnValueChange.Subscribe(SquareHandler(this));
}

void SelectionSquare::OnDisable() {
    if (_selectedCell) _selectedCell->OnValueChange.Unsubscribe(SquareHandler(this));
}

void SelectionSquare::AdjustSize() {
    const BoardDescription* board = CurrentBoard();
    engine::Transform* t = _transformCorrection.get();
    if (board && t) t->SetLocalScale({board->cellSize.x, board->cellSize.y, 1});
}

void SelectionSquare::UpdateSquarePosition(BoardCoordinate coordinate) {
    StartRoutine(Delay_UpdateSquarePosition(coordinate));
}

engine::Routine SelectionSquare::Delay_UpdateSquarePosition(BoardCoordinate coordinate) {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    UpdateSquareVisible();
    const BoardDescription* board = CurrentBoard();
    if (!board || !_selectedCell || _selectedCell->Value().IsInvalidCooridate()) co_return;
    engine::Transform* root = _rootTransform.get();
    if (!root) co_return;
    _moveTween.Kill(false);
    _moveTween =
        engine::Tweens::MoveTo(*root, board->FromCoordinateToPosition(coordinate), _moveDuration)
            .Ease(_moveEase);
}

void SelectionSquare::UpdateSquareVisible() {
    ActiveSquareSprite(false);
    if (!_selectedCell || !_boardObjects) return;
    const BoardCoordinate cell = _selectedCell->Value();
    if (!cell.IsInvalidCooridate() && _boardObjects->IsCellOccupied(cell.x, cell.y))
        ActiveSquareSprite(true);
}

void SelectionSquare::ActiveSquareSprite(bool active) {
    if (engine::SpriteRenderer* sprite = _squareSprite.get()) sprite->SetEnabled(active);
}

void BoardPresenter::ClearExistingCells() {
    for (auto& cell : _managedCells)
        if (engine::GameObject* go = cell.get()) engine::GameObject::Destroy(go);
    _managedCells.clear();
}

void BoardPresenter::SetUpBoardEnvironment() {
    const BoardDescription* board = BoardOf(_boardDescriptions, _userBoardLevel);
    if (!board) return;
    ClearExistingCells();
    if (engine::SpriteRenderer* picture = _board.get()) {
        picture->sprite = board->board;
        picture->size = board->boardPhysicalSize;
    }
    engine::GameObject* templ = _cellTemplateObject.get();
    if (!templ) return;
    engine::Transform* parent = SpawnedObjectParentGetter::instance()->SceneRoot();
    for (int x = 0; x < board->size.x; ++x) {
        for (int y = 0; y < board->size.y; ++y) {
            engine::GameObject* cell = engine::GameObject::Instantiate(*templ, parent);
            cell->transform().SetPosition({board->bottomLeftCellPos.x + board->cellSize.x * x,
                                           board->bottomLeftCellPos.y + board->cellSize.y * y, 0});
            cell->transform().SetRotation(engine::Quat{});
            cell->transform().SetLocalScale({board->cellSize.x, board->cellSize.y, 0});
            _managedCells.emplace_back(cell);
            if (auto* tint = cell->GetComponentInChildren<engine::SpriteRenderer>(true))
                tint->color = (x + y) % 2 == 0 ? board->evenCell : board->oddCell;
        }
    }
}

}  // namespace MergeGame::Board
