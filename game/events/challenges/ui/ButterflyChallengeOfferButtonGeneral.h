#pragma once
// The butterfly challenge's offer slot. It registers with the challenge and takes its template,
// but this challenge has no offer: asked to show, the slot stays hidden and takes no room in the
// host's layout.
#include "game/events/challenges/ui/ChallengeOfferSlot.h"

namespace QVXGameEvent::ButterflyChallenge {

using QVXGameEvent::OfferButtonType;

class ButterflyChallengeOfferButtonGeneral;

// The challenge as its offer slots reach it: they register themselves.
class IOfferButtonHost {
public:
    virtual ~IOfferButtonHost() = default;
    virtual void SetOfferButtonGeneral(ButterflyChallengeOfferButtonGeneral* button) = 0;
};

class ButterflyChallengeOfferButtonGeneral : public ChallengeOfferSlot {
public:
    const GameEventInfo& GameEventType() const override;
    void ButterflyChallengeCallShow() {}
    void ButterflyChallengeCallHide() { CallHide(); }

protected:
    bool Register(GameEvent& owner) override;
};

}  // namespace QVXGameEvent::ButterflyChallenge
