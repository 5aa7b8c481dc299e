#pragma once
// The butterfly challenge's button on the home screen: playable, locked behind a level, or
// offline. Its look follows the connection, the player's level, the season and the track; a tap
// opens the challenge's main popup.
#include <string>

#include "engine/core/Object.h"
#include "game/events/challenges/ui/ChallengeHomeButton.h"

namespace QVXGameEvent::ButterflyChallenge {

class HomeButton : public Challenge::HomeButtonBase<1> {
public:
    engine::Ref<engine::GameObject> offlineUiGroup;

    void ShowAvailableUi() override;
    void ShowUnavailableUi(const std::string& message) override;
    void ShowOfflineUi() override;
    void OnClickMainButton();

protected:
    // No completed look here: the finished track still opens the popup.
    void ShowFinishedUi() override {}
};

}  // namespace QVXGameEvent::ButterflyChallenge
