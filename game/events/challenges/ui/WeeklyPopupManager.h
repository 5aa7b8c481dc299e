#pragma once
// The weekly challenge's own popups (main, notification, offer) and the rules that open one by
// itself on a home entry; the keys of the rules live in the event's store.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ui/ChallengePopupManager.h"

namespace QVXGameEvent::WeeklyChallenge {

using Challenge::IPopup;
using Challenge::ManagedPopup;
using Challenge::PopupID;
using Challenge::PopupIDName;

class PopupManager : public Challenge::PopupManagerBase {
public:
    PopupManager() : PopupManagerBase(0) {}
    void Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData);
    bool CheckAutoShow(int32_t currentLevel, int32_t inHomeCount) override;
    bool DidShowAnyNotification() const override;

private:
    const ConfigData* _configData = nullptr;
    int32_t _weeklyOfferShownCount = 0;
};

// The announcement of a running challenge; continue opens the main popup when online.
class NotificationPopup : public ManagedPopup {
public:
    engine::Ref<engine::ui::Button> continueButton;

    PopupID PopupId() const override { return PopupID::Notification; }
    void OnEnter() override;
    void OnExit() override { OnHideEvent.Invoke(); }
    void OnContinue();

private:
    bool _wired = false;
};

// Wires its popup's close button on first run.
class ClosePopupHelper : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> closeButton;
    void Start() override;
};

}  // namespace QVXGameEvent::WeeklyChallenge
