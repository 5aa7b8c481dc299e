#pragma once
// The game mode of the special week: themed levels on layered board shapes with the week's own
// tile pack. Every answer is about the player's current special-week game; the level argument
// of the operations is ignored. Nothing of a special-week game is saved.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/base/Hook.h"
#include "game/events/tournament/SpecialWeekType.h"
#include "game/level/content/GameModeController.h"

class SpecialWeekGameModeController : public GameModeController {
public:
    // The running week's theme; Unknow without one.
    static SpecialWeekType RunningType();

    // Position of the running week's pack in the tile loader's special-week packs; -1 for none.
    int _specialWeekPackIndex = -1;

    TileList SpawnAllObjects(int count) override;
    engine::Routine SetupExtraObjects(TileList tiles) override;
    engine::Routine SetupGameEventObjects(TileList tiles) override;
    MapMetaData GetMapMetatDataByLevel(int level) override;
    int GetObjectCountByLevel(int level) override;
    float GetTimeByLevel(int level) override;
    std::vector<std::pair<ExtraObjectType, float>> GetExtraObjectTypeByLevel(int level) override;
    void TrackLevelStart(std::string reason) override;
    void TrackLevelEnd(bool success, std::string reason) override;
    void TrackLevelFail(std::string reason) override;
    void TrackLevelContinue(std::string reason) override;
    int GetCurrentStartIndex() override { return 0; }
    void IncreaseStartIndex(int amount) override;
    float GetPercentageOfSameObjectTypeByLevel(int level) override;
    void OnClear() override;
    void OnFailedOrRestart() override {}
    void DecideWhereToGoAfterClockAddStar() override;
    void OnEnterClearState(StateClear* stateClear) override;
    // The popup's side of its entry, with the running week's type (a screen; the parts list
    // connects it).
    static inline Hook<void(StateClear*, SpecialWeekType)> ClearScreenEntered;
    void StateClearOnNextButtonClicked() override;
    bool IsSaveGameEnableOnThisMode() override { return false; }
    void SetCurrentGameData(std::string /*text*/) override {}
    void ClearSaveGame() override {}
    void SaveGame() override {}
    const nlohmann::ordered_json* GetSavedGameData() override { return nullptr; }
    std::shared_ptr<engine::Sprite> GetGameStateBackgroundSprite() override;
    std::string GetLevelString(int level) override;
    std::string GetLevelTitleString(int level) override;

    // Chooses the running week's pack; -1 (after an error line) when there is none to choose.
    void RefreshWithNewSpecialWeekEvent();
    // A tile of the type step `index` (from the stored start object index); null when no pack
    // can be chosen or the pack has no templates.
    DragableObject* PrivateSpawn(int index, int cloneIndex);
};
