#pragma once
// The butterfly challenge's button on the home screen: playable, locked behind a level, or
// offline. Its look follows the connection, the player's level, the season and the track; a tap
// opens the challenge's main popup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/CheckPointManager.h"

namespace QVXGameEvent::ButterflyChallenge {

class HomeButton : public engine::Behaviour {
public:
    static constexpr const char* kDefaultLevelToUnlock = "UNLOCK AT<br>LEVEL {x}";

    engine::Ref<engine::GameObject> availableUiGroup;
    engine::Ref<engine::GameObject> offlineUiGroup;
    engine::Ref<engine::GameObject> unavailableUiGroup;
    engine::Ref<engine::ui::Text> textLevelToUnlock;
    std::string CustomTextLevelToUnlock = kDefaultLevelToUnlock;
    engine::Ref<ChallengeTimer> timer;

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
    void OnClickMainButton();
    // The lock message: "<br>" as a line break, "{x}" as the start level.
    std::string LevelToUnlockText();
    engine::ui::Button* Button() const { return _button.get(); }

private:
    int _startLevel = 0;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace QVXGameEvent::ButterflyChallenge
