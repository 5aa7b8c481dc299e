#include "game/events/challenges/ui/ButterflyPopupManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "game/events/challenges/ChallengeGameEventPopup.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "game/events/framework/ui/GameEventPopup.h"
#include "game/events/framework/ui/GameEventToolTip.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {
namespace Prefs = GameEventPrefsExtensions;
const char* const kLog = "Butterfly Challenge - ";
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

void ManagedPopup::Close() {
    if (_popupManager) _popupManager->ClosePopup(this);
}

void PopupManager::Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData,
                        CheckPointManager* checkPointManager, int startLevel) {
    _gameEvent = gameEvent;
    _configData = configData;
    _checkPointManager = checkPointManager;
    _startLevel = startLevel;
    _currentPopups.clear();
}

GameEventPrefs* PopupManager::Prefs() const { return _gameEvent ? &_gameEvent->Prefs() : nullptr; }

bool PopupManager::DidShowAnyNotification() const {
    GameEventPrefs* p = Prefs();
    return p && (Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey()) ||
                 Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationKey()) ||
                 Prefs::HasKey(*p, ConfigData::GetAutoShowUnlockCheckpointKey()));
}

bool PopupManager::CheckAutoShow(int32_t currentLevel, int32_t inHomeCount) {
    _popupToAutoShow = PopupID::Null;
    GameEventPrefs* p = Prefs();
    if (!p || !_configData || currentLevel < _startLevel) return false;
    if (!DidShowAnyNotification() &&
        (!_configData->AutoShowForNewInstallOnly() || currentLevel == _startLevel)) {
        Prefs::SetInt(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey(), 1);
        _lastHomeCountCheckHaveReward = inHomeCount;
        _popupToAutoShow = PopupID::Main;
        return true;
    }
    if (inHomeCount != _lastHomeCountCheckHaveReward && inHomeCount == 0 &&
        TimeFromEventHelper::MeetConditionToExecuteNextEvent(
            ConfigData::GetAutoShowNotificationKey())) {
        _lastHomeCountCheckHaveReward = 0;
        _popupToAutoShow = PopupID::Main;
        return true;
    }
    const int32_t reached =
        _checkPointManager ? _checkPointManager->GetLatestUnlockCheckpointIndex() : 0;
    const std::string key = ConfigData::GetAutoShowUnlockCheckpointKey();
    if (inHomeCount != _lastHomeCountCheckHaveReward && reached != Prefs::GetInt(*p, key, 0)) {
        Prefs::SetInt(*p, key, reached);
        _lastHomeCountCheckHaveReward = inHomeCount;
        _popupToAutoShow = PopupID::Main;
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
    return std::any_of(_currentPopups.begin(), _currentPopups.end(),
                       [id](const auto& p) { return p && p->PopupId() == id; });
}

GPoolManager::Template PopupManager::GetPopupTemplate(PopupID id) const {
    if (!_gameEvent) return nullptr;
    const std::string name =
        engine::Text::Format("Theme{0}/{1}Popup", ActionDelegate::ThemeIndex(), PopupIDName(id));
    auto prefab = engine::Resources::Load<engine::Prefab>(
        FolderPathExtensions::GetVariantTemplatePath(*_gameEvent, name));
    return prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
}

void PopupManager::ShowPopup(PopupID id) {
    if (id == PopupID::Null || IsOpen(id) || !_gameEvent) return;
    const GPoolManager::Template popupTemplate = GetPopupTemplate(id);
    if (!popupTemplate) {
        engine::Log::Error(kLog, "no popup template for ", PopupIDName(id));
        return;
    }
    if (!_currentGameEventPopup) {
        _currentGameEventPopup = GameEventExtensions::Show(
            _gameEvent.get(),
            FolderPathExtensions::GetVariantTemplatePath(*_gameEvent, "GE_Popup"));
        if (!_currentGameEventPopup) {
            engine::Log::Error(kLog, "no frame popup for ", PopupIDName(id));
            return;
        }
    }
    engine::GameObject* go = GameEventObjectPool::Instance()->Spawn(popupTemplate);
    ManagedPopup* popup = go ? go->GetComponent<ManagedPopup>() : nullptr;
    if (!popup) {
        if (_currentPopups.empty()) CloseAll();
        return;
    }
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
    popup->SetManager(this);
    popup->OnEnter();
    _currentPopups.emplace_back(popup);
    // The frame must be the challenge's own class; another one is a set-up fault.
    if (auto* frame = dynamic_cast<ButterflyChallengeGameEventPopup*>(_currentGameEventPopup.get()))
        frame->SetAbleToShow();
    else
        engine::Log::Error(kLog, "the frame popup is not the challenge's");
}

void PopupManager::ClosePopup(ManagedPopup* popup) {
    auto it = std::find_if(_currentPopups.begin(), _currentPopups.end(),
                           [popup](const auto& p) { return p.get() == popup; });
    if (!popup || it == _currentPopups.end()) return;
    popup->OnExit();
    _currentPopups.erase(it);
    GameEventObjectPool::Instance()->Despawn(&popup->gameObject());
    if (_currentPopups.empty()) {
        GameEventPopup* frame = _currentGameEventPopup.get();
        _currentGameEventPopup = {};
        if (frame) GameEventExtensions::HidePopup(_gameEvent.get(), frame);
    }
}

void PopupManager::CloseAll() {
    while (!_currentPopups.empty()) {
        if (!_currentPopups.front()) {
            _currentPopups.erase(_currentPopups.begin());
            continue;
        }
        ClosePopup(_currentPopups.front().get());
    }
    GameEventPopup* frame = _currentGameEventPopup.get();
    _currentGameEventPopup = {};
    if (frame) GameEventExtensions::HidePopup(_gameEvent.get(), frame);
    if (auto* tip = ToolTip::GameEventToolTip::Instance()) tip->Hide();
}

void PopupManager::SetEnableBannerAds(bool enable) {
    GameEventExtensions::SetEnableBannerAds(_gameEvent.get(), enable);
}

}  // namespace QVXGameEvent::ButterflyChallenge
