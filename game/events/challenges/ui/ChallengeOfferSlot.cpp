#include "game/events/challenges/ui/ChallengeOfferSlot.h"

#include "engine/core/GameObject.h"

namespace QVXGameEvent {

bool ChallengeOfferSlot::OnShow() {
    if (!_didSetup && isActiveAndEnabled()) SetupData();
    Show();
    return true;
}

void ChallengeOfferSlot::OnHide() {
    GameEventNode::OnHide();
    Hide();
}

void ChallengeOfferSlot::SetupData() {
    // A wait already under way goes on; the host shows its nodes on every entry.
    if (IsRoutineRunning(_setup)) return;
    _setup = StartRoutine(Setup());
}

// The challenge publishes what its slots need when it initialises, which may come after the host
// first shows them; the first step runs at once, so a ready challenge takes the slot right away.
engine::Routine ChallengeOfferSlot::Setup() {
    engine::Ref<GameEvent> owner(Owner());
    if (!owner) co_return;
    while (!TakePopupManager(*owner)) {
        co_await engine::Wait::NextFrame();
        if (!owner) co_return;
    }
    _didSetup = Register(*owner);
}

void ChallengeOfferSlot::Init(const GPoolManager::Template& offerButtonTemplate) {
    _offerButtonTemplate = offerButtonTemplate;
    if (_offerButton) engine::GameObject::Destroy(_offerButton.get());
    _offerButton = {};
    _initialized = true;
}

void ChallengeOfferSlot::CallShow() {
    _isEnabled = true;
    if (!_offerButton && _offerButtonTemplate) {
        if (engine::GameObject* go = GPoolManager::I()->Spawn(_offerButtonTemplate)) {
            go->transform().SetParent(&transform(), false);
            _offerButton = go;
            WireButton(*go);
        }
    }
    Show();
}

void ChallengeOfferSlot::CallHide() {
    _isEnabled = false;
    Hide();
}

void ChallengeOfferSlot::Show() {
    if (layoutElement) layoutElement->ignoreLayout = !_isEnabled;
    if (_offerButton) _offerButton->SetActive(_isEnabled);
}

void ChallengeOfferSlot::Hide() {
    if (_offerButton) _offerButton->SetActive(false);
    if (layoutElement) layoutElement->ignoreLayout = true;
}

}  // namespace QVXGameEvent
