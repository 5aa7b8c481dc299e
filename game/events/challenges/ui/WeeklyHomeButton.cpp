/*
 * Switches the home button between its available, unavailable, finished and offline looks. The
 * looks set the same groups, box, timer and interactivity, so one can follow another without
 * leftovers.
 */
#include "game/events/challenges/ui/WeeklyHomeButton.h"

#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"

namespace QVXGameEvent::WeeklyChallenge {

// Finished is the unavailable look with its own message.
void HomeButton::ShowFinishedUi() { ShowUnavailableUi(Constant::EventCompleted); }

void HomeButton::ShowAvailableUi() {
    SetActive(availableUiGroup, true);
    SetActive(unavailableUiGroup, false);
    SetActive(offlineIndicator, false);
    if (backGroundBoxUI) backGroundBoxUI->SetEnabled(true);
    SetInteractable(true);
    SetActive(timerUiGroup, true);
    if (progressMono) {
        // White undoes the tint that ShowOfflineUi leaves on the bar.
        progressMono->ChangeProgressUiColor(engine::Color::White());
        progressMono->ShowDoubleCollect();
    }
}

void HomeButton::ShowUnavailableUi(const std::string& message) {
    SetActive(availableUiGroup, false);
    SetActive(unavailableUiGroup, true);
    SetActive(offlineIndicator, false);
    if (backGroundBoxUI) backGroundBoxUI->SetEnabled(false);
    SetInteractable(false);
    // The timer hangs on the button's root, so hiding the available group does not hide it.
    SetActive(timerUiGroup, false);
    if (textLevelToUnlock) textLevelToUnlock->text = message;
}

void HomeButton::ShowOfflineUi() {
    SetActive(availableUiGroup, true);
    SetActive(unavailableUiGroup, false);
    SetActive(offlineIndicator, true);
    if (backGroundBoxUI) backGroundBoxUI->SetEnabled(true);
    // The bar stays visible while offline, but a press does nothing.
    SetInteractable(false);
    SetActive(timerUiGroup, false);
    if (progressMono) {
        progressMono->ChangeProgressUiColor(Constant::HomeProgressUiOfflineColor);
        progressMono->HideDoubleCollect();
    }
}

}  // namespace QVXGameEvent::WeeklyChallenge
