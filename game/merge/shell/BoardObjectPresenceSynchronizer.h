#pragma once
// Keeps the board model in step with the board's events: appeared [record], moved [from, to],
// disappeared [cell], two merged [record, record], customer served [customer, records]. An event
// with fewer arguments than that, or of other types, changes nothing. Subscribed while enabled.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame::Board {

class BoardObjectPresenceSynchronizer : public engine::Behaviour {
public:
    static constexpr const char* kLightWeightBoardFile = "LocalSave/LightWeightBoard.json";
    static constexpr const char* kBoardPresenceFile = "LocalSave/BoardPresence.json";
    // A board of at most 32 x 32 objects fits many times over.
    static constexpr size_t kMaxFileBytes = 1u << 20;

    // Set up with the scene.
    std::shared_ptr<SoSystem::BoolVariable> _useLocalData;
    std::shared_ptr<SoSystem::GameEvent> _onBoardObjectAppeared;
    std::shared_ptr<SoSystem::GameEvent> _onBoardObjectMoved;
    std::shared_ptr<SoSystem::GameEvent> _onBoardObjectDisappeared;
    std::shared_ptr<SoSystem::GameEvent> _onTwoObjectMerged;
    std::shared_ptr<SoSystem::GameEvent> _onCustomerServed;
    std::shared_ptr<BoardObjectPresenceList> _boardObjectPresenceList;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    void SyncBoardObjectAppeared(const std::optional<SoSystem::EventArgs>& args);
    void SyncBoardObjectMoved(const std::optional<SoSystem::EventArgs>& args);
    void SyncBoardObjectDisappeared(const std::optional<SoSystem::EventArgs>& args);
    void SyncObjectsMerged(const std::optional<SoSystem::EventArgs>& args);
    void SyncServedObjects(const std::optional<SoSystem::EventArgs>& args);
    void RemoveObjectAt(BoardCoordinate cell);

    // The light-weight board file: {"isDirty", "trimBoardObjects": the field-order texts}. A
    // missing or empty file gives an empty, clean board; a damaged one (not JSON, too large, a
    // text that does not read) changes nothing.
    void LocalSaveBoardObjectPresenceAsTrimString();
    void LocalLoadBoardObjectPresceneFromTrimString();

    // The full board file: {"isDirty", "boardObjects": [{"branch", "level", "x", "y", "type",
    // "activeFactor", "requirementMatch"}]}. Nothing calls them; they stay as the full-form
    // alternative. The load follows the light-weight one: missing gives an empty, clean board;
    // damaged (an entry not an object, a field of the wrong type) changes nothing.
    void LocalSaveBoardObjectPresences();
    void LocalLoadBoardObjectPresences();

private:
    void Subscribe(bool on);
};

}  // namespace MergeGame::Board
