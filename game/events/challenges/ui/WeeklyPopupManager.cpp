#include "game/events/challenges/ui/WeeklyPopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "game/core/TimeServerManager.h"
#include "game/events/challenges/ChallengeGameEventPopup.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "game/events/framework/ui/GameEventPopup.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

namespace Prefs = GameEventPrefsExtensions;

void Unsubscribe(engine::ui::UiEvent<>& event, std::vector<std::pair<const void*, int>>& list,
                 const void* owner) {
    std::erase_if(list, [&](const auto& entry) {
        if (entry.first != owner) return false;
        event.RemoveListener(entry.second);
        return true;
    });
}

}  // namespace

const char* PopupIDName(PopupID id) {
    switch (id) {
        case PopupID::Main: return "Main";
        case PopupID::Offer: return "Offer";
        case PopupID::Notification: return "Notification";
        case PopupID::Null: break;
    }
    return "Null";
}

// ---- managed popups ----

void ManagedPopup::Close() {
    if (_popupManager) _popupManager->ClosePopup(this);
}

void ManagedPopup::SubscribeToPlayAudio(const void* owner, std::function<void()> callback) {
    _playSubscriptions.emplace_back(owner, OnShowEvent.AddListener(std::move(callback)));
}
void ManagedPopup::UnSubscribeToPlayAudio(const void* owner) {
    Unsubscribe(OnShowEvent, _playSubscriptions, owner);
}
void ManagedPopup::SubscribeToStopAudio(const void* owner, std::function<void()> callback) {
    _stopSubscriptions.emplace_back(owner, OnHideEvent.AddListener(std::move(callback)));
}
void ManagedPopup::UnSubscribeToStopAudio(const void* owner) {
    Unsubscribe(OnHideEvent, _stopSubscriptions, owner);
}

// ---- the manager ----

void PopupManager::Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData) {
    _gameEvent = gameEvent;
    _configData = configData;
    _currentPopups.clear();
}

GameEventPrefs* PopupManager::Prefs() const { return _gameEvent ? &_gameEvent->Prefs() : nullptr; }

bool PopupManager::DidShowAnyNotification() const {
    GameEventPrefs* p = Prefs();
    return p && (Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey()) ||
                 Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationKey()));
}

bool PopupManager::CheckAutoShow(int32_t currentLevel, int32_t inHomeCount) {
    _popupToAutoShow = PopupID::Null;
    GameEventPrefs* p = Prefs();
    if (!p || !_configData) return false;
    const ConfigData& c = *_configData;
    if (currentLevel < c.StartLevel()) return false;
    if (!DidShowAnyNotification() &&
        (!c.AutoShowForNewInstallOnly() || currentLevel == c.StartLevel())) {
        Prefs::SetInt(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey(), 1);
        _popupToAutoShow = PopupID::Notification;
        return true;
    }
    if (inHomeCount == 0 && TimeFromEventHelper::MeetConditionToExecuteNextEvent(
                                ConfigData::GetAutoShowNotificationKey())) {
        _popupToAutoShow = PopupID::Notification;
        return true;
    }
    const std::string offerKey = ConfigData::GetAutoShowWeeklyOfferKey();
    if (!Prefs::HasKey(*p, offerKey) && currentLevel >= c.StartOfferLevel()) {
        Prefs::SetInt(*p, offerKey, 1);
        _popupToAutoShow = PopupID::Offer;
        return true;
    }
    const bool offerLevel = currentLevel >= c.StartOfferLevel();
    const bool daily = offerLevel &&
                       TimeFromEventHelper::MeetConditionToExecuteNextEvent(offerKey) &&
                       (inHomeCount == 0 || _weeklyOfferShownCount == 0);
    const bool counted = c.LevelsToShowWeeklyOffer() >= 1 && offerLevel &&
                         Prefs::GetInt(*p, ConfigData::GetCountLevelToShowWeeklyOfferKey()) >=
                             c.LevelsToShowWeeklyOffer();
    if (daily || counted) {
        _weeklyOfferShownCount = 1;
        _popupToAutoShow = PopupID::Offer;
        return true;
    }
    return false;
}

void PopupManager::Show() {
    const PopupID id = _popupToAutoShow;
    _popupToAutoShow = PopupID::Null;
    ShowPopup(id);
}

bool PopupManager::IsOpen(PopupID id) const {
    for (IPopup* p : _currentPopups)
        if (p->PopupId() == id) return true;
    return false;
}

