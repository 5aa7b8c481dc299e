#pragma once
// The weekly collection challenge: a live event on the home screen. In a season set by remote
// configuration every level from the start level on carries a few themed objects; the objects
// taken in a won level fill a track of checkpoints, each with a reward, claimed by the home
// button's animation. A timed double-collect booster doubles the count.
//
// The event chooses its record and resets the saved progress when a new season or record
// begins, builds the home button and the track, counts a level's objects (saved with an
// unfinished level), grants the reached rewards at home, follows connectivity and the app's
// pause, and rebuilds itself at every season boundary.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeEventBase.h"
#include "game/events/challenges/ChallengeGameEventActionDelegate.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/challenges/ui/WeeklyChallengeOfferButtonGeneral.h"
#include "game/events/framework/GameEvent.h"

namespace engine::ui {
class Text;
}

namespace QVXGameEvent::WeeklyChallenge {

class PopupManager;
class HomeButton;
class HomeRewardAnimator;

// What the board set-up asks before it spawns a level: the level's objects (count, template,
// already taken) and whether to show the tutorial with its text.
struct LevelDataRequest {
    std::function<void(int32_t, GPoolManager::Template, int32_t)> callback;
    std::function<void(bool, std::string)> tutorial;
};

class WeeklyChallengeGameEvent : public Challenge::ChallengeEventBase<0>, public IOfferButtonHost {
public:
    static constexpr const char* kTemplateFolder = "GameEvent/WeeklyChallenge/Templates";
    static constexpr const char* kConfigFolder = "GameEvent/WeeklyChallenge/Configs";
    static constexpr const char* kDidShowTut = "didShowTut";

    // The scene's track (set in the scene, never assigned here).
    engine::Ref<CheckPointManager> checkPointManager;

    // Shared by every instance.
    static engine::ui::UiEvent<engine::Vec3>& OnMatchEvent();
    static engine::ui::UiEvent<>& NotifyEnterHome() { return Notifications::OnEnterHome(); }
    static engine::ui::UiEvent<>& NotifyPlayGame() { return Notifications::OnPlayGame(); }
    static engine::ui::UiEvent<int32_t>& OnCompleteLevelCollectedCount();
    // (checkpoint that was current, checkpoint now current), from 1.
    static engine::ui::UiEvent<int32_t, int32_t>& OnNewCheckPointReach() {
        return Notifications::OnNewCheckPointReach();
    }

    // The level runner's and the level save's look-up: the weekly challenge behind an event of
    // the hub; none for another event.
    static WeeklyChallengeGameEvent* From(GameEvent* event);

    // ---- the framework's operations ----
    const GameEventInfo& GameEventType() const override;
    void FetchConfig() override;
    void SetData(const std::string&) override {}
    std::optional<std::string> GetData() override { return std::nullopt; }
    bool CheckAutoShow(int32_t inHomeCount) override;
    bool CheckRewardsOnButtonAtHome() override;
    bool NeedToBackHome() override;
    void Show() override;
    void CompleteLevel(nlohmann::json* parameters) override;
    void PlayGame() override;
    void RestorePreviousGame() override { PlayGame(); }
    // "OnMatch" and "GetLevelData" by name; GetLevelData needs the typed request below.
    void OnMessage(const std::string& handler, nlohmann::json& dictionary) override;

    // ---- messages from the level ----
    void OnMatch(const nlohmann::json& dictionary);
    void GetLevelData(const LevelDataRequest& request);

    // ---- other operations ----
    void SetOfferButtonGeneral(WeeklyChallengeOfferButtonGeneral* button) override;
    void UpdateTimeLeft(engine::ui::Text* text);
    void CheatIncreaseProgress(int32_t amount);
    // The countdown text at a network time (empty when none is written).
    std::optional<std::string> TimeLeftText(engine::DateTime now) const;

    // ---- read by the challenge's components ----
    int32_t SpawnObjectCount() const { return _spawnObjectCount; }
    const ::QVXGameEvent::WeeklyChallenge::ConfigData* ConfigData() override;
    const std::optional<WeeklyChallengeEventConfig>& ConfigInUse() const { return _configInUse; }
    const DynamicReward::GameEventRewardTypeList* GameEventRewardTypeList() const;
    const std::vector<CheckPoint*>& CheckPointToClaim() const { return _checkPointToClaim; }
    // The template's resource path of this theme's board object, and of every theme's.
    std::string ThemeObjectPath(int32_t themeIndex) const;
    bool IsOwnObjectPath(const std::string& path) const;

    // Templates, loaded again on each read.
    GPoolManager::Template OfferButton() const;
    GPoolManager::Template ShopButton() const;
    GPoolManager::Template CheckPointTemplate() const;
    GPoolManager::Template ThemeObject() const;
    GPoolManager::Template HomeRewardPanel() const;

    // ---- the event's own steps (the framework and the tests reach them) ----
    void InitIfNeeded();
    void SetupGameEvent() override;
    void UpdateGameEvent() override;
    void IncreaseProgress(int32_t count);

    void OnDestroy() override;

protected:
    bool IsDuringChallenge() const override;
    bool IsLevelAvailable() override;
    bool IsTrackComplete() override { return IsComplete(); }
    void UpdateHomeButtonUi(bool isDuringChallenge) override;
    void RefreshAfterSetup() override;
    void OnHomeAnimationDone() override;
    void HideOfferButtons() override;
    void ResetVariantState() override;
    void BeforeEnterHome() override { InitIfNeeded(); }

private:
    static int32_t GetCurrentThemeIndex(const std::optional<WeeklyChallengeEventConfig>& config);
    GPoolManager::Template LoadTemplate(const std::string& name) const;
    bool IsComplete() const;
    void CreateMainButton();
    void UpdateRewardList();
    void UpdateProgressAnimationData();
    void UpdateOfferButtons();
    void ReportHomeRewardsDone();
    void RegisterTrackingSource();

    std::unique_ptr<ConfigHandler> _configHandler;
    std::shared_ptr<::QVXGameEvent::WeeklyChallenge::ConfigData> _configData;
    std::optional<WeeklyChallengeEventConfig> _configInUse;
    std::optional<std::vector<WeeklyChallengeEventConfig>> _configsFromFirebase;
    bool _onPlayIsConnected = false;
    std::optional<engine::DateTime> _eventEndTime;
    std::vector<CheckPoint*> _checkPointToClaim;
    bool _checkPointToClaimSet = false;
    std::set<WeeklyChallengeOfferButtonGeneral*> _offerButtons;
    bool _init = false;
};

}  // namespace QVXGameEvent::WeeklyChallenge

// The level runner and the level save name the challenge without its namespace.
using WeeklyChallengeGameEvent = QVXGameEvent::WeeklyChallenge::WeeklyChallengeGameEvent;

// What the weekly challenge's screens reach through its ActionDelegate.
using WeeklyChallengeGameEventActionDelegate =
    QVXGameEvent::ChallengeGameEventActionDelegate<WeeklyChallengeGameEvent>;
