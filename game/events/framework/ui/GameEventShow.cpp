// The event's own Show lives beside the popups it opens, so the event base needs no screen.
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/GameEventPopup.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent {

void GameEvent::Show() {
    if (isDemoGameEvent) {
        GameEventExtensions::Show(this, DemoPopup.get());
        return;
    }
    GameEventExtensions::Show(this,
                              FolderPathExtensions::GetVariantTemplatePath(*this, "GE_Popup"));
}

}  // namespace QVXGameEvent
