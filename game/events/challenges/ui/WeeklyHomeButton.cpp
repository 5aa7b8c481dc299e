#include "game/events/challenges/ui/WeeklyHomeButton.h"

#include "engine/core/GameObject.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

void Set(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

void HomeButton::Init(int startLevel, engine::ui::Button* button) {
    _startLevel = startLevel;
    _button = button;
}

std::string HomeButton::LevelToUnlockText() {
    if (CustomTextLevelToUnlock.empty()) CustomTextLevelToUnlock = kDefaultLevelToUnlock;
    return ReplaceAll(ReplaceAll(CustomTextLevelToUnlock, "<br>", "\n"), "{x}",
                      std::to_string(_startLevel));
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
            Show();
            ShowUnavailableUi(Constant::EventCompleted);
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
    Set(offlineIndicator, false);
    if (backGroundBoxUI) backGroundBoxUI->SetEnabled(true);
    SetInteractable(true);
    Set(timerUiGroup, true);
    if (progressMono) {
        progressMono->ChangeProgressUiColor(engine::Color::White());
        progressMono->ShowDoubleCollect();
    }
}

void HomeButton::ShowUnavailableUi(const std::string& message) {
    Set(availableUiGroup, false);
    Set(unavailableUiGroup, true);
    Set(offlineIndicator, false);
    if (backGroundBoxUI) backGroundBoxUI->SetEnabled(false);
    SetInteractable(false);
    Set(timerUiGroup, false);
    if (textLevelToUnlock) textLevelToUnlock->text = message;
}

void HomeButton::ShowOfflineUi() {
    Set(availableUiGroup, true);
    Set(unavailableUiGroup, false);
    Set(offlineIndicator, true);
    if (backGroundBoxUI) backGroundBoxUI->SetEnabled(true);
    SetInteractable(false);
    Set(timerUiGroup, false);
    if (progressMono) {
        progressMono->ChangeProgressUiColor(Constant::HomeProgressUiOfflineColor);
        progressMono->HideDoubleCollect();
    }
}

void HomeButton::StartUpdateTimer() {
    if (timer && timer->gameObject().activeSelf()) timer->StartUpdate();
}

void HomeButton::StopUpdateTimer() {
    if (timer) timer->StopUpdate();
}

void HomeButton::SetInteractable(bool value) {
    if (_button) _button->SetInteractable(value);
}

}  // namespace QVXGameEvent::WeeklyChallenge
