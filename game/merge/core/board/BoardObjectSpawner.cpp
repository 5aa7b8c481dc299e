/*
 * Turns board records into pooled scene objects and makes the records for new seeds. Saved,
 * freshly laid out, merged, bush and undone records pass through SpawnRawBoardObject, which takes
 * an object, places it and promises its record; the caller then runs SetUp. Generated seeds take
 * their own route, because they start at the generator and travel to their cell. The seed
 * generator checks space, then hearts, draws a seed, promises a cell for it, takes the hearts and
 * hands the record on by event.
 */
#include "game/merge/core/board/BoardObjectSpawner.h"

#include <algorithm>

#include "game/core/so/Handler.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/board/CollectionConverter.h"
#include "game/merge/core/board/SeedGeneratorUpgradeNode.h"
#include "game/merge/core/toolkit/MathUtils.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/core/toolkit/SpawnedObjectParentGetter.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame::Board {

namespace {
using Action = SoSystem::GameEvent::Action;

std::shared_ptr<BoardObjectPresence> NewRecord(const std::string& branch, int32_t level,
                                               BoardObjectType type, BoardCoordinate cell,
                                               int32_t activeFactor) {
    auto r = std::make_shared<BoardObjectPresence>();
    r->branchName = branch;
    r->level = level;
    r->type = type;
    r->coordinate = cell;
    r->activeFactor = activeFactor;
    return r;
}
}  // namespace

void BoardObjectSpawner::Subscribe(bool on) {
    // One table serves both directions, so an event added here is both connected on enable and
    // released on disable.
    const Sync::Wire wiring[] = {
        {_onTwoObjectsMerged.get(),
         Action::Bind(this, &BoardObjectSpawner::SpawnMergedObject, "SpawnMergedObject")},
        {_onNewObjectGenerated.get(),
         Action::Bind(this, &BoardObjectSpawner::SpawnNewGeneratedObject, "SpawnNewGenerated")},
        {_onSpawnedFromBush.get(),
         Action::Bind(this, &BoardObjectSpawner::SpawnNewObjectFromBush, "SpawnFromBush")},
        {_onRequestUndoSoldObject.get(),
         Action::Bind(this, &BoardObjectSpawner::SpawnByUndo, "SpawnByUndo")},
    };
    Sync::Subscribe(wiring, on);
}

// Looked up again on each call, so a change of the user's board level takes effect at the next
// spawn. None when either asset is unset.
const BoardDescription* BoardObjectSpawner::CurrentBoard() const {
    if (!_boardDescriptions || !_userBoardLevel) return nullptr;
    return _boardDescriptions->GetBoardDescription(_userBoardLevel->Value());
}

void BoardObjectSpawner::SpawnExistings() {
    std::vector<Record> records;
    // A dirty presence list wins over the fresh layout. The records are held in a local vector, so
    // promising them to the list inside the loop below cannot disturb the iteration.
    if (_objectPresences && _objectPresences->IsDirty())
        records = _objectPresences->CurrentObjectsPresence();
    else if (auto fresh = CreateFreshBoardObjectData())
        records = std::move(*fresh);
    for (const Record& record : records) {
        if (!record) continue;
        if (BoardObject* object = SpawnRawBoardObject(record, record->coordinate))
            object->SetUp(record, 0, false);
    }
    // Raised even when there was nothing to spawn, so listeners may wait for it on an empty board
    // too.
    if (_onSpawnedAllExistingObjects) _onSpawnedAllExistingObjects->Raise();
}

std::optional<std::vector<BoardObjectSpawner::Record>>
BoardObjectSpawner::CreateFreshBoardObjectData() const {
    const BoardDescription* board = CurrentBoard();
    if (!board) return std::nullopt;
    const Vector2Int size = board->size;
    const int space = board->Space();
    // Integer division picks the middle cell: a 5 by 7 board passes (2, 3). The order of this walk
    // decides which cells get objects and which get blockers.
    const auto cells = CollectionConverter::ToBoardCoordinate(
        MathUtils::SpiralMatrixTravel(size, {size.x / 2, size.y / 2}, space, true));
    const int n = static_cast<int>(board->initBoardObjects.size());
    const int b = board->BlockerCount();
    std::vector<Record> records;
    records.reserve(static_cast<size_t>(std::max(0, n + b)));
    int factor = 1;
    // The first n cells of the walk take the initial objects and the last b take blockers. With 20
    // cells, 3 objects and 4 blockers, indices 0 to 2 are objects, 16 to 19 are blockers with
    // active factors 1 to 4, and 3 to 15 stay empty. Where the two ranges overlap, the initial
    // object wins.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (i < n)
            records.push_back(NewRecord(BoardObjectUpgradeNode::BaseBranch,
                                        board->initBoardObjects[i], BoardObjectType::Standard,
                                        cells[i], 0));
        else if (i >= space - b)
            records.push_back(NewRecord(BoardObjectUpgradeNode::BlockerBranch, 0,
                                        BoardObjectType::LevelBlocker, cells[i], factor++));
    }
    return records;
}

