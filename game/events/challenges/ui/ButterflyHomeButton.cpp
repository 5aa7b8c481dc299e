#include "game/events/challenges/ui/ButterflyHomeButton.h"

#include "engine/core/GameObject.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ui/HomeButtonLook.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {

void Set(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void HomeButton::Init(int startLevel, engine::ui::Button* button) {
    _startLevel = startLevel;
    _button = button;
}

std::string HomeButton::LevelToUnlockText() {
    if (CustomTextLevelToUnlock.empty()) CustomTextLevelToUnlock = kDefaultLevelToUnlock;
    return Challenge::LevelToUnlockText(CustomTextLevelToUnlock, _startLevel);
}

void HomeButton::UpdateUi(bool isConnected, bool isLevelAvailable, bool isDuringChallenge,
                          bool isAnimationPending, CheckPointManager& checkPointManager) {
    const bool done =
        checkPointManager.IsComplete() && !checkPointManager.GetFirstCheckPointAvailable();
    switch (Challenge::ChooseHomeButtonLook(isConnected, isLevelAvailable, isDuringChallenge,
                                            isAnimationPending, done)) {
        case Challenge::HomeButtonLook::Hidden: Hide(); return;
        case Challenge::HomeButtonLook::Finished:
            // No completed look here: the finished track still opens the popup.
            Show();
            return;
        case Challenge::HomeButtonLook::Available:
            Show();
            ShowAvailableUi();
            return;
        case Challenge::HomeButtonLook::Offline: ShowOfflineUi(); return;
        case Challenge::HomeButtonLook::LevelLocked:
            Show();
            ShowUnavailableUi(LevelToUnlockText());
            return;
        case Challenge::HomeButtonLook::LockedOffline:
            Show();
            ShowUnavailableUi(std::string(Constant::NoInternet));
            return;
    }
}

void HomeButton::Show() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void HomeButton::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void HomeButton::ShowAvailableUi() {
    Set(availableUiGroup, true);
    Set(unavailableUiGroup, false);
    Set(offlineUiGroup, false);
    SetInteractable(true);
}

void HomeButton::ShowUnavailableUi(const std::string& message) {
    Set(availableUiGroup, false);
    Set(unavailableUiGroup, true);
    Set(offlineUiGroup, false);
    SetInteractable(false);
    if (textLevelToUnlock) textLevelToUnlock->text = message;
}

void HomeButton::ShowOfflineUi() {
    Set(availableUiGroup, false);
    Set(unavailableUiGroup, false);
    Set(offlineUiGroup, true);
    SetInteractable(false);
}

void HomeButton::StartUpdateTimer() {
    if (timer && timer->gameObject().activeInHierarchy()) timer->StartUpdate();
}

void HomeButton::StopUpdateTimer() {
    if (timer) timer->StopUpdate();
}

void HomeButton::SetInteractable(bool value) {
    if (_button) _button->SetInteractable(value);
}

void HomeButton::OnClickMainButton() {
    if (_button) _button->onClick.Invoke();
}

}  // namespace QVXGameEvent::ButterflyChallenge
