/*
 * Connects live events with the event manager, the host game's delegate and the built-in assets.
 * Elements load their config asset and audio manager on first use and keep them. The extension
 * functions forward to the delegate and do nothing, or give a neutral answer, while there is none.
 * Reward items that belong to events are recognised by their sprite, which is looked up across the
 * manager's events and cached per engine.
 */
#include "game/events/framework/GameEvent.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "game/events/framework/GameEventAssetData.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GameEventPrefs.h"

namespace {

// Internal-item sprites found once, by reward id, with the event that owns them.
struct ItemCache {
    // The sprite is a bare pointer, so the event is kept beside it as a Ref: a lookup trusts the
    // pointer only while that Ref still holds its event.
    std::map<std::string, std::pair<engine::Ref<QVXGameEvent::GameEvent>, const engine::Sprite*>>
        entries;
};
ItemCache& Cache() { return engine::PerEngine<ItemCache>(); }

GameEventManager* Manager() {
    return GameEventManager::IsInstanceValid() ? GameEventManager::I() : nullptr;
}

}  // namespace

std::string FolderPathExtensions::GetVariantTemplatePath(const GameEventElement& element,
                                                         const std::string& name) {
    return element.TemplateFolderPath + "/" + name + "_Variant";
}

std::string FolderPathExtensions::GetConfigFilePath(const GameEventElement& element,
                                                    const std::string& name) {
    return element.ConfigFilesFolderPath + "/" + name;
}

namespace {
struct OfferedElements {
    std::vector<std::pair<int, engine::Ref<GameEventElement>>> offered;
};
}  // namespace

// Offers whose element is gone are dropped on each call, so passing null just tidies the list.
void GameEventElement::OfferAsFrameworkElement(GameEventElement* element, int rank) {
    auto& offered = engine::PerEngine<OfferedElements>().offered;
    std::erase_if(offered, [](const auto& o) { return !o.second; });
    if (element) offered.emplace_back(rank, element);
}

// The lowest rank wins, and the strict comparison lets the earlier offer win a tie: of ranks 2, 1,
// 1 the second entry is returned.
GameEventElement* GameEventElement::FrameworkElement() {
    GameEventElement* best = nullptr;
    int bestRank = 0;
    for (const auto& [rank, element] : engine::PerEngine<OfferedElements>().offered)
        if (element && (!best || rank < bestRank)) {
            best = element.get();
            bestRank = rank;
        }
    return best;
}

const QVXGameEvent::GameEventAssetData* GameEventElement::AssetData() {
    if (_assetDataRead) return _assetData.get();
    // Set before loading, so a missing or unreadable asset is remembered too: later calls return
    // null without another load or log line.
    _assetDataRead = true;
    const std::string path = FolderPathExtensions::GetConfigFilePath(
        *this, QVXGameEvent::GameEventAssetData::kAssetName);
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return nullptr;
    std::string error;
    auto data = QVXGameEvent::GameEventAssetData::Parse(asset->text(), &error);
    if (!data) {
        engine::Log::Error("GameEventElement - unreadable ", path, " ", error);
        return nullptr;
    }
    for (const auto& item : data->GameEventAudioList.GameEventAudioItems)
        engine::Log::Info("GameEventElement - audio item ", item.AudioName);
    _assetData = std::make_shared<QVXGameEvent::GameEventAssetData>(std::move(*data));
    return _assetData.get();
}

QVXGameEvent::GameEventAudioManager* GameEventElement::AudioSystem() {
    if (_audioSystem) return _audioSystem.get();
    const auto* data = AssetData();
    if (!data) return nullptr;
    // Read once, when the audio manager is created; a later change of the general configuration
    // does not reach it. Without an event manager the built-in default applies.
    const bool autoDestroy = GameEventManager::IsInstanceValid()
                                 ? GameEventManager::I()->GeneralConfig().AutoDestroyAudioObject
                                 : QVXGameEvent::GameEventGeneralConfig{}.AutoDestroyAudioObject;
    _audioSystem = std::make_shared<QVXGameEvent::GameEventAudioManager>(data->GameEventAudioList,
                                                                         autoDestroy);
    return _audioSystem.get();
}

GameEventPrefs& QVXGameEvent::GameEvent::Prefs() {
    if (!_prefs) _prefs = GameEventPrefsManager::Get(GameEventType());
    return *_prefs;
}

void QVXGameEvent::GameEvent::Show() { OpenPopup(*this); }

void QVXGameEvent::GameEvent::RefreshInHomeButton() {
    engine::Log::Info("RefreshInHomeButton ");
    auto* layout = gameObject().GetComponent<engine::ui::LayoutElement>();
    if (!layout) layout = gameObject().AddComponent<engine::ui::LayoutElement>();
    // The switch acts on InHomeButton and not on this object, so the layout element has to be told
    // separately.
    const bool shown = IsEnableInHomeUI();
    if (InHomeButton) InHomeButton->SetActive(shown);
    // A hidden event takes no place in the home row.
    layout->ignoreLayout = !shown;
}

QVXGameEvent::GameEvent* GameEventNode::Owner() const {
    GameEventManager* manager = Manager();
    return manager ? manager->GetGameEvent(&GameEventType()) : nullptr;
}

