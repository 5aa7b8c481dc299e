/*
 * Runs the steps of the first merge lesson: tap the bucket, fill the board, merge a pair, serve a
 * customer, trade an item. A step opens the blocker, then uses the base class helpers to cut a
 * touch hole and add a hand or text, which stay in the base lists until a clean-up. Steps that
 * depend on pieces or cards being in place do that part in a routine that waits first. Scene
 * references are tested before use, so a missing one drops its part of the step instead of
 * crashing.
 */
#include "game/merge/shell/tutorials/MergeGameTutorial_1.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/shell/CustomerItem.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/UIInforGetter.h"

namespace MergeGame {

namespace {
// Looked up on each call rather than kept, so callers get the current panel and must handle null.
CustomerPanel* Customers() {
    UIInforGetter* info = UIInforGetter::I();
    return info ? info->CustomterPanel() : nullptr;
}
}  // namespace

// The camera is read once per enable and is used only for areas placed over the board. With no
// camera getter at that moment it stays null until the next enable.
void MergeGameTutorial_1::OnEnable() {
    _mainCamera = CameraGetter::I() ? CameraGetter::I()->MainCamera() : nullptr;
}

// Without a level variable the first board is used; without a board list the result is null, which
// callers have to check.
const Board::BoardDescription* MergeGameTutorial_1::CurrentBoard() const {
    if (!_boards) return nullptr;
    return _boards->GetBoardDescription(_userBoardLevel ? _userBoardLevel->Value() : 1);
}

void MergeGameTutorial_1::OpenBlocker() {
    if (CustomerPanel* panel = Customers()) panel->SetMissionNoteBookActive(false);
    if (_tutorialBlocker) _tutorialBlocker->Open();
}

void MergeGameTutorial_1::CloseBlocker() {
    if (_tutorialBlocker) _tutorialBlocker->Close();
}

void MergeGameTutorial_1::StopBlockingInput() {
    if (_tutorialBlocker) _tutorialBlocker->StopBlockingInput();
}

// The generator is also the object that receives the touches, so a tap in the hole works the real
// bucket. If there is none, the text still appears, without hole or hand.
void MergeGameTutorial_1::HighlightSeedGenerator() {
    OpenBlocker();
    UIInforGetter* info = UIInforGetter::I();
    engine::GameObject* generator = info ? info->SeedGenerator() : nullptr;
    if (generator) AddAreaOverElement(_tutorialBlocker.get(), *generator, generator);
    AddTextBox(kBucketText, {0, -256, 0}, kShortTextSize);
    if (generator) AddPointingHand(generator->transform().position());
}

// Reuses the bucket step and rewrites its text. The box changed is the first in the list, so it is
// the one just added only if earlier boxes were cleaned up before this step.
void MergeGameTutorial_1::HighlightSeedGeneratorUntilFullBoard() {
    HighlightSeedGenerator();
    if (!_textBoxes.empty() && _textBoxes.front()) _textBoxes.front()->SetContent(kRepeatText);
    StartRoutine(Perframe_WaitForFullBoard());
}

engine::Routine MergeGameTutorial_1::Perframe_WaitForFullBoard() {
    // Evaluated again while waiting, so the board is looked up afresh and a changed level is
    // respected. A missing list or board counts as not full, and the count must equal the space
    // exactly.
    auto full = [this] {
        const Board::BoardDescription* board = CurrentBoard();
        return _boardObjects && board && _boardObjects->BoardObjectCount() == board->Space();
    };
    co_await engine::Wait::Until(full);
    if (_tutorialNextPhaseSignal) _tutorialNextPhaseSignal->Raise();
}

// Hand and text come from two independent routines, each doing its own pair search. The hand
// search retries over several frames; the text gets a single try.
void MergeGameTutorial_1::HighlightShowHandAndInstruction() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(true);
    OpenBlocker();
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
    StartRoutine(NextFrame_DisplayTutorialText());
}

// With no hand on show there is nothing to refresh, so a call outside a hand step adds nothing.
void MergeGameTutorial_1::RefreshHandAndHighlighter() {
    if (_tutorialHands.empty()) return;
    StartRoutine(NextFrame_RefreshHandAndHighlighter());
}

