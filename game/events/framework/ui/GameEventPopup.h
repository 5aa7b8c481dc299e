#pragma once
// The base of every event popup (main event popup, notifications, offers): made from a template,
// parented under the one popup manager, presented once its owning event has initialised it, and
// removed a short wait after it is dismissed.
#include "engine/core/Component.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"

class GameEventPopup : public engine::Behaviour {
public:
    engine::Ref<QVXGameEvent::GameEvent> gameEvent;
    // Set when the popup is ready to be presented.
    bool initialized = false;
    // Game seconds between dismissal and removal.
    float waitingForDestroyTime = 1;

    bool IsPresenting() const { return _isPresenting; }
    // The owner's store handle; the owner must be set.
    GameEventPrefs& Prefs() { return gameEvent->Prefs(); }

    // True: destroyed after dismissal and never cached.
    virtual bool AutoDestroyAfterUse() { return true; }
    // Sets the owner and `initialized`; a popup that needs more time clears the flag and sets it
    // when ready.
    virtual void InitWithGameEvent(QVXGameEvent::GameEvent* owner);
    virtual void OnShow() { _isPresenting = true; }
    // The owner hears of it (OnHide) and drops its finished one-shot sounds.
    virtual void OnDismiss();

private:
    bool _isPresenting = false;
};