engine::GameObject* BoardObjectSpawner::ChooseTemplateObject(BoardObjectType type) const {
    switch (type) {
        case BoardObjectType::LevelBlocker: return _goalBlocker.get();
        case BoardObjectType::SeedGenerator: return _seedGenerator.get();
        // StaticObject and EnvirBlocker have no template of their own and share the standard one.
        default: return _standardBoardObject.get();
    }
}

BoardObject* BoardObjectSpawner::TakeObject(engine::GameObject* templ) {
    engine::GameObject* object = MultiplePools::instance()->SpawnObject(templ, kPoolSize, false);
    if (!object) return nullptr;
    object->transform().SetParent(SpawnedObjectParentGetter::instance()->SceneRoot(), true);
    // The component may sit on the template's root or on a child. The result is null when neither
    // has it, so callers must test it.
    if (auto* own = object->GetComponent<BoardObject>()) return own;
    return object->GetComponentInChildren<BoardObject>(true);
}

// Leaves the object without its record's data: the caller must still run SetUp. Without a board
// description the object keeps the position it came with, but its record is promised all the same.
BoardObject* BoardObjectSpawner::SpawnRawBoardObject(const Record& record,
                                                     BoardCoordinate spawnAt) {
    if (!record) return nullptr;
    BoardObject* object = TakeObject(ChooseTemplateObject(record->type));
    if (!object) return nullptr;
    if (const BoardDescription* board = CurrentBoard())
        object->gameObject().transform().SetPosition(board->FromCoordinateToPosition(spawnAt));
    if (_objectPresences) _objectPresences->Promise(record);
    return object;
}

void BoardObjectSpawner::SpawnMergedObject(const Args& args) {
    const Record* moved = Sync::Arg<Record>(args, 0);
    const Record* target = Sync::Arg<Record>(args, 1);
    // The argument and the record inside it are tested separately, since an event can carry an
    // empty record.
    if (!moved || !target || !*moved || !*target || !_upgradeGraph) return;
    std::vector<std::string> priority;
    // Two level 6 objects lead to level 7, so the level 7 branches already on the board are
    // collected, each once, and the graph's draw leans towards them. For other levels the list
    // stays empty and the draw is plain.
    if ((*moved)->level == 6 && _objectPresences) {
        for (const Record& r : _objectPresences->CurrentObjectsPresence())
            if (r && r->level == 7 &&
                std::find(priority.begin(), priority.end(), r->branchName) == priority.end())
                priority.push_back(r->branchName);
    }
    BoardObjectUpgradeNode* node = _upgradeGraph->GetNextUpgradeNode(
        (*moved)->branchName, (*moved)->level, (*target)->branchName, (*target)->level, priority);
    // None also comes back for a pair that has no common result, not just for an object without
    // upgrades.
    if (!node) {
        MergeGameLogger::LogError("Upgrade a max level object!", this);
        return;
    }
    // The result takes the target's cell, not the cell the moved object came from.
    const BoardCoordinate cell = (*target)->coordinate;
    Record result = std::make_shared<BoardObjectPresence>(*node);
    result->coordinate = cell;
    if (BoardObject* object = SpawnRawBoardObject(result, cell)) object->SetUp(result, 0, true);
    // Raised after SetUp, and also when no object could be taken from the pool, so the new record
    // still reaches the listeners.
    if (_onMergedObjectSpawned) _onMergedObjectSpawned->Raise(SoSystem::EventArgs{result});
}

void BoardObjectSpawner::SpawnNewGeneratedObject(const Args& args) {
    const Record* record = Sync::Arg<Record>(args, 0);
    if (!record || !*record) return;
    BoardObject* object = TakeObject(_standardBoardObject.get());
    if (!object) return;
    if (_objectPresences) _objectPresences->Promise(*record);
    // The object starts at the generator while its record already names the destination cell;
    // MoveFromGenerator covers the distance and comes last, once SetUp has given the object its
    // record.
    object->gameObject().transform().SetPosition(SeedGeneratorPosition());
    object->SetUp(*record, 0, false);
    object->MoveFromGenerator((*record)->coordinate);
}

void BoardObjectSpawner::SpawnNewObjectFromBush(const Args& args) {
    const Record* record = Sync::Arg<Record>(args, 0);
    if (!record || !*record) return;
    if (BoardObject* object = SpawnRawBoardObject(*record, (*record)->coordinate))
        object->SetUp(*record, 0, true);
}

void BoardObjectSpawner::SpawnByUndo(const Args& args) {
    const Record* record = Sync::Arg<Record>(args, 0);
    if (!record || !*record) return;
    if (BoardObject* object = SpawnRawBoardObject(*record, (*record)->coordinate))
        object->SetUp(*record, 0, false);
}

engine::Vec3 BoardObjectSpawner::SeedGeneratorPosition() {
    // A zero vector means not worked out yet. The point is halfway between columns 2 and 3 in row
    // -1, just outside the grid, and is kept for later calls. Without a board it stays zero and
    // the next call tries again.
    if (_seedGeneratorPosition.SqrLength() < 9.99999944e-11f) {
        if (const BoardDescription* board = CurrentBoard()) {
            const engine::Vec3 a = board->FromCoordinateToPosition({2, -1});
            const engine::Vec3 b = board->FromCoordinateToPosition({3, -1});
            _seedGeneratorPosition = (a + b) * 0.5f;
        }
    }
    return _seedGeneratorPosition;
}

