#include "game/events/challenges/ui/ButterflyHomeButton.h"

#include "engine/core/GameObject.h"
#include "game/events/challenges/ChallengeHooks.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {

void Set(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

void HomeButton::Init(int startLevel, engine::ui::Button* button) {
    _startLevel = startLevel;
    _button = button;
}

std::string HomeButton::LevelToUnlockText() {
    if (CustomTextLevelToUnlock.empty()) CustomTextLevelToUnlock = kDefaultLevelToUnlock;
    std::string text = CustomTextLevelToUnlock;
    ReplaceAll(text, "<br>", "\n");
    ReplaceAll(text, "{x}", std::to_string(_startLevel));
    return text;
}

void HomeButton::UpdateUi(bool isConnected, bool isLevelAvailable, bool isDuringChallenge,
                          bool isAnimationPending, CheckPointManager& checkPointManager) {
    const bool active = isDuringChallenge || isAnimationPending;
    const bool done =
        checkPointManager.IsComplete() && !checkPointManager.GetFirstCheckPointAvailable();
    if (isLevelAvailable) {
        if (!active) {
            Hide();
        } else if (done) {
            // No completed look here: the finished track still opens the popup.
            Show();
        } else if (isConnected) {
            Show();
            ShowAvailableUi();
        } else {
            ShowOfflineUi();
        }
        return;
    }
    if (!isDuringChallenge) {
        Hide();
        return;
    }
    Show();
    ShowUnavailableUi(isConnected ? LevelToUnlockText() : std::string(Constant::NoInternet));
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
