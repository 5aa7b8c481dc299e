#pragma once
// The live-event hub: one per game scene. It reads the remote event list "GameEvent", lets each
// event read its schedule records, and passes the game's hooks (home visit, level start, win,
// loss, save and restore of a level in progress, rewards on the home buttons, return to home,
// cloud save) to its events in list order. The game calls only this manager.
//
// Before the first list is read, level hooks reach no event and a home visit is remembered and
// replayed after the first read. An invalid list text is logged and keeps the previous list.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/base/Singleton.h"
#include "game/events/fakeplayers/GESocial_Adapter.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/EnumString.h"
#include "game/events/framework/GEAudio_Adapter.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventAssetData.h"

// The messages the game sends to the challenge events, by handler name.
namespace GameEventFunction {
enum class WeeklyChallenge { OnMatch = 0, GetLevelData = 1 };
enum class ButterflyChallenge { OnMatch = 0, GetLevelData = 1 };
// The member's attached handler name.
const char* HandlerName(WeeklyChallenge f);
const char* HandlerName(ButterflyChallenge f);
}  // namespace GameEventFunction

template <>
struct QVXGameEvent::StringValueAttribute<GameEventFunction::WeeklyChallenge> {
    static constexpr std::array<std::pair<GameEventFunction::WeeklyChallenge, std::string_view>, 2>
        values{{{GameEventFunction::WeeklyChallenge::OnMatch, "OnMatch"},
                {GameEventFunction::WeeklyChallenge::GetLevelData, "GetLevelData"}}};
};
template <>
struct QVXGameEvent::StringValueAttribute<GameEventFunction::ButterflyChallenge> {
    static constexpr std::array<std::pair<GameEventFunction::ButterflyChallenge, std::string_view>,
                                2>
        values{{{GameEventFunction::ButterflyChallenge::OnMatch, "OnMatch"},
                {GameEventFunction::ButterflyChallenge::GetLevelData, "GetLevelData"}}};
};

// A level result that may travel in the parameters of a win.
struct GESResultData {
    enum class LevelType { Easy = 0, Normal = 1, Hard = 2, SuperHard = 3 };
    static constexpr const char* Key = "GESResultData";
    LevelType levelType = LevelType::Easy;
    int32_t MultiplyCount = 0;

    static void AddToParameters(nlohmann::json* parameters, const GESResultData& data);
    static std::optional<GESResultData> GetFromParameters(const nlohmann::json* parameters);
};

class GameEventManager : public AFramework::SingletonMono<GameEventManager> {
public:
    static constexpr const char* KeyCacheConfig = "GameEventConfigCache";

    // Name of the remote value that holds the event list.
    std::string ParameterKey = "GameEvent";

    // The host's adapters, on the manager's object (InitAdapters takes them from there).
    engine::Ref<QVXGameEvent::GEVibrate_Adapter> VibrateAdapter;
    engine::Ref<QVXGameEvent::GEAudio_Adapter> AudioAdapter;
    engine::Ref<QVXGameEvent::GESocial_Adapter> SocialAdapter;

    // The vibration, audio and social services, in this order, take their adapters: the ones
    // set above, else the ones on the manager's object. At run time a missing adapter stays
    // missing (the service falls back); at set-up time (false) the service adds its first known
    // adapter type to the object. Runs at creation; a host that adds its adapters later runs it
    // again.
    void InitAdapters(bool isRunTime);

    // The element whose folders hold the framework's configuration assets: the one set, else the
    // claim-all panel of the scene, else its floating reward burst; none without any.
    engine::Ref<GameEventElement> gameEventElement;
    GameEventElement* GetGameEventElement();
    // The framework's shared sound player: the element's; none without element or sound list.
    QVXGameEvent::GameEventAudioManager* AudioSystem();
    // The element's "GameEventGeneralConfig", read once. A missing or unreadable asset is a
    // set-up error: it is logged and the built-in switches are used.
    const QVXGameEvent::GameEventGeneralConfig& GeneralConfig();

    // The developer's local list switch (LocalRemoteConfig), read once; false without the asset.
    static bool IsUseLocalRemoteConfig();
    static void InitLocalRemoteConfig();

