#include "game/events/framework/GameEventManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventSocialManager.h"
#include "game/events/framework/LocalRemoteConfig.h"
#include "sdk/remoteconfig/IRemoteConfig.h"

namespace {

// What outlives one manager: the host's delegate and a fetch asked for while no manager existed.
struct HubState {
    std::shared_ptr<IGameEventManager> delegate;
    bool waitingForFetchConfig = false;
    std::optional<QVXGameEvent::LocalRemoteConfig> localRemoteConfig;
    bool localRemoteConfigRead = false;
};
HubState& Hub() { return engine::PerEngine<HubState>(); }

// Remote configuration announces each fetch; the live events read their list then.
const bool kListensToRemoteConfig = [] {
    FirebaseRemoteConfigMgr::GameEventFetch.Connect([] { GameEventManager::FetchConfig(); });
    return true;
}();

}  // namespace

namespace {
// The attached strings are literals: their data ends in a zero.
template <class T>
const char* AttachedName(T f) {
    for (const auto& [member, text] : QVXGameEvent::StringValueAttribute<T>::values)
        if (member == f) return text.data();
    return "";
}
}  // namespace

const char* GameEventFunction::HandlerName(WeeklyChallenge f) { return AttachedName(f); }

const char* GameEventFunction::HandlerName(ButterflyChallenge f) { return AttachedName(f); }

void GESResultData::AddToParameters(nlohmann::json* parameters, const GESResultData& data) {
    if (!parameters) return;
    (*parameters)[Key] = {{"LevelType", static_cast<int>(data.levelType)},
                          {"MultiplyCount", data.MultiplyCount}};
}

std::optional<GESResultData> GESResultData::GetFromParameters(const nlohmann::json* parameters) {
    if (!parameters || !parameters->is_object()) return std::nullopt;
    const auto it = parameters->find(Key);
    if (it == parameters->end() || !it->is_object()) return std::nullopt;
    const auto type = it->find("LevelType");
    const auto count = it->find("MultiplyCount");
    if (type == it->end() || !type->is_number_integer() || count == it->end() ||
        !count->is_number_integer())
        return std::nullopt;
    const int t = type->get<int>();
    if (t < 0 || t > 3) return std::nullopt;
    GESResultData data;
    data.levelType = static_cast<LevelType>(t);
    data.MultiplyCount = count->get<int32_t>();
    return data;
}

IGameEventManager* GameEventManager::Delegate() { return Hub().delegate.get(); }

void GameEventManager::SetDelegate(std::shared_ptr<IGameEventManager> delegate) {
    Hub().delegate = std::move(delegate);
}

void GameEventManager::Awake() {
    SetInstance(this);
    if (Hub().waitingForFetchConfig) {
        // A failed list is logged by the fetch; the rest of the creation goes on.
        FetchConfig();
    }
    InitAdapters(true);
    std::erase_if(gameEvents, [](const auto& e) { return !e; });
}

void GameEventManager::InitAdapters(bool isRunTime) {
    if (!VibrateAdapter)
        VibrateAdapter = gameObject().GetComponent<QVXGameEvent::GEVibrate_Adapter>();
    if (!AudioAdapter) AudioAdapter = gameObject().GetComponent<QVXGameEvent::GEAudio_Adapter>();
    if (!SocialAdapter) SocialAdapter = gameObject().GetComponent<QVXGameEvent::GESocial_Adapter>();
    VibrateAdapter = QVXGameEvent::GameEventVibrateManager::InitWithAdapter(
        VibrateAdapter.get(), &transform(), isRunTime);
    AudioAdapter = QVXGameEvent::GameEventAudioManager::InitWithAdapter(AudioAdapter.get(),
                                                                        &transform(), isRunTime);
    SocialAdapter = QVXGameEvent::GameEventSocialManager::InitWithAdapter(SocialAdapter.get(),
                                                                          &transform(), isRunTime);
}

GameEventElement* GameEventManager::GetGameEventElement() {
    if (!gameEventElement) gameEventElement = GameEventElement::FrameworkElement();
    return gameEventElement.get();
}

QVXGameEvent::GameEventAudioManager* GameEventManager::AudioSystem() {
    if (audioSystem) return audioSystem;
    auto* element = GetGameEventElement();
    return element ? element->AudioSystem() : nullptr;
}

const QVXGameEvent::GameEventGeneralConfig& GameEventManager::GeneralConfig() {
    if (generalConfig) return *generalConfig;
    using QVXGameEvent::GameEventGeneralConfig;
    auto* element = GetGameEventElement();
    std::shared_ptr<engine::TextAsset> asset;
    if (element)
        asset = engine::Resources::Load<engine::TextAsset>(
            FolderPathExtensions::GetConfigFilePath(*element, GameEventGeneralConfig::kAssetName));
    std::string error;
    if (asset) generalConfig = GameEventGeneralConfig::Parse(asset->text(), &error);
    if (!generalConfig) {
        engine::Log::Error(
            "File GameEventGeneralConfig not found. Please set up the Game Event to ensure that "
            "GameEventGeneralConfig is generated.",
            error.empty() ? "" : " ", error);
        // Not kept: the asset may be found once the scene has its element.
        static const GameEventGeneralConfig kBuiltIn{};
        return kBuiltIn;
    }
    return *generalConfig;
}

