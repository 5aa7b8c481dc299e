/*
 * Turns the challenge's state into one look for the home button and calls the variant's drawing
 * methods for it. Init has to supply the start level and the button first, since the lock text and
 * the interactivity depend on them.
 */
#include "game/events/challenges/ui/ChallengeHomeButton.h"

#include "engine/core/GameObject.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ui/HomeButtonLook.h"

namespace QVXGameEvent::Challenge {

template <int Variant>
void HomeButtonBase<Variant>::Init(int startLevel, engine::ui::Button* button) {
    _startLevel = startLevel;
    _button = button;
}

template <int Variant>
std::string HomeButtonBase<Variant>::LevelToUnlockText() {
    // An emptied custom text is replaced for good by the default. The qualified call below is
    // needed because this member hides the free function of the same name.
    if (CustomTextLevelToUnlock.empty()) CustomTextLevelToUnlock = kDefaultLevelToUnlock;
    return Challenge::LevelToUnlockText(CustomTextLevelToUnlock, _startLevel);
}

template <int Variant>
void HomeButtonBase<Variant>::UpdateUi(bool isConnected, bool isLevelAvailable,
                                       bool isDuringChallenge, bool isAnimationPending,
                                       ChallengeCheckPointManager<Variant>& checkPointManager) {
    // A complete track with a box still to claim is not done, so the button does not turn to its
    // finished look too early.
    const bool done =
        checkPointManager.IsComplete() && !checkPointManager.GetFirstCheckPointAvailable();
    switch (ChooseHomeButtonLook(isConnected, isLevelAvailable, isDuringChallenge,
                                 isAnimationPending, done)) {
        case HomeButtonLook::Hidden: Hide(); return;
        case HomeButtonLook::Finished:
            Show();
            ShowFinishedUi();
            return;
        case HomeButtonLook::Available:
            Show();
            ShowAvailableUi();
            return;
        // The one look drawn without Show or Hide here, so visibility is left to the variant.
        case HomeButtonLook::Offline: ShowOfflineUi(); return;
        case HomeButtonLook::LevelLocked:
            Show();
            ShowUnavailableUi(LevelToUnlockText());
            return;
        case HomeButtonLook::LockedOffline:
            Show();
            ShowUnavailableUi(std::string(Constant<Variant>::NoInternet));
            return;
    }
}

template <int Variant>
void HomeButtonBase<Variant>::Show() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

template <int Variant>
void HomeButtonBase<Variant>::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

template <int Variant>
void HomeButtonBase<Variant>::StartUpdateTimer() {
    // A timer whose object is switched off is not started, but StopUpdateTimer stops it
    // regardless, so one hidden after its start can still be halted.
    if (timer && timer->gameObject().activeSelf()) timer->StartUpdate();
}

template <int Variant>
void HomeButtonBase<Variant>::StopUpdateTimer() {
    if (timer) timer->StopUpdate();
}

template <int Variant>
void HomeButtonBase<Variant>::SetInteractable(bool value) {
    if (_button) _button->SetInteractable(value);
}

// The member bodies are in this source file, so other files can link only against the variants
// instantiated here; a further variant needs its own line.
template class HomeButtonBase<0>;
template class HomeButtonBase<1>;

}  // namespace QVXGameEvent::Challenge
