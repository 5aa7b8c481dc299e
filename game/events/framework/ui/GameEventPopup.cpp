#include "game/events/framework/ui/GameEventPopup.h"

#include "game/events/framework/GameEventAudioManager.h"

void GameEventPopup::InitWithGameEvent(QVXGameEvent::GameEvent* owner) {
    gameEvent = owner;
    initialized = true;
}

void GameEventPopup::OnDismiss() {
    _isPresenting = false;
    if (!gameEvent) return;
    gameEvent->OnHide();
    if (gameEvent)
        if (auto* audio = gameEvent->AudioSystem()) audio->CheckAndRemoveNoLoopSounds();
}
