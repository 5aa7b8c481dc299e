/*
 * Each of the three looks turns on its own group and turns off the other two, and only the
 * available look leaves the button interactable.
 */
#include "game/events/challenges/ui/ButterflyHomeButton.h"

namespace QVXGameEvent::ButterflyChallenge {

void HomeButton::ShowAvailableUi() {
    SetActive(availableUiGroup, true);
    SetActive(unavailableUiGroup, false);
    SetActive(offlineUiGroup, false);
    SetInteractable(true);
}

void HomeButton::ShowUnavailableUi(const std::string& message) {
    SetActive(availableUiGroup, false);
    SetActive(unavailableUiGroup, true);
    SetActive(offlineUiGroup, false);
    SetInteractable(false);
    if (textLevelToUnlock) textLevelToUnlock->text = message;
}

void HomeButton::ShowOfflineUi() {
    SetActive(availableUiGroup, false);
    SetActive(unavailableUiGroup, false);
    SetActive(offlineUiGroup, true);
    SetInteractable(false);
}

void HomeButton::OnClickMainButton() {
    // Runs the button's own listeners, as a tap would; without a button nothing happens.
    if (engine::ui::Button* button = Button()) button->onClick.Invoke();
}

}  // namespace QVXGameEvent::ButterflyChallenge
