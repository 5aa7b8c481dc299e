#pragma once
// The special week's scene singleton, as far as the special-week game mode reads it: the running
// week's master data, the mode it owns, and the current game's layout, triple count and time.
// Reading the remote value, the theme's screens and the home button are not built yet.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "game/core/Singleton.h"
#include "game/events/tournament/SpecialWeekMapData.h"
#include "game/events/tournament/SpecialWeekMasterData.h"

class SpecialWeekGameModeController;

class SpecialWeekManager : public MonoSingleton<SpecialWeekManager> {
public:
    bool _needToShow = false;
    bool _initialized = false;
    std::shared_ptr<SpecialWeekMasterData> _masterData;
    // Set up with the scene.
    engine::Ref<SpecialWeekGameModeController> _gameModeController;
    std::string _showLocation;

    bool Initialized() const { return _initialized; }
    SpecialWeekMasterData* MasterData() const { return _masterData.get(); }

    // The next home check opens the special week's popup.
    void ForceShowInNextTurn() { _needToShow = true; }
    // The game the player would play next is unlocked today.
    bool IsNextLevelUnlocked();

    // The current game's board description (empty past the week's maps), triple count (10) and
    // time in seconds (600).
    SpecialWeekMapData::MetaData GetMapByCurrentLevel();
    int GetObjectCountByCurrentLevel();
    float GetTimeByCurrentLevel();

    // The running theme's in-level background; none while the theme's screens are not built.
    std::shared_ptr<engine::Sprite> BackgroundSprite();

private:
    static int CurrentProgressLevel();
};