GPoolManager::Template PopupManager::GetPopupTemplate(PopupID id) const {
    if (!_gameEvent) return nullptr;
    const std::string name =
        engine::Text::Format("Theme{0}/{1}Popup", ActionDelegate::ThemeIndex(), PopupIDName(id));
    auto prefab = engine::Resources::Load<engine::Prefab>(
        FolderPathExtensions::GetVariantTemplatePath(*_gameEvent, name));
    return prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
}

IPopup* PopupManager::LoadPopup(const GPoolManager::Template& popupTemplate) {
    if (!popupTemplate || !_currentGameEventPopup) return nullptr;
    engine::GameObject* go = GameEventObjectPool::Instance()->Spawn(popupTemplate);
    if (!go) return nullptr;
    go->transform().SetParent(&_currentGameEventPopup->transform(), false);
    if (auto* rt = go->rectTransform()) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 0.5f};
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    go->transform().SetLocalScale({1, 1, 1});
    go->SetActive(true);
    for (engine::Behaviour* b : go->GetComponents<engine::Behaviour>())
        if (auto* popup = dynamic_cast<IPopup*>(b)) return popup;
    return nullptr;
}

void PopupManager::ShowPopup(PopupID id) {
    if (id == PopupID::Null || IsOpen(id) || !_gameEvent) return;
    if (!_currentGameEventPopup) {
        _currentGameEventPopup = GameEventExtensions::Show(
            _gameEvent.get(),
            FolderPathExtensions::GetVariantTemplatePath(*_gameEvent, "GE_Popup"));
        if (!_currentGameEventPopup) {
            engine::Log::Error("Weekly Challenge - no frame popup for ", PopupIDName(id));
            return;
        }
    }
    IPopup* popup = LoadPopup(GetPopupTemplate(id));
    if (!popup) {
        engine::Log::Error("Weekly Challenge - no popup template for ", PopupIDName(id));
        if (_currentPopups.empty()) CloseAll();
        return;
    }
    popup->SetManager(this);
    popup->OnEnter();
    _currentPopups.push_back(popup);
    // The frame must be the challenge's own class; another one is a set-up fault.
    if (auto* frame = dynamic_cast<WeeklyChallengeGameEventPopup*>(_currentGameEventPopup.get()))
        frame->SetAbleToShow();
    else
        engine::Log::Error("Weekly Challenge - the frame popup is not the challenge's");
}

void PopupManager::ClosePopup(IPopup* popup) {
    if (_currentPopups.empty() || !popup) return;
    auto it = std::find(_currentPopups.begin(), _currentPopups.end(), popup);
    if (it == _currentPopups.end()) return;
    popup->OnExit();
    _currentPopups.erase(it);
    if (auto* b = dynamic_cast<engine::Behaviour*>(popup))
        GameEventObjectPool::Instance()->Despawn(&b->gameObject());
    if (_currentPopups.empty()) {
        GameEventPopup* frame = _currentGameEventPopup.get();
        _currentGameEventPopup = {};
        if (frame) GameEventExtensions::HidePopup(_gameEvent.get(), frame);
    }
}

void PopupManager::CloseAll() {
    while (!_currentPopups.empty()) ClosePopup(_currentPopups.front());
    GameEventPopup* frame = _currentGameEventPopup.get();
    _currentGameEventPopup = {};
    if (frame) GameEventExtensions::HidePopup(_gameEvent.get(), frame);
}

void PopupManager::SetEnableBannerAds(bool enable) {
    GameEventExtensions::SetEnableBannerAds(_gameEvent.get(), enable);
}

// ---- notification ----

void NotificationPopup::OnEnter() {
    TimeFromEventHelper::OnEventExecute(ConfigData::GetAutoShowNotificationKey());
    TimeFromEventHelper::OnEventExecute(ConfigData::GetAutoShowNotificationAtStartLevelKey());
    if (!_wired && continueButton) {
        _wired = true;
        continueButton->onClick.AddListener(this, [this] { OnContinue(); });
    }
    OnShowEvent.Invoke();
}

void NotificationPopup::OnContinue() {
    PopupManager* manager = Manager();
    if (manager && TimeServer::TimeServerManager::CheckInternetConnection())
        manager->ShowPopup(PopupID::Main);
    Close();
}

void ClosePopupHelper::Start() {
    IPopup* popup = nullptr;
    for (engine::Behaviour* b : gameObject().GetComponents<engine::Behaviour>())
        if ((popup = dynamic_cast<IPopup*>(b))) break;
    if (!popup || !closeButton) {
        engine::Log::Error("Weekly Challenge - Close Popup Helper Can't Get Component");
        return;
    }
    closeButton->onClick.AddListener(this, [popup] { popup->Close(); });
}

}  // namespace QVXGameEvent::WeeklyChallenge
