/*
 * Ties an offer slot to the weekly challenge. Once the dependency asset yields a popup manager,
 * that reference is kept, and the slot can hand itself to its host through IOfferButtonHost.
 * WireButton finds the button according to offerButtonType and makes a press show PopupID::Offer.
 */
#include "game/events/challenges/ui/WeeklyChallengeOfferButtonGeneral.h"

#include "engine/core/GameObject.h"
#include "game/events/challenges/ChallengeDependency.h"
#include "game/events/challenges/ui/WeeklyOfferPopup.h"
#include "game/events/challenges/ui/WeeklyPopupManager.h"
#include "game/events/framework/DefaultEventConfig.h"

namespace QVXGameEvent::WeeklyChallenge {

const GameEventInfo& WeeklyChallengeOfferButtonGeneral::GameEventType() const {
    return *GameEventConstant::WEEKLY_CHALLENGE;
}

// The popup manager is known once the challenge has initialised its dependency asset.
bool WeeklyChallengeOfferButtonGeneral::TakePopupManager(GameEvent& owner) {
    auto& dependency = ChallengeDependency<PopupManager>::Load(
        FolderPathExtensions::GetConfigFilePath(owner, "Shared/PopupManagerDependency"));
    // False leaves _popupManager as it was, so the attempt can be repeated later.
    if (!dependency.Initialized()) return false;
    _popupManager = dependency.Get();
    return true;
}

bool WeeklyChallengeOfferButtonGeneral::Register(GameEvent& owner) {
    return RegisterWith<IOfferButtonHost>(owner, *this);
}

void WeeklyChallengeOfferButtonGeneral::WireButton(engine::GameObject& instance) {
    // A home node's instance is itself the button; the shop's card holds one.
    if (offerButtonType == OfferButtonType::InHome) {
        _button = instance.GetComponent<engine::ui::Button>();
    } else if (auto* card = instance.GetComponent<ShopButton>()) {
        _button = card->Button();
    }
    // The popup manager is read when the press arrives, not when the listener is added, so a press
    // without one does nothing.
    if (_button)
        _button->onClick.AddListener(this, [this] {
            if (_popupManager) _popupManager->ShowPopup(PopupID::Offer);
        });
}

}  // namespace QVXGameEvent::WeeklyChallenge
