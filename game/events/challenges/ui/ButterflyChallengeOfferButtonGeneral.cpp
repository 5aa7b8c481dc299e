/*
 * Ties the offer slot to the butterfly challenge's event info and registers it with the owning
 * event through that event's IOfferButtonHost interface.
 */
#include "game/events/challenges/ui/ButterflyChallengeOfferButtonGeneral.h"

#include "game/events/framework/DefaultEventConfig.h"

namespace QVXGameEvent::ButterflyChallenge {

const GameEventInfo& ButterflyChallengeOfferButtonGeneral::GameEventType() const {
    return *GameEventConstant::BUTTERFLY_CHALLENGE;
}

bool ButterflyChallengeOfferButtonGeneral::Register(GameEvent& owner) {
    return RegisterWith<IOfferButtonHost>(owner, *this);
}

}  // namespace QVXGameEvent::ButterflyChallenge
