#include "game/merge/core/board/BoardExtras.h"

#include <algorithm>
#include <vector>

#include "game/core/base/NotBuilt.h"
#include "game/core/so/Handler.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/toolkit/MultiplePools.h"
#include "game/merge/core/toolkit/SpawnedObjectParentGetter.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame::Board {

namespace {
SoSystem::Handler<int32_t> GoalHandler(GoalBlocker* blocker) {
    return SoSystem::Handler<int32_t>::Bind(blocker, &GoalBlocker::CheckUnlockCondition,
                                            "CheckUnlockCondition");
}

void FxAction(MergeFlowerFxSpawner* spawner, bool on) {
    if (!spawner->_onMergedObjectSpawned) return;
    auto action = SoSystem::GameEvent::Action(
        spawner, "SpawnMergeFx",
        [spawner](const std::optional<SoSystem::EventArgs>& args) { spawner->SpawnMergeFx(args); });
    spawner->_onMergedObjectSpawned->Unsubcribe(action);
    if (on) spawner->_onMergedObjectSpawned->Subcribe(action);
}
}  // namespace

void GoalBlocker::OnEnable() {
    if (!_userGoalCount) return;
    _userGoalCount->OnValueChange.Subscribe(GoalHandler(this));
    CheckUnlockCondition(_userGoalCount->Value());
}

void GoalBlocker::OnDisable() {
    if (_userGoalCount) _userGoalCount->OnValueChange.Unsubscribe(GoalHandler(this));
}

void GoalBlocker::CheckUnlockCondition(int32_t userGoal) {
    BoardObject* own = _referenceBoardObject.get();
    if (!own || userGoal < own->ActiveFactor()) return;
    _onReachedUnlockCondition.Invoke();
    Unlock();
}

void GoalBlocker::Unlock() {
    BoardObject* own = _referenceBoardObject.get();
    if (!own || !_userGoalCount) return;
    // A blocker that meets a goal number already past its factor opens too: a player who
    // reached the goal while the board was closed must not find the bush stuck for good.
    if (_userGoalCount->Value() < own->ActiveFactor()) return;
    const BoardCoordinate cell = own->Coordinate();
    const int32_t level = std::min(own->ActiveFactor() - 1, kHighestReleasedLevel);
    own->Disappear();
    auto record = std::make_shared<BoardObjectPresence>();
    record->branchName = BoardObjectUpgradeNode::BaseBranch;
    record->level = std::max(level, 0);
    record->type = BoardObjectType::Standard;
    record->coordinate = cell;
    if (_onSpawnedFromBush) _onSpawnedFromBush->Raise(SoSystem::EventArgs{record});
}

bool BoardObjectMergeHinter::TryFindMergablePair(std::pair<BoardObject*, BoardObject*>& pair) {
    if (_hint1 && _hint2) {
        pair = {_hint1.get(), _hint2.get()};
        return true;
    }
    pair = {nullptr, nullptr};
    if (!_boardPresences || !_upgradeGraph) return false;
    std::vector<BoardObject*> accepted;
    for (const auto& record : _boardPresences->CurrentObjectsPresence()) {
        if (!record) continue;
        BoardObject* object = record->referenceBoardObject.get();
        if (!object || !object->isActiveAndEnabled()) continue;
        if (record->branchName == BoardObjectUpgradeNode::BlockerBranch) continue;
        for (BoardObject* earlier : accepted) {
            if (_upgradeGraph->CanMerge(object->BranchName(), object->Level(),
                                        earlier->BranchName(), earlier->Level())) {
                pair = {object, earlier};
                return true;
            }
        }
        accepted.push_back(object);
    }
    return false;
}

void BoardObjectMergeHinter::Hint() {
    std::pair<BoardObject*, BoardObject*> pair;
    if (!TryFindMergablePair(pair)) return;
    _hint1 = pair.first;
    _hint2 = pair.second;
    pair.first->DoHint(pair.second);
    pair.second->DoHint(pair.first);
}

void BoardObjectMergeHinter::StopHint() {
    if (!_hint1) return;
    _hint1->StopHint();
    if (BoardObject* second = _hint2.get()) second->StopHint();
    _hint1 = {};
    _hint2 = {};
}

void MergeFlowerFxSpawner::OnEnable() { FxAction(this, true); }
void MergeFlowerFxSpawner::OnDisable() { FxAction(this, false); }

engine::GameObject* MergeFlowerFxSpawner::SpawnMergeFx(
    const std::optional<SoSystem::EventArgs>& args) {
    using Record = std::shared_ptr<BoardObjectPresence>;
    const Record* record = Sync::Arg<Record>(args, 0);
    if (!record || !*record) return nullptr;
    engine::GameObject* fx =
        MultiplePools::instance()->SpawnObject(_fxTemplateObject.get(), kPoolSize, false);
    if (!fx) return nullptr;
    if (!_useStaticFx)
        NotBuilt("MergeFlowerFxSpawner - particle textures (the effect keeps its own)");
    const BoardDescription* board =
        _boardDescriptions && _userBoardLevel
            ? _boardDescriptions->GetBoardDescription(_userBoardLevel->Value())
            : nullptr;
    fx->transform().SetParent(SpawnedObjectParentGetter::instance()->SceneRoot(), true);
    if (board) fx->transform().SetPosition(board->FromCoordinateToPosition((*record)->coordinate));
    fx->transform().SetRotation(engine::Quat{});
    fx->SetActive(true);
    return fx;
}

}  // namespace MergeGame::Board
