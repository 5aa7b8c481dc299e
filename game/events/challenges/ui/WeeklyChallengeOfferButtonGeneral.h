#pragma once
// The weekly challenge's offer slot: its button opens the challenge's offer popup, so it waits
// for the challenge's popup manager before it registers.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/events/challenges/ui/ChallengeOfferSlot.h"

namespace QVXGameEvent::WeeklyChallenge {

using QVXGameEvent::OfferButtonType;

class WeeklyChallengeOfferButtonGeneral;
class PopupManager;

// The challenge as its offer nodes reach it: they register themselves.
class IOfferButtonHost {
public:
    virtual ~IOfferButtonHost() = default;
    virtual void SetOfferButtonGeneral(WeeklyChallengeOfferButtonGeneral* button) = 0;
};

class WeeklyChallengeOfferButtonGeneral : public ChallengeOfferSlot {
public:
    const GameEventInfo& GameEventType() const override;
    void WeeklyChallengeCallShow() { CallShow(); }
    void WeeklyChallengeCallHide() { CallHide(); }

protected:
    bool TakePopupManager(GameEvent& owner) override;
    bool Register(GameEvent& owner) override;
    void WireButton(engine::GameObject& instance) override;

private:
    engine::Ref<PopupManager> _popupManager;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace QVXGameEvent::WeeklyChallenge