void SeedGenerator::Boost(int increase) {
    if (!_seedGenerationBoost || !_maxBoostLevel) return;
    const int max = _maxBoostLevel->Value();
    if (max < 1) return;  // no boost levels: nothing to step through
    // Levels count from 1, so the sum is shifted to 0..max-1 for the modulo and back. With max 5,
    // level 5 plus 1 gives 10 % 5 + 1 = 1, and level 1 minus 1 gives 4 % 5 + 1 = 5. Adding max
    // keeps the dividend from going negative for steps down to -max.
    _seedGenerationBoost->SetValue(((CurrentBoost() + increase + max - 1) % max) + 1);
}

SeedGenerator::Record SeedGenerator::GenerateNewSeed(BoardObjectUpgradeNode* seedGeneratorNode) {
    if (!_boardDescriptions || !_userBoardLevel || !_presenceList) return nullptr;
    const BoardDescription* board =
        _boardDescriptions->GetBoardDescription(_userBoardLevel->Value());
    if (!board) return nullptr;
    // Promised cells count as used: a 4 by 5 board with 18 objects and 2 promises is full. This
    // comes before the heart check, so a full board reports no space even when hearts are short as
    // well.
    if (_presenceList->BoardObjectCount() + _presenceList->PromisedCount() >=
        board->size.x * board->size.y) {
        if (_onNoSpaceForNewObject) _onNoSpaceForNewObject->Raise();
        return nullptr;
    }
    const int boost = CurrentBoost();
    // Having exactly the cost is enough: 3 hearts pay for boost 3, 2 do not. A missing heart
    // variable counts as 0.
    if ((_greenHeart ? _greenHeart->Value() : 0) - boost < 0) {
        if (_onOutOfGreenHeart) _onOutOfGreenHeart->Raise();
        return nullptr;
    }
    auto* node = dynamic_cast<SeedGeneratorUpgradeNode*>(seedGeneratorNode);
    // Leaving here is still free of side effects, as nothing has been promised yet.
    if (!node) return nullptr;
    const auto [branch, level] = node->GetRandomSeed();
    auto record = std::make_shared<BoardObjectPresence>();
    record->branchName = branch;
    record->level = level;
    record->type = BoardObjectType::Standard;
    record->activeFactor = 0;
    record->coordinate = {0, 0};
    bool found = false;
    // Scans y within x, so (0, 1) is tried before (1, 0).
    for (int x = 0; x < board->size.x && !found; ++x)
        for (int y = 0; y < board->size.y && !found; ++y)
            if (!_presenceList->IsCellTaken(x, y)) {
                record->coordinate = {x, y};
                found = true;
            }
    // Taken at once, so a second generation in the same frame looks past this cell.
    _presenceList->Promise(record);
    // The ordinary seed level is one below the boost: at boost 3 a level 2 seed is normal and
    // level 3 or higher counts as luck.
    if (level > boost - 1 && _onLuckGeneration) _onLuckGeneration->Raise();
    return record;
}

// Called after a record exists, so a failed generation costs nothing. The price is the boost
// level, the amount GenerateNewSeed tests for.
void SeedGenerator::TakeHearts() {
    if (_greenHeart) _greenHeart->SetValue(_greenHeart->Value() - CurrentBoost());
}

void SeedGenerator::GenerateSeedFromUI() {
    if (!_referenceSeedGeneratorNode) return;
    // Boost counts from 1 and node levels from 0, so boost 1 uses the level 0 generator. If the
    // branch has no such level, the reference node itself generates.
    BoardObjectUpgradeNode* node =
        _referenceSeedGeneratorNode->GetNodeLevelKthInBranch(CurrentBoost() - 1);
    if (!node) node = _referenceSeedGeneratorNode;
    Record record = GenerateNewSeed(node);
    if (!record) return;
    // Hearts go before the event, so its listeners already see the reduced count.
    TakeHearts();
    if (_onNewObjectGenerated) _onNewObjectGenerated->Raise(SoSystem::EventArgs{record});
}

void SeedGenerator::GenerateSeedFromBoardObject() {
    BoardObject* generator = _referenceObject.get();
    if (!generator || !_upgradeGraph) return;
    // Here the generator's own branch and level pick the seed table; the boost still sets the
    // price and the luck threshold.
    BoardObjectUpgradeNode* node =
        _upgradeGraph->GetNode(generator->BranchName(), generator->Level());
    if (!node) return;
    Record record = GenerateNewSeed(node);
    if (!record) return;
    TakeHearts();
    if (_onNewObjectGeneratedOnBoard)
        _onNewObjectGeneratedOnBoard->Raise(SoSystem::EventArgs{generator->Coordinate(), record});
}

}  // namespace MergeGame::Board
