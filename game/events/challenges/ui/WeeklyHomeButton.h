#pragma once
// The weekly challenge's button on the home screen: playable (progress bar and time left),
// locked behind a level, finished, or offline. Its look follows the connection, the player's
// level, the season and the track.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/events/challenges/ui/ChallengeHomeButton.h"

namespace QVXGameEvent::WeeklyChallenge {

class UiProgressMono;

class HomeButton : public Challenge::HomeButtonBase<0> {
public:
    engine::Ref<engine::GameObject> timerUiGroup;
    engine::Ref<engine::GameObject> offlineIndicator;
    engine::Ref<engine::ui::Image> backGroundBoxUI;
    engine::Ref<UiProgressMono> progressMono;

    UiProgressMono* GetUiProgressMono() const { return progressMono.get(); }
    void ShowAvailableUi() override;
    void ShowUnavailableUi(const std::string& message) override;
    void ShowOfflineUi() override;

protected:
    void ShowFinishedUi() override;
};

}  // namespace QVXGameEvent::WeeklyChallenge
