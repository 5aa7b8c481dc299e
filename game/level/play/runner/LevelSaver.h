#pragma once
// The level in progress: its record built from the board and stored through the game mode,
// and the level rebuilt from the stored record. The runner owns one and keeps the level's flow.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

class ButterflyLogicManager;
class GameManager;
class ObjectLoader;
struct SavedLevelRecord;

class LevelSaver {
public:
    explicit LevelSaver(GameManager& runner) : r_(runner) {}
    LevelSaver(const LevelSaver&) = delete;
    LevelSaver& operator=(const LevelSaver&) = delete;

    // Saves when a level above index 0 has started, is not complete and is not being spawned.
    void CheckAndSaveGame();
    // Builds the record of the level in progress and stores it through the game mode (nothing
    // in a mode that does not save, or with an empty board).
    void UpdateGameData();
    // The record of the level in progress as its JSON text, keys in the order they are written.
    std::string BuildGameData();
    // Stores the record last built.
    void SaveGame();
    // Deletes the stored record.
    void ClearSaveGame();
    // The level is lost (its last continue declined, or restarted): its record is deleted, and
    // nothing saves it again (the app leaving from the fail popup or the booster selection)
    // until a level starts or is restored.
    void ForgetLostLevel();
    // A level starts: it is saved again when the player leaves it.
    void LevelStarted() { _lost = false; }
    // Rebuilds the level from the stored record. False, with the record deleted and nothing on
    // the board touched, when the record is unusable (does not parse or lacks its keys).
    bool RestoreGame();
    // One saved linked or hidden object back on its tile; a record whose tile is gone restores
    // nothing.
    void RestoreExtraObjectRecord(const nlohmann::ordered_json& saved);

private:
    // The steps of RestoreGame, in order.
    void RestoreTiles(const SavedLevelRecord& data, ObjectLoader* loader, int startIndex);
    // The holder in the order of its slots; the tiles saved in the air woken to fall.
    void SettleRestoredBoard();
    void RestoreCollectibles(const SavedLevelRecord& data, ObjectLoader* loader);
    void RestoreButterflies(const SavedLevelRecord& data, ObjectLoader* loader,
                            const engine::Ref<ButterflyLogicManager>& bcLogic);
    // The clock, the stars, the lessons due and the time-up state of the restored level.
    void FinishRestore(const SavedLevelRecord& data);

    GameManager& r_;
    bool _lost = false;
};