// Cases[n - 1] holds the layout for n rewards. With three cases, a count of 2 uses the second, and
// a count of 5 falls back to the third. Nothing here makes that fallback as long as count, so
// callers must check the size of the result.
std::vector<engine::Vec2> GameEventClaimingRewardPosition::GetCases(int count) const {
    if (count < 1 || !IsEnable || Cases.empty()) return {};
    if (count > static_cast<int>(Cases.size())) return Cases.back().Positions;
    return Cases[count - 1].Positions;
}

std::string GameEventDetail::EventData(const std::string& key) {
    return GameEventManager::GetEventData(key);
}

// Null means that no list is loaded, while an empty list is a loaded one without entries. The
// pointer leads into the manager's own configuration, so it should not be kept beyond the call.
const std::vector<QVXGameEvent::GameEventData>* GameEventDetail::LoadedEntries() {
    GameEventManager* manager = Manager();
    if (!manager || !manager->Config()) return nullptr;
    return &manager->Config()->events;
}

namespace GameEventExtensions {

int32_t GetCurrentLevel(QVXGameEvent::GameEvent*) {
    IGameEventManager* d = GameEventManager::Delegate();
    return d ? d->GetCurrentLevel() : 0;
}

void SetEnableBannerAds(QVXGameEvent::GameEvent*, bool enable) {
    if (IGameEventManager* d = GameEventManager::Delegate()) d->SetEnableBannerAds(enable);
}

void TrackEvent(QVXGameEvent::GameEvent*, const std::string& eventName,
                const nlohmann::json* parameters) {
    if (IGameEventManager* d = GameEventManager::Delegate()) d->TrackEvent(eventName, parameters);
}

// Internal items are credited first, and to every event of the manager, not just the one that gave
// the reward. This happens even without a delegate. The host then gets the tracking event followed
// by the full rewards, internal items included.
void OnGetRewards(QVXGameEvent::GameEvent* event, const GameEventRewards& rewards) {
    if (GameEventManager* manager = Manager()) {
        for (const auto& [name, amount] : rewards) {
            if (!GetInternalItemSprite(name)) continue;
            for (const auto& e : manager->GameEvents())
                if (e) e->IncreaseInternalItem(name, amount);
        }
    }
    IGameEventManager* d = GameEventManager::Delegate();
    if (!d) return;
    // Lives on this stack frame, so the pointer handed to TrackEvent is good just for the duration
    // of that call.
    const nlohmann::json parameters = {
        {"type", event ? event->GameEventType().Id : std::string("unknown")}};
    d->TrackEvent("ges_claim", &parameters);
    d->OnGetRewards(rewards, event);
}

void OnGetRewards(const GameEventRewards& rewards) { OnGetRewards(nullptr, rewards); }

void ShowLoadingPanel(QVXGameEvent::GameEvent*, const std::string& message, float showDuration) {
    IGameEventManager* d = GameEventManager::Delegate();
    if (!d) return;
    d->ShowLoadingPanel(message);
    // A duration of zero or less leaves the panel up until HideLoadingPanel is called. The
    // delegate is fetched again when the time is up, because the one used here may be gone by
    // then.
    if (showDuration > 0) {
        engine::Tweens::DelayedCall(showDuration, [] {
            if (IGameEventManager* later = GameEventManager::Delegate()) later->HideLoadingPanel();
        }).Clock(engine::TweenClock::Real);
    }
}

void HideLoadingPanel(QVXGameEvent::GameEvent*) {
    if (IGameEventManager* d = GameEventManager::Delegate()) d->HideLoadingPanel();
}

void CompletedShowRewardsOnButtonAtHome(QVXGameEvent::GameEvent* event) {
    if (GameEventManager* manager = Manager()) manager->CompletedShowRewardsOnButtonAtHome(event);
}

const engine::Sprite* GetInternalItemSprite(QVXGameEvent::GameEvent* event,
                                            const std::string& itemID) {
    return event ? event->GetInternalItemSprite(itemID) : nullptr;
}

const engine::Sprite* GetInternalItemSprite(const std::string& itemID) {
    auto& entries = Cache().entries;
    // An entry whose event is gone counts as a miss, and a new find below overwrites it.
    if (auto it = entries.find(itemID); it != entries.end() && it->second.first)
        return it->second.second;
    GameEventManager* manager = Manager();
    if (!manager) return nullptr;
    // The first event that knows the item wins. A miss is not cached, so an event added later can
    // still supply the sprite.
    for (const auto& e : manager->GameEvents()) {
        if (!e) continue;
        if (const engine::Sprite* sprite = e->GetInternalItemSprite(itemID)) {
            entries[itemID] = {e, sprite};
            return sprite;
        }
    }
    return nullptr;
}

void ClearInternalItemCache(QVXGameEvent::GameEvent* event) {
    auto& entries = Cache().entries;
    // erase returns the next entry, so the iterator advances by hand only when nothing was
    // removed.
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.first.get() == event)
            it = entries.erase(it);
        else
            ++it;
    }
}

}  // namespace GameEventExtensions
