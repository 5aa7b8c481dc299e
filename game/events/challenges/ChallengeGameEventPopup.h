#pragma once
// A challenge's frame popup: the event's "GE_Popup" carries it, and the challenge's popup
// manager marks it ready each time it has opened a challenge popup inside it.
#include "game/events/framework/ui/GameEventPopup.h"

namespace QVXGameEvent {

template <int Variant>
class ChallengeGameEventPopup : public GameEventPopup {
public:
    void SetAbleToShow() { initialized = true; }
};

namespace WeeklyChallenge {
using WeeklyChallengeGameEventPopup = ChallengeGameEventPopup<0>;
}
namespace ButterflyChallenge {
using ButterflyChallengeGameEventPopup = ChallengeGameEventPopup<1>;
}

}  // namespace QVXGameEvent