void GameEventManager::InitLocalRemoteConfig() {
    auto& hub = Hub();
    if (hub.localRemoteConfigRead) return;
    hub.localRemoteConfigRead = true;
    engine::Log::Info("GameEventManager InitLocalRemoteConfig");
    auto asset =
        engine::Resources::Load<engine::TextAsset>(QVXGameEvent::LocalRemoteConfig::kAssetPath);
    if (asset)
        hub.localRemoteConfig = QVXGameEvent::LocalRemoteConfig::Parse(asset->text(), nullptr);
}

bool GameEventManager::IsUseLocalRemoteConfig() {
    InitLocalRemoteConfig();
    return Hub().localRemoteConfig && Hub().localRemoteConfig->IsUseLocal;
}

bool GameEventManager::FetchConfig() {
    if (!IsInstanceValid()) {
        engine::Log::Error("GameEventManager.FetchConfig was called but GameEventManager is null");
        Hub().waitingForFetchConfig = true;
        return true;
    }
    engine::Log::Info("GameEventManager.FetchConfig was called");
    Hub().waitingForFetchConfig = false;
    return I()->RunFetch();
}

bool GameEventManager::RunFetch() {
    const std::string text = GetEventData(ParameterKey);
    engine::Log::Info("GameEventManager.EventString:", text);
    if (text.empty()) return true;
    std::string error;
    auto parsed = GameEventConfig::Parse(text, &error);
    if (!parsed) {
        engine::Log::Error(
            "GameEventManager.FetchConfig: the event list is not valid JSON, the previous list stays: ",
            error);
        return false;
    }
    _config = std::move(*parsed);
    CacheConfig(text);
    engine::Log::Info("GameEventManager.FetchConfig() ", _config->events.size());
    for (const auto& e : gameEvents)
        if (e) e->FetchConfig();
    if (waitingForEnterHomeCall >= 0) OnEnterHome(waitingForEnterHomeCall);
    return true;
}

void GameEventManager::AddEvent(QVXGameEvent::GameEvent* event) {
    std::erase_if(gameEvents, [](const auto& e) { return !e; });
    if (!event) return;
    if (std::find(gameEvents.begin(), gameEvents.end(), event) == gameEvents.end())
        gameEvents.emplace_back(event);
}

bool GameEventManager::ContainEvent(const std::string& packageName) const {
    return std::any_of(gameEvents.begin(), gameEvents.end(), [&](const auto& e) {
        return e && e->TemplateFolderPath.find(packageName) != std::string::npos;
    });
}

template <class F>
void GameEventManager::ForEachEvent(F&& f) {
    // A copy: an event's hook may change the list.
    const auto events = gameEvents;
    for (const auto& e : events)
        if (e) f(*e);
}

void GameEventManager::OnEnterHome(int32_t enterHomeCount) {
    if (!_config) {
        waitingForEnterHomeCall = enterHomeCount;
        ForEachEvent([](QVXGameEvent::GameEvent& e) { e.RefreshInHomeButton(); });
        return;
    }
    ForEachEvent([&](QVXGameEvent::GameEvent& e) { e.EnterHome(enterHomeCount); });
    waitingForEnterHomeCall = -1;
}

void GameEventManager::OnPlayGame() {
    _restoredSinceLastSave = false;
    engine::Log::Info("GameEventManager - OnPlayGame");
    if (!_config) return;
    ForEachEvent([](QVXGameEvent::GameEvent& e) { e.PlayGame(); });
}

void GameEventManager::OnCompleteLevel(nlohmann::json* parameters) {
    engine::Log::Info("GameEventManager - OnCompleteLevel");
    if (!_config) return;
    ForEachEvent([&](QVXGameEvent::GameEvent& e) { e.CompleteLevel(parameters); });
}

void GameEventManager::OnLevelFail() {
    engine::Log::Info("GameEventManager - OnLevelFail");
    if (!_config) return;
    ForEachEvent([](QVXGameEvent::GameEvent& e) { e.LevelFail(); });
}

void GameEventManager::OnSaveCurrentGame() {
    _restoredSinceLastSave = false;
    engine::Log::Info("GameEventManager - OnSaveCurrentGame");
    if (!_config) return;
    ForEachEvent([](QVXGameEvent::GameEvent& e) { e.SaveCurrentGame(); });
}

void GameEventManager::OnRestorePreviousGame() {
    if (_restoredSinceLastSave) return;
    _restoredSinceLastSave = true;
    engine::Log::Info("GameEventManager - OnRestorePreviousGame");
    if (!_config) return;
    ForEachEvent([](QVXGameEvent::GameEvent& e) { e.RestorePreviousGame(); });
}

void GameEventManager::OnAddProgress(const std::string& progressType, int32_t valueToAdd) {
    if (!_config) return;
    ForEachEvent([&](QVXGameEvent::GameEvent& e) { e.OnAddProgress(progressType, valueToAdd); });
}

