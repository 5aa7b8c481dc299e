#pragma once
// The special week's scene singleton. Once remote configuration is read it reconciles the remote
// value "SpecialWeek" with the week stored by earlier runs, builds the master data, and while the
// week is open loads the theme's screens and shows the home button. It answers the special-week
// game mode's questions about the current game, decides whether home opens the week by itself,
// formats the time left and sends the week's analytics. What it needs of the game goes through
// the host table SpecialWeekActionsRequired.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "game/core/base/Hook.h"
#include "game/core/base/Singleton.h"
#include "game/events/tournament/SpecialWeekMapData.h"
#include "game/events/tournament/SpecialWeekMasterData.h"
#include "game/level/content/PlaneManager.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui
class SpecialWeekGameModeController;
class SpecialWeekUIGroup;

// The game's side of the special week; each slot may be unset.
struct SpecialWeekActionsRequired {
    using Params = std::vector<std::pair<std::string, std::string>>;
    static std::function<void()>& OnShowPopupSpecialWeek;
    static std::function<void()>& OnClosePopupSpecialWeek;
    static std::function<void(SpecialWeek::RewardType, int)>& OnGetReward;
    static std::function<void()>& OnVibrate;
    static std::function<int()>& GetCurrentLevel;
    static std::function<void(const std::string&)>& TrackEvent;
    static std::function<void(const std::string&, const Params&)>& TrackEventPara;
    static std::function<void(SpecialWeekGameModeController*)>& PlayGameWithGameModeController;
    static std::function<void()>& OnShowBannerAds;
    static std::function<void()>& OnHideBannerAds;
    static std::function<void()>& OnShowNoInternet;
};

// Fills the host table with the game's implementations when created; once.
class SpecialWeekActionsInit : public engine::Behaviour {
public:
    bool _initialized = false;
    void Awake() override;
};

class SpecialWeekManager : public MonoSingleton<SpecialWeekManager> {
public:
    bool _needToShow = false;
    // Set up with the scene: the canvas and parent of the theme's screens.
    engine::Ref<engine::ui::Canvas> _canvas;
    bool _initialized = false;
    std::shared_ptr<SpecialWeekMasterData> _masterData;
    engine::Ref<SpecialWeekUIGroup> _uiGroup;
    engine::Ref<engine::Transform> _uiGroupParent;
    std::string _showLocation;

    void Start() override;

    void UpdateFromRemoteConfigData();
    void CheckSpecialWeekAvailable(const std::string& remoteText);
    void InitData(const std::string& remoteText);

    bool Initialized() const { return _initialized; }
    SpecialWeekMasterData* MasterData() const { return _masterData.get(); }
    SpecialWeekGameModeController* GameModeController() const;
    // The week's game mode lives with the level's content, above this folder: the parts list
    // hands it over, and the manager keeps only what it asks of it.
    template <class Mode>
    void SetGameModeController(Mode* mode) {
        engine::Ref<Mode> held(mode);
        gameMode_.Connect([held]() -> SpecialWeekGameModeController* { return held.get(); });
        refreshGameMode_.Connect([held] {
            if (held) held->RefreshWithNewSpecialWeekEvent();
        });
    }
    // The canvas and the parent the theme's screens are placed under (the parts list's popup).
    void SetPlace(engine::ui::Canvas* canvas, engine::Transform* uiGroupParent);
    int GetLevelRequired() const { return _masterData ? _masterData->RequiredLevel() : 5; }
    static bool HasInternetConnection();

    // Home's question: open the week by itself now?
    bool NeedToShow();
    // The player's level number is below the week's required level.
    bool IsNotEnoughLevel();
    // The game the player would play next is unlocked today.
    bool IsNextLevelUnlocked();
    // The next home check opens the special week's popup.
    void ForceShowInNextTurn() { _needToShow = true; }
    // The main level whose chest the popup shows on its next entry; -1 for none.
    int ForceShowRewardOnLevel() const;
    void SetForceShowRewardOnLevel(int mainLevel);

    // The popup "SpecialWeek" entering and leaving.
    void OnEnter();
    void OnExit();

    // The current game's board description (empty past the week's maps), triple count (10) and
    // time in seconds (600).
    SpecialWeekMapData::MetaData GetMapByCurrentLevel();
    int GetObjectCountByCurrentLevel();
    float GetTimeByCurrentLevel();

    // "Finished" (and the home button hidden) once the week is over, "N DAYS"/"N DAY" above a
    // day, else "hh:mm:ss".
    void UpdateTimeLeft(engine::ui::Text* label);
    static std::string FormatTimeLeft(engine::TimeSpan left);
    // Until the next local midnight, "hh:mm:ss".
    static std::string GetCountDownToTomorrowString();
    static void CountDownToTomorrow(engine::ui::Text* label);

    void SetShowLocation(const std::string& location) { _showLocation = location; }
    void TrackShow(const std::string& screenName);
    void TrackPlay();
    void TrackComplete();

    // The running theme's look: board material, in-level background and music (home, level).
    std::optional<PlaneManager::Material> PlaneMaterial() const;
    std::shared_ptr<engine::Sprite> BackgroundSprite();
    std::vector<std::pair<std::string, float>> Music() const;

private:
    static int CurrentProgressLevel();
    void ResetSpecialWeekUserData();
    void InitDataCheckPoint();
    void HideHomeButton();
    // The game mode takes the theme's tile pack.
    void RefreshGameModeWithNewEvent();

    Hook<SpecialWeekGameModeController*()> gameMode_;
    Hook<void()> refreshGameMode_;
};
