#pragma once
// Puts board objects on the board: the saved or a freshly laid-out board when it opens, every
// merge result, generated seeds, what an opened goal blocker releases and an undone sale. What
// it spawns joins the board model a frame later (the object's appearance event); until then the
// model holds the record as promised, so no new object is given its cell. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame::Board {

class BoardObject;

class BoardObjectSpawner : public engine::Behaviour {
public:
    using Record = std::shared_ptr<BoardObjectPresence>;
    using Args = std::optional<SoSystem::EventArgs>;
    static constexpr int kPoolSize = 5;

    std::shared_ptr<BoardObjectUpgradeGraph> _upgradeGraph;
    std::shared_ptr<BoardDescriptionList> _boardDescriptions;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<BoardObjectPresenceList> _objectPresences;
    std::shared_ptr<SoSystem::GameEvent> _onTwoObjectsMerged;
    std::shared_ptr<SoSystem::GameEvent> _onNewObjectGenerated;
    std::shared_ptr<SoSystem::GameEvent> _onSpawnedFromBush;
    std::shared_ptr<SoSystem::GameEvent> _onRequestUndoSoldObject;
    std::shared_ptr<SoSystem::GameEvent> _onMergedObjectSpawned;
    std::shared_ptr<SoSystem::GameEvent> _onSpawnedAllExistingObjects;
    engine::Ref<engine::GameObject> _standardBoardObject;
    engine::Ref<engine::GameObject> _seedGenerator;
    engine::Ref<engine::GameObject> _goalBlocker;

    void OnEnable() override { Subscribe(true); }
    void OnDisable() override { Subscribe(false); }

    void SpawnExistings();
    // None when the board has no description.
    std::optional<std::vector<Record>> CreateFreshBoardObjectData() const;
    BoardObject* SpawnRawBoardObject(const Record& record, BoardCoordinate spawnAt);
    void SpawnMergedObject(const Args& args);
    void SpawnNewGeneratedObject(const Args& args);
    void SpawnNewObjectFromBush(const Args& args);
    void SpawnByUndo(const Args& args);
    engine::Vec3 SeedGeneratorPosition();

private:
    void Subscribe(bool on);
    const BoardDescription* CurrentBoard() const;
    engine::GameObject* ChooseTemplateObject(BoardObjectType type) const;
    BoardObject* TakeObject(engine::GameObject* templ);
    engine::Vec3 _seedGeneratorPosition{};
};

class SeedGenerator : public engine::Behaviour {
public:
    using Record = std::shared_ptr<BoardObjectPresence>;

    std::shared_ptr<BoardDescriptionList> _boardDescriptions;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;
    std::shared_ptr<BoardObjectPresenceList> _presenceList;
    std::shared_ptr<BoardObjectUpgradeGraph> _upgradeGraph;
    std::shared_ptr<SoSystem::IntegerVariable> _maxBoostLevel;
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeart;
    std::shared_ptr<SoSystem::IntegerVariable> _seedGenerationBoost;
    std::shared_ptr<SoSystem::GameEvent> _onOutOfGreenHeart;
    std::shared_ptr<SoSystem::GameEvent> _onNoSpaceForNewObject;
    std::shared_ptr<SoSystem::GameEvent> _onNewObjectGenerated;
    std::shared_ptr<SoSystem::GameEvent> _onLuckGeneration;
    // A generator standing on the board raises [its cell, record] here, apart from the
    // interface generator's [record].
    std::shared_ptr<SoSystem::GameEvent> _onNewObjectGeneratedOnBoard;
    engine::Ref<BoardObject> _referenceObject;
    BoardObjectUpgradeNode* _referenceSeedGeneratorNode = nullptr;

    // Steps the boost level by increase, wrapping within 1..max.
    void Boost(int increase);
    // A new record on the first free cell (model and promised cells both count), or none when
    // the board is full or hearts are short. The caller takes the hearts.
    Record GenerateNewSeed(BoardObjectUpgradeNode* seedGeneratorNode);
    void GenerateSeedFromUI();
    // Raises [generator cell, record]: a generator on the board has its own channel.
    void GenerateSeedFromBoardObject();

private:
    int CurrentBoost() const { return _seedGenerationBoost ? _seedGenerationBoost->Value() : 1; }
    void TakeHearts();
};

}  // namespace MergeGame::Board
