/*
 * Decides whether the butterfly popup opens by itself on the home screen. CheckAutoShow tries
 * three rules in a fixed order, and the first that holds chooses the main popup and ends the
 * check. Stored keys remember what was shown, while the last home count is kept in memory and
 * stops the later rules from opening it again at the same count.
 */
#include "game/events/challenges/ui/ButterflyPopupManager.h"

#include <string>

#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/framework/ui/GameEventToolTip.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {
namespace Prefs = GameEventPrefsExtensions;
}  // namespace

PopupManager* ManagedPopup::Manager() const {
    // Null under a manager of another kind, so callers test the result.
    return dynamic_cast<PopupManager*>(Challenge::ManagedPopup::Manager());
}

void PopupManager::Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData,
                        CheckPointManager* checkPointManager, int startLevel) {
    PopupManagerBase::Init(gameEvent);
    _configData = configData;
    _checkPointManager = checkPointManager;
    _startLevel = startLevel;
}

bool PopupManager::DidShowAnyNotification() const {
    GameEventPrefs* p = Prefs();
    return p && (Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey()) ||
                 Prefs::HasKey(*p, ConfigData::GetAutoShowNotificationKey()) ||
                 Prefs::HasKey(*p, ConfigData::GetAutoShowUnlockCheckpointKey()));
}

bool PopupManager::CheckAutoShow(int32_t currentLevel, int32_t inHomeCount) {
    Choose(PopupID::Null);
    GameEventPrefs* p = Prefs();
    if (!p || !_configData || currentLevel < _startLevel) return false;
    // With the new-install option and start level 20, a player first checked at level 25 does not
    // get this opening.
    if (!DidShowAnyNotification() &&
        (!_configData->AutoShowForNewInstallOnly() || currentLevel == _startLevel)) {
        Prefs::SetInt(*p, ConfigData::GetAutoShowNotificationAtStartLevelKey(), 1);
        _lastHomeCountCheckHaveReward = inHomeCount;
        Choose(PopupID::Main);
        return true;
    }
    if (inHomeCount != _lastHomeCountCheckHaveReward && inHomeCount == 0 &&
        TimeFromEventHelper::MeetConditionToExecuteNextEvent(
            ConfigData::GetAutoShowNotificationKey())) {
        _lastHomeCountCheckHaveReward = 0;
        Choose(PopupID::Main);
        return true;
    }
    const int32_t reached =
        _checkPointManager ? _checkPointManager->GetLatestUnlockCheckpointIndex() : 0;
    const std::string key = ConfigData::GetAutoShowUnlockCheckpointKey();
    // Any difference counts, a drop included. When the home count blocks this rule the key stays
    // untouched, so the checkpoint can still open the popup at a later count.
    if (inHomeCount != _lastHomeCountCheckHaveReward && reached != Prefs::GetInt(*p, key, 0)) {
        Prefs::SetInt(*p, key, reached);
        _lastHomeCountCheckHaveReward = inHomeCount;
        Choose(PopupID::Main);
        return true;
    }
    return false;
}

void PopupManager::OnClosedAll() {
    // The gift boxes show their reward lists in this shared tip, which does not belong to the
    // popup itself.
    if (auto* tip = ToolTip::GameEventToolTip::Instance()) tip->Hide();
}

}  // namespace QVXGameEvent::ButterflyChallenge
