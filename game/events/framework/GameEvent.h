#pragma once
// The base of every live event and of the framework's objects that load resources, the host's
// delegate interface, and the static operations through which events reach the host game.
// Events never call the game: they go through GameEventExtensions, which uses the host delegate
// the manager holds (none until the host sets one: every host-facing call is then a no-op).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "game/core/base/Hook.h"
#include "game/events/framework/DefaultEventConfig.h"

class GameEventPrefs;
class GameEventPopup;

namespace QVXGameEvent {
class GameEvent;
class GameEventAudioManager;
struct GameEventAssetData;
}

// A reward as events hand it to the host: a reward name and an amount.
using GameEventReward = std::pair<std::string, int32_t>;
using GameEventRewards = std::vector<GameEventReward>;

// What the host game gives the live events.
class IGameEventManager {
public:
    virtual ~IGameEventManager() = default;
    // The number of levels the player has finished.
    virtual int32_t GetCurrentLevel() = 0;
    virtual void TrackEvent(const std::string& eventName, const nlohmann::json* parameters) = 0;
    virtual void OnGetRewards(const GameEventRewards& rewards,
                              QVXGameEvent::GameEvent* fromGameEvent) = 0;
    virtual void SetEnableBannerAds(bool enable) = 0;
    virtual void ShowLoadingPanel(const std::string& message) = 0;
    virtual void HideLoadingPanel() = 0;
};

// A framework object that loads templates and configuration assets from its two folders.
class GameEventElement : public engine::Behaviour {
public:
    std::string TemplateFolderPath;
    std::string ConfigFilesFolderPath;

    // The element's "GameEventAssetData" (its sound list), read once; none without the asset.
    const QVXGameEvent::GameEventAssetData* AssetData();
    // The element's sound player over that list, made once; none without asset data.
    QVXGameEvent::GameEventAudioManager* AudioSystem();

    // The reward screens offer themselves as the framework's element (whose folders hold the
    // framework's configuration): the lower rank is preferred. None while none is alive.
    static void OfferAsFrameworkElement(GameEventElement* element, int rank);
    static GameEventElement* FrameworkElement();

private:
    std::shared_ptr<QVXGameEvent::GameEventAssetData> _assetData;
    bool _assetDataRead = false;
    std::shared_ptr<QVXGameEvent::GameEventAudioManager> _audioSystem;
};

namespace FolderPathExtensions {
// TemplateFolderPath + "/" + name + "_Variant".
std::string GetVariantTemplatePath(const GameEventElement& element, const std::string& name);
// ConfigFilesFolderPath + "/" + name.
std::string GetConfigFilePath(const GameEventElement& element, const std::string& name);
}  // namespace FolderPathExtensions

namespace QVXGameEvent {

// A live event. The manager visits its events in list order with every hook of the game.
class GameEvent : public GameEventElement {
public:
    // The event's home button (shown while IsEnableInHomeUI answers true).
    engine::Ref<engine::GameObject> InHomeButton;
    // Demo mode: Show presents DemoPopup instead of the event's own frame popup.
    bool isDemoGameEvent = false;
    engine::Ref<GameEventPopup> DemoPopup;
    bool PauseGameMusicOnShow = false;

    // The event's store handle, taken once.
    GameEventPrefs& Prefs();

    virtual const GameEventInfo& GameEventType() const = 0;
    virtual void FetchConfig() = 0;
    // Saved progress for the cloud: an empty text clears it.
    virtual void SetData(const std::string& data) = 0;
    // None when the event keeps nothing in the cloud.
    virtual std::optional<std::string> GetData() = 0;
    virtual void EnterHome(int32_t /*inHomeCount*/) { RefreshInHomeButton(); }
    virtual void RefreshInHomeButton();
    virtual bool IsEnableInHomeUI() = 0;
    virtual bool CheckAutoShow(int32_t inHomeCount) = 0;
    // True: a reward animation has started on the home button; its end is reported with
    // GameEventExtensions::CompletedShowRewardsOnButtonAtHome.
    virtual bool CheckRewardsOnButtonAtHome() { return false; }
    virtual bool NeedToBackHome() { return false; }
    virtual const engine::Sprite* GetInternalItemSprite(const std::string& /*itemID*/) {
        return nullptr;
    }
    virtual void IncreaseInternalItem(const std::string& /*itemID*/, int32_t /*amount*/) {}
    // Opens the event's popup: DemoPopup in demo mode, else the "GE_Popup" template of the
    // event's template folder.
    virtual void Show();
    // What Show asks of the popup kit (framework/ui), which connects it: the base knows no
    // popup screen.
    static inline Hook<void(GameEvent&)> OpenPopup;
    virtual void OnHide() {}
    virtual void CompleteLevel(nlohmann::json* /*parameters*/) {}
    virtual void LevelFail() {}
    virtual void PlayGame() {}
    virtual void SaveCurrentGame() {}
    virtual void RestorePreviousGame() {}
    virtual void OnAddProgress(const std::string& /*progressType*/, int32_t /*valueToAdd*/) {}
    // A message of the game by handler name ("OnMatch", "GetLevelData"); the handler may fill
    // the dictionary. Nothing by default.
    virtual void OnMessage(const std::string& /*handler*/, nlohmann::json& /*dictionary*/) {}

private:
    GameEventPrefs* _prefs = nullptr;
};

// One entry of the remote event list read as its schedule record: none when the entry has no
// key or type, the remote text is empty or the text is not a record.
template <class T>
std::optional<T> FetchConfig(const GameEventData& entry);

}  // namespace QVXGameEvent

