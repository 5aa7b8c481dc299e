#pragma once
// The base of the game modes. A mode answers, for the level runner, every question about the
// level being played that is not about tapping and matching: the board's triple count, clock,
// tile types and extra objects, its spawner, what follows a win, a loss and a restart, its
// analytics, its save and the titles of the in-level screen. Levels count from 0.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/resources/Sprite.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"
#include "game/level/content/SpawnObjectManager.h"
#include "game/level/play/runner/SavedLevelRecord.h"

class DragableObject;
class StateClear;

class GameModeController : public engine::Behaviour {
public:
    using TileList = ::SpawnObjectManager::TileList;
    using MapMetaData = ::SpawnObjectManager::MapMetaData;

    // The spawner that lays this mode's boards out (set up with the scene).
    engine::Ref<::SpawnObjectManager> SpawnObjectManager;
    // The level in progress last handed over for saving.
    nlohmann::ordered_json _currentGameData = nlohmann::ordered_json::object();
    // The extra-object kinds placed on the current board.
    std::vector<ExtraObjectType> AllExtraObjectTypesInThisGame;
    // The weekly challenge's tutorial request for this board: (show, text).
    std::pair<bool, std::string> RequiredWCTutorial{false, {}};
    // Weekly-challenge objects the runner adds to this board: (count, template).
    std::pair<int, GPoolManager::Template> RequiredWCObjects{0, nullptr};
    // The butterfly challenge's objects: (count, template, matches before the next one shows).
    std::tuple<int, GPoolManager::Template, int> RequiredBCObjects{0, nullptr, 0};

    virtual TileList SpawnAllObjects(int count) = 0;
    virtual engine::Routine SetupExtraObjects(TileList tiles) = 0;
    virtual engine::Routine SetupGameEventObjects(TileList tiles) = 0;
    // The board description of a level, for the spawner; none by default.
    virtual MapMetaData GetMapMetatDataByLevel(int level);
    virtual int GetObjectCountByLevel(int level) = 0;
    virtual float GetTimeByLevel(int level) = 0;
    virtual std::vector<std::pair<ExtraObjectType, float>> GetExtraObjectTypeByLevel(int level) = 0;
    virtual void TrackLevelStart(std::string reason) = 0;
    virtual void TrackLevelEnd(bool success, std::string reason) = 0;
    virtual void TrackLevelFail(std::string reason) = 0;
    virtual void TrackLevelContinue(std::string reason) = 0;
    virtual int GetCurrentStartIndex() = 0;
    virtual void IncreaseStartIndex(int amount) = 0;
    virtual float GetPercentageOfSameObjectTypeByLevel(int level) = 0;
    virtual void OnClear() = 0;
    virtual void OnFailedOrRestart() = 0;
    virtual void DecideWhereToGoAfterClockAddStar() = 0;
    virtual void OnEnterClearState(StateClear* stateClear) = 0;
    virtual void StateClearOnNextButtonClicked() = 0;
    virtual bool IsSaveGameEnableOnThisMode() = 0;
    // The numbered levels' mode; the live events' modes are not.
    virtual bool IsMainMode() const { return false; }
    // The level in progress handed over for saving, as its record's JSON text.
    virtual void SetCurrentGameData(std::string text);
    virtual void ClearSaveGame() = 0;
    virtual void SaveGame() = 0;
    // The stored record parsed, kept as the current one and handed out as it; null when there
    // is none or it does not parse. Valid until the current record changes.
    virtual const nlohmann::ordered_json* GetSavedGameData() = 0;
    // The stored record read into its values, for the restore; none when there is none or it is
    // unusable, with why in `wrong`. By default read from GetSavedGameData().
    virtual std::optional<SavedLevelRecord> ReadSavedGame(std::string& wrong);
    virtual std::shared_ptr<engine::Sprite> GetGameStateBackgroundSprite() = 0;
    virtual std::string GetLevelString(int level) = 0;
    virtual std::string GetLevelTitleString(int level) = 0;

    // True when this mode saves and a saved level is there.
    virtual bool HasSaveGame();

    // A random position whose flag is clear, other than `exception`. Without one: -1 for an
    // empty list, 0 for a list of one, else some position other than `exception` (flagged, so
    // the caller gives up).
    static int FindRandomIndexHasFalseValue(const std::vector<bool>& flags, int exception);
};