    // Reads the list and lets every event read its records. Without a manager the fetch waits
    // for the next manager's creation. False when the list text is not JSON (logged; the
    // previous list stays).
    static bool FetchConfig();

    // The host's delegate; it outlives the manager.
    static IGameEventManager* Delegate();
    static void SetDelegate(std::shared_ptr<IGameEventManager> delegate);

    // The loaded list; none until a non-empty list text has been read.
    const std::optional<GameEventConfig>& Config() const { return _config; }
    const std::vector<engine::Ref<QVXGameEvent::GameEvent>>& GameEvents() const {
        return gameEvents;
    }
    // Appends an event not yet listed (and drops entries whose event is gone).
    void AddEvent(QVXGameEvent::GameEvent* event);
    // True when some event's template folder contains the text.
    bool ContainEvent(const std::string& packageName) const;

    void OnEnterHome(int32_t enterHomeCount);
    // A level starts.
    void OnPlayGame();
    // A level was won (after the level count went up); the game passes no parameters.
    void OnCompleteLevel(nlohmann::json* parameters = nullptr);
    // A level was lost or restarted.
    void OnLevelFail();
    // The level in progress is being saved: every event saves its own level state.
    void OnSaveCurrentGame();
    // A saved level is being restored: every event restores its own level state. Runs once per
    // restore: the home screen and the level runner both ask, the second ask is dropped until
    // the next save or level start.
    void OnRestorePreviousGame();
    void OnAddProgress(const std::string& progressType, int32_t valueToAdd);

    // Plays the events' home-button reward animations one event at a time, then runs the action
    // (at once when no event has any). customList replaces the manager's list when given.
    void CheckRewardsOnButtonAtHome(
        std::function<void()> onCompletedAction,
        const std::vector<engine::Ref<QVXGameEvent::GameEvent>>* customList = nullptr);
    // An event's home reward animation ended.
    void CompletedShowRewardsOnButtonAtHome(QVXGameEvent::GameEvent* event);
    // True when any event asks to return to the home screen.
    bool NeedToBackHome();

    // The first event with that identity's id; none otherwise.
    QVXGameEvent::GameEvent* GetGameEvent(const GameEventInfo* gameEventName) const;
    // The events of the identities, in their order, missing ones skipped.
    std::vector<QVXGameEvent::GameEvent*> GetGameEvents(
        const std::vector<const GameEventInfo*>& names) const;

    // Delivers the handler call to every event with that identity (nobody without one).
    void SendMessage(const GameEventInfo* gameEventInfo, const std::string& function,
                     nlohmann::json& dictionary);
    void SendMessage(GameEventFunction::WeeklyChallenge function, nlohmann::json& dictionary);
    void SendMessage(GameEventFunction::ButterflyChallenge function, nlohmann::json& dictionary);

    // (event id, data text) of every event that keeps data in the cloud, in list order.
    std::vector<std::pair<std::string, std::string>> GetAllGameEventData();
    void SetAllGameEventData(const nlohmann::json& serverData);
    // Every event's SetData with an empty text.
    void DeteteAllGameEventData();
    // The remote value of the key as text; empty when absent.
    static std::string GetEventData(const std::string& keyToFind);

    // Stores a non-empty list text in the settings store when it changed.
    void CacheConfig(const std::string& eventString);
    static std::string GetCachedConfig();
    static void SetCachedConfig(const std::string& text);

    void Awake() override;

private:
    bool RunFetch();
    template <class F>
    void ForEachEvent(F&& f);

    std::optional<GameEventConfig> _config;
    QVXGameEvent::GameEventAudioManager* audioSystem = nullptr;
    std::optional<QVXGameEvent::GameEventGeneralConfig> generalConfig;
    std::vector<engine::Ref<QVXGameEvent::GameEvent>> gameEvents;
    int32_t waitingForEnterHomeCall = -1;
    std::function<void()> _onCompletedHomeRewardsAnimationAction;
    engine::Ref<QVXGameEvent::GameEvent> _waitingForHomeRewardsGameEvent;
    std::vector<engine::Ref<QVXGameEvent::GameEvent>> _checkingRewardAnimationGameEvents;
    bool _restoredSinceLastSave = false;
};