// Waits a frame before each try, so a pair that appears within kPairAttempts frames is still
// found. After the last failed try it ends quietly.
engine::Routine MergeGameTutorial_1::NextFrame_RefreshHandAndHighlighter() {
    for (int attempt = 0; attempt < kPairAttempts; ++attempt) {
        co_await engine::Wait::NextFrame();
        std::pair<Board::BoardObject*, Board::BoardObject*> pair{};
        if (!_hinter || !_hinter->TryFindMergablePair(pair) || !pair.first || !pair.second)
            continue;
        const Board::BoardDescription* board = CurrentBoard();
        if (!board) co_return;
        // Cleared only once a new pair and the board are known, so failed tries leave the previous
        // hand and hole in place. Text boxes are not touched, so the instruction survives a
        // refresh.
        CleanUpHandsAndHighlighter();
        const Board::BoardCoordinate c1 = pair.first->Coordinate();
        const Board::BoardCoordinate c2 = pair.second->Coordinate();
        const engine::Vec3 p1 = board->FromCoordinateToPosition(c1);
        const engine::Vec3 p2 = board->FromCoordinateToPosition(c2);
        const engine::Vec3 centre{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2};
        // The added 1 counts both end cells: pieces at (2, 3) and (4, 3) give an area 3 cells wide
        // and 1 high, centred midway between them.
        const engine::Vec2 size{board->cellSize.x * static_cast<float>(std::abs(c1.x - c2.x) + 1),
                                board->cellSize.y * static_cast<float>(std::abs(c1.y - c2.y) + 1)};
        // Touches go to the board's input object, not to either piece, because the merge is a drag
        // that the board handles.
        AddArea(_tutorialBlocker.get(), centre, size, _boardInput.get(), true, _mainCamera.get());
        AddDragHand(p1, p2, _hideHandEvent);
        co_return;
    }
}

// Without a pair on the next frame no text is shown. Only the first piece's name is used.
engine::Routine MergeGameTutorial_1::NextFrame_DisplayTutorialText() {
    co_await engine::Wait::NextFrame();
    std::pair<Board::BoardObject*, Board::BoardObject*> pair{};
    if (!_hinter || !_hinter->TryFindMergablePair(pair) || !pair.first) co_return;
    AddTextBox("Merge those " + pair.first->AliasName() + "s", {0, -350, 0}, kShortTextSize);
}

// The refresh object is switched off here, the reverse of the merge step, before the blocker
// opens. The card itself is looked up half a second later.
void MergeGameTutorial_1::HighlightCustomer() {
    if (_refreshHandAndHighlighter) _refreshHandAndHighlighter->SetActive(false);
    OpenBlocker();
    StartRoutine(Delay_HighlightCustomer());
}

engine::Routine MergeGameTutorial_1::Delay_HighlightCustomer() {
    co_await engine::Wait::Seconds(0.5);
    CustomerPanel* panel = Customers();
    engine::GameObject* item = panel ? panel->GetCustomerUiItem(0) : nullptr;
    auto* customer = item ? item->GetComponent<CustomerItem>() : nullptr;
    engine::ui::Button* claim = customer ? customer->ClaimButton() : nullptr;
    // A card shows its claim button only while the board holds its order.
    if (!item || !claim || !claim->gameObject().activeInHierarchy()) {
        // Nothing to point at: a blocker left open would hold the player with no way on.
        CloseBlocker();
        co_return;
    }
    // The hole covers the whole card at its plain size, yet its touches go to the claim button, so
    // a tap anywhere on the card counts as a tap on the button.
    AddArea(_tutorialBlocker.get(), item->transform().position(), RectSize(*item),
            &claim->gameObject(), false, nullptr);
    const engine::Vec3 at = claim->transform().position();
    // Raised by 0.05 interface units, converted to canvas units here; AddPointingHand adds the
    // sideways offset itself.
    AddPointingHand({at.x, at.y + UiUnits(0.05f), at.z});
}

void MergeGameTutorial_1::HighlightClaimable() {
    OpenBlocker();
    const Board::BoardDescription* board = CurrentBoard();
    Board::BoardObjectPresenceList::Record object;
    // Takes the first standard object in list order and skips empty records.
    if (_boardObjects)
        for (const auto& record : _boardObjects->CurrentObjectsPresence())
            if (record && record->type == Board::BoardObjectType::Standard) {
                object = record;
                break;
            }
    if (!object || !board) {
        CloseBlocker();  // nothing to trade: let the player go on
        return;
    }
    // The record can outlive its view, so position falls back to the coordinate and the name to
    // the branch name.
    const Board::BoardObject* view = object->referenceBoardObject.get();
    const engine::Vec3 at =
        view ? view->transform().position() : board->FromCoordinateToPosition(object->coordinate);
    // Size is in world units and the blocker converts it: a 1 x 1 cell gives a 1.1 x 1.1 hole.
    AddArea(_tutorialBlocker.get(), at,
            {board->cellSize.x * kEnlarge, board->cellSize.y * kEnlarge}, _boardInput.get(), true,
            _mainCamera.get());
    AddPointingHand(at, true);
    const std::string alias = view ? view->AliasName() : object->branchName;
    AddTextBox("Trade " + alias + "s for coin and remove bush", {0, -350, 0}, kShortTextSize);
}

}  // namespace MergeGame
