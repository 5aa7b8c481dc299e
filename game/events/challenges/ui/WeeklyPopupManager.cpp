#include "game/events/challenges/ui/WeeklyPopupManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/challenges/ChallengeTimed.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {
namespace Prefs = GameEventPrefsExtensions;
}  // namespace

void PopupManager::Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData) {
    PopupManagerBase::Init(gameEvent);
    _configData = configData;
}

bool PopupManager::DidShowAnyNotification() const {
    GameEventPrefs* p = Prefs();
    return p && (Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey()) ||
                 Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationKey()));
}

bool PopupManager::CheckAutoShow(int32_t currentLevel, int32_t inHomeCount) {
    Choose(PopupID::Null);
    GameEventPrefs* p = Prefs();
    if (!p || !_configData) return false;
    const ConfigData& c = *_configData;
    if (currentLevel < c.StartLevel()) return false;
    if (!DidShowAnyNotification() &&
        (!c.AutoShowForNewInstallOnly() || currentLevel == c.StartLevel())) {
        Prefs::SetInt(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey(), 1);
        Choose(PopupID::Notification);
        return true;
    }
    if (inHomeCount == 0 && TimeFromEventHelper::MeetConditionToExecuteNextEvent(
                                ConfigData::GetAutoShowNotificationKey())) {
        Choose(PopupID::Notification);
        return true;
    }
    const std::string offerKey = ConfigData::GetAutoShowWeeklyOfferKey();
    if (!Prefs::HasKey(*p, offerKey) && currentLevel >= c.StartOfferLevel()) {
        Prefs::SetInt(*p, offerKey, 1);
        Choose(PopupID::Offer);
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
        Choose(PopupID::Offer);
        return true;
    }
    return false;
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
    Challenge::PopupManagerBase* manager = Manager();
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