void GameEventManager::CheckRewardsOnButtonAtHome(
    std::function<void()> onCompletedAction,
    const std::vector<engine::Ref<QVXGameEvent::GameEvent>>* customList) {
    _checkingRewardAnimationGameEvents = customList ? *customList : gameEvents;
    _waitingForHomeRewardsGameEvent = nullptr;
    const auto events = _checkingRewardAnimationGameEvents;
    for (const auto& e : events) {
        if (!e) continue;
        if (e->CheckRewardsOnButtonAtHome()) {
            _onCompletedHomeRewardsAnimationAction = std::move(onCompletedAction);
            _waitingForHomeRewardsGameEvent = e;
            return;
        }
    }
    // Cleared before the run, so a report during the action finds nothing to complete.
    _onCompletedHomeRewardsAnimationAction = nullptr;
    if (onCompletedAction) onCompletedAction();
}

void GameEventManager::CompletedShowRewardsOnButtonAtHome(QVXGameEvent::GameEvent* event) {
    if (!_onCompletedHomeRewardsAnimationAction) return;
    if (!_waitingForHomeRewardsGameEvent) {
        auto action = std::move(_onCompletedHomeRewardsAnimationAction);
        _onCompletedHomeRewardsAnimationAction = nullptr;
        action();
        return;
    }
    if (_waitingForHomeRewardsGameEvent.get() != event) return;
    auto action = std::move(_onCompletedHomeRewardsAnimationAction);
    _onCompletedHomeRewardsAnimationAction = nullptr;
    const auto list = _checkingRewardAnimationGameEvents;
    CheckRewardsOnButtonAtHome(std::move(action), &list);
}

bool GameEventManager::NeedToBackHome() {
    const auto events = gameEvents;
    for (const auto& e : events) {
        if (!e) continue;
        try {
            if (e->NeedToBackHome()) return true;
        } catch (const std::exception& ex) {
            engine::Log::Error("NeedToBackHome crash: ", ex.what());
        }
    }
    return false;
}

QVXGameEvent::GameEvent* GameEventManager::GetGameEvent(const GameEventInfo* gameEventName) const {
    if (!gameEventName) return nullptr;
    for (const auto& e : gameEvents)
        if (e && e->GameEventType().Id == gameEventName->Id) return e.get();
    return nullptr;
}

std::vector<QVXGameEvent::GameEvent*> GameEventManager::GetGameEvents(
    const std::vector<const GameEventInfo*>& names) const {
    std::vector<QVXGameEvent::GameEvent*> out;
    for (const GameEventInfo* name : names)
        if (auto* e = GetGameEvent(name)) out.push_back(e);
    return out;
}

void GameEventManager::SendMessage(const GameEventInfo* gameEventInfo, const std::string& function,
                                   nlohmann::json& dictionary) {
    engine::Log::Info("GameEventManager - SendMessage(", function, ")");
    if (!gameEventInfo) return;
    const auto events = gameEvents;
    for (const auto& e : events)
        if (e && e->GameEventType().Id == gameEventInfo->Id) e->OnMessage(function, dictionary);
}

void GameEventManager::SendMessage(GameEventFunction::WeeklyChallenge function,
                                   nlohmann::json& dictionary) {
    SendMessage(GameEventConstant::WEEKLY_CHALLENGE, GameEventFunction::HandlerName(function),
                dictionary);
}

void GameEventManager::SendMessage(GameEventFunction::ButterflyChallenge function,
                                   nlohmann::json& dictionary) {
    SendMessage(GameEventConstant::BUTTERFLY_CHALLENGE, GameEventFunction::HandlerName(function),
                dictionary);
}

std::vector<std::pair<std::string, std::string>> GameEventManager::GetAllGameEventData() {
    std::vector<std::pair<std::string, std::string>> out;
    ForEachEvent([&](QVXGameEvent::GameEvent& e) {
        if (auto data = e.GetData()) out.emplace_back(e.GameEventType().Id, std::move(*data));
    });
    return out;
}

void GameEventManager::SetAllGameEventData(const nlohmann::json& serverData) {
    if (!serverData.is_object()) return;
    ForEachEvent([&](QVXGameEvent::GameEvent& e) {
        const auto it = serverData.find(e.GameEventType().Id);
        if (it != serverData.end() && it->is_string()) e.SetData(it->get<std::string>());
    });
}

void GameEventManager::DeteteAllGameEventData() {
    ForEachEvent([](QVXGameEvent::GameEvent& e) { e.SetData(""); });
}

std::string GameEventManager::GetEventData(const std::string& keyToFind) {
    return sdk::IRemoteConfig::Current().GetValue(keyToFind).StringValue();
}

void GameEventManager::CacheConfig(const std::string& eventString) {
    if (eventString.empty() || eventString == GetCachedConfig()) return;
    SetCachedConfig(eventString);
}

std::string GameEventManager::GetCachedConfig() {
    return engine::PlayerPrefs::GetString(KeyCacheConfig, "");
}

void GameEventManager::SetCachedConfig(const std::string& text) {
    engine::PlayerPrefs::SetString(KeyCacheConfig, text);
}