// A sub-view of an event (banner, shop node, gameplay icon ...).
class GameEventNode : public engine::Behaviour {
public:
    virtual const GameEventInfo& GameEventType() const = 0;
    virtual bool OnShow() { return false; }
    virtual void OnHide() {}
    // The manager's event of this node's identity; none without a manager.
    QVXGameEvent::GameEvent* Owner() const;
};

// Where the claimed reward icons sit, by how many there are.
struct GameEventClaimingRewardPosition {
    struct Case {
        std::vector<engine::Vec2> Positions;
    };
    bool IsEnable = false;
    std::vector<Case> Cases;

    // Case number `count` (the first for one icon), the last case for more icons than cases;
    // empty below 1, when disabled or without cases.
    std::vector<engine::Vec2> GetCases(int count) const;
};

namespace GameEventExtensions {

// The records of the loaded list's entries of that type (every entry when the type is empty),
// in list order; empty without a manager or a list.
template <class T>
std::vector<T> FetchEvents(QVXGameEvent::GameEvent* event, const std::string& eventType);

// 0 without a host delegate.
int32_t GetCurrentLevel(QVXGameEvent::GameEvent* event);
void SetEnableBannerAds(QVXGameEvent::GameEvent* event, bool enable);
void TrackEvent(QVXGameEvent::GameEvent* event, const std::string& eventName,
                const nlohmann::json* parameters);
// Grants claimed rewards: every event takes its own internal items, then the host gets the
// whole list after "ges_claim" with the event's id (or "unknown").
void OnGetRewards(QVXGameEvent::GameEvent* event, const GameEventRewards& rewards);
void OnGetRewards(const GameEventRewards& rewards);
// With showDuration above 0 the panel hides itself after that many seconds of real time.
void ShowLoadingPanel(QVXGameEvent::GameEvent* event, const std::string& message,
                      float showDuration);
void HideLoadingPanel(QVXGameEvent::GameEvent* event);
void CompletedShowRewardsOnButtonAtHome(QVXGameEvent::GameEvent* event);
const engine::Sprite* GetInternalItemSprite(QVXGameEvent::GameEvent* event,
                                            const std::string& itemID);
// Looked up across the manager's events and cached once found.
const engine::Sprite* GetInternalItemSprite(const std::string& itemID);
void ClearInternalItemCache(QVXGameEvent::GameEvent* event);

}  // namespace GameEventExtensions

// --- templates ---

namespace GameEventDetail {
// The remote text of a key (GameEventManager::GetEventData).
std::string EventData(const std::string& key);
// The loaded list's entries, or none without a manager or a list.
const std::vector<QVXGameEvent::GameEventData>* LoadedEntries();
}  // namespace GameEventDetail

template <class T>
std::optional<T> QVXGameEvent::FetchConfig(const GameEventData& entry) {
    if (entry.key.empty() || entry.type.empty()) return std::nullopt;
    const std::string text = GameEventDetail::EventData(entry.key);
    engine::Log::Info("FetchConfig:", entry.key, ", ", text);
    if (text.empty()) return std::nullopt;
    const auto doc = engine::ParseUntrusted(text);
    if (doc.is_discarded()) return std::nullopt;
    T record;
    if (!record.Read(doc)) return std::nullopt;
    record.SetKey(entry.key);
    return record;
}

template <class T>
std::vector<T> GameEventExtensions::FetchEvents(QVXGameEvent::GameEvent* /*event*/,
                                                const std::string& eventType) {
    std::vector<T> out;
    const auto* entries = GameEventDetail::LoadedEntries();
    if (!entries) return out;
    for (const auto& entry : *entries) {
        if (!eventType.empty() && entry.type != eventType) continue;
        if (auto record = QVXGameEvent::FetchConfig<T>(entry)) out.push_back(std::move(*record));
    }
    return out;
}
