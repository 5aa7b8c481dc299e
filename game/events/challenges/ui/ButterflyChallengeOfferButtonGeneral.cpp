#include "game/events/challenges/ui/ButterflyChallengeOfferButtonGeneral.h"

#include "engine/core/GameObject.h"
#include "game/events/framework/DefaultEventConfig.h"

namespace QVXGameEvent::ButterflyChallenge {

const GameEventInfo& ButterflyChallengeOfferButtonGeneral::GameEventType() const {
    return *GameEventConstant::BUTTERFLY_CHALLENGE;
}

bool ButterflyChallengeOfferButtonGeneral::OnShow() {
    if (!_didSetup && gameObject().activeInHierarchy()) SetupData();
    Show();
    return true;
}

void ButterflyChallengeOfferButtonGeneral::OnHide() {
    GameEventNode::OnHide();
    Hide();
}

void ButterflyChallengeOfferButtonGeneral::SetupData() {
    auto* owner = dynamic_cast<IOfferButtonHost*>(Owner());
    if (!owner) return;
    _didSetup = true;
    owner->SetOfferButtonGeneral(this);
}

void ButterflyChallengeOfferButtonGeneral::Init(const GPoolManager::Template& offerButtonTemplate) {
    _offerButtonTemplate = offerButtonTemplate;
    if (_offerButton) engine::GameObject::Destroy(_offerButton.get());
    _offerButton = {};
    _initialized = true;
}

void ButterflyChallengeOfferButtonGeneral::ButterflyChallengeCallHide() {
    _isEnabled = false;
    Hide();
}

void ButterflyChallengeOfferButtonGeneral::Show() {
    if (layoutElement) layoutElement->ignoreLayout = !_isEnabled;
    if (_offerButton) _offerButton->SetActive(_isEnabled);
}

void ButterflyChallengeOfferButtonGeneral::Hide() {
    if (_offerButton) _offerButton->SetActive(false);
    if (layoutElement) layoutElement->ignoreLayout = true;
}

}  // namespace QVXGameEvent::ButterflyChallenge
