#pragma once
// What both challenges' home buttons share: the choice of look, the lock text, showing and
// hiding, interactivity and the countdown. Each variant draws its own looks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/CheckPointManager.h"

namespace QVXGameEvent::Challenge {

template <int Variant>
class HomeButtonBase : public engine::Behaviour {
public:
    static constexpr const char* kDefaultLevelToUnlock = "UNLOCK AT<br>LEVEL {x}";

    engine::Ref<engine::GameObject> availableUiGroup;
    engine::Ref<engine::GameObject> unavailableUiGroup;
    engine::Ref<engine::ui::Text> textLevelToUnlock;
    std::string CustomTextLevelToUnlock = kDefaultLevelToUnlock;
    engine::Ref<ChallengeTimer<Variant>> timer;

    void Init(int startLevel, engine::ui::Button* button);
    void UpdateUi(bool isConnected, bool isLevelAvailable, bool isDuringChallenge,
                  bool isAnimationPending, ChallengeCheckPointManager<Variant>& checkPointManager);
    void Show();
    void Hide();
    virtual void ShowAvailableUi() = 0;
    virtual void ShowUnavailableUi(const std::string& message) = 0;
    virtual void ShowOfflineUi() = 0;
    void StartUpdateTimer();
    void StopUpdateTimer();
    void SetInteractable(bool value);
    // The lock message: "<br>" as a line break, "{x}" as the start level.
    std::string LevelToUnlockText();
    engine::ui::Button* Button() const { return _button.get(); }

protected:
    // The track is complete and nothing is left to claim; the button is shown already.
    virtual void ShowFinishedUi() = 0;
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    }

private:
    int _startLevel = 0;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace QVXGameEvent::Challenge
