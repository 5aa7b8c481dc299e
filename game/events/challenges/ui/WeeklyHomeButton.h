#pragma once
// The weekly challenge's button on the home screen: playable (progress bar and time left),
// locked behind a level, finished, or offline. Its look follows the connection, the player's
// level, the season and the track.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/CheckPointManager.h"

namespace QVXGameEvent::WeeklyChallenge {

class UiProgressMono;

class HomeButton : public engine::Behaviour {
public:
    static constexpr const char* kDefaultLevelToUnlock = "UNLOCK AT<br>LEVEL {x}";

    engine::Ref<engine::GameObject> timerUiGroup;
    engine::Ref<engine::GameObject> offlineIndicator;
    engine::Ref<engine::GameObject> availableUiGroup;
    engine::Ref<engine::GameObject> unavailableUiGroup;
    engine::Ref<engine::ui::Text> textLevelToUnlock;
    std::string CustomTextLevelToUnlock = kDefaultLevelToUnlock;
    engine::Ref<engine::ui::Image> backGroundBoxUI;
    engine::Ref<UiProgressMono> progressMono;
    engine::Ref<ChallengeTimer> timer;

    UiProgressMono* GetUiProgressMono() const { return progressMono.get(); }
    void Init(int startLevel, engine::ui::Button* button);
    void UpdateUi(bool isConnected, bool isLevelAvailable, bool isDuringChallenge,
                  bool isAnimationPending, CheckPointManager& checkPointManager);
    void Show();
    void Hide();
    void ShowAvailableUi();
    void ShowUnavailableUi(const std::string& message);
    void ShowOfflineUi();
    void StartUpdateTimer();
    void StopUpdateTimer();
    void SetInteractable(bool value);
    // The lock message: "<br>" as a line break, "{x}" as the start level.
    std::string LevelToUnlockText();
    engine::ui::Button* Button() const { return _button.get(); }

private:
    int _startLevel = 0;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace QVXGameEvent::WeeklyChallenge
