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

bool WeeklyChallengeOfferButtonGeneral::OnShow() {
    if (!_didSetup && gameObject().activeInHierarchy()) SetupData();
    Show();
    return true;
}

void WeeklyChallengeOfferButtonGeneral::OnHide() {
    GameEventNode::OnHide();
    Hide();
}

// The popup manager is known once the challenge has initialised its dependency asset.
void WeeklyChallengeOfferButtonGeneral::SetupData() {
    GameEvent* owner = Owner();
    auto* host = dynamic_cast<IOfferButtonHost*>(owner);
    if (!host) return;
    auto& dependency = ChallengeDependency<PopupManager>::Load(
        FolderPathExtensions::GetConfigFilePath(*owner, "Shared/PopupManagerDependency"));
    if (!dependency.Initialized()) return;
    _popupManager = dependency.Get();
    _didSetup = true;
    host->SetOfferButtonGeneral(this);
}

void WeeklyChallengeOfferButtonGeneral::Init(const GPoolManager::Template& offerButtonTemplate) {
    _offerButtonTemplate = offerButtonTemplate;
    if (_offerButton) engine::GameObject::Destroy(_offerButton.get());
    _offerButton = {};
    _initialized = true;
}

void WeeklyChallengeOfferButtonGeneral::WeeklyChallengeCallShow() {
    _isEnabled = true;
    if (!_offerButton && _offerButtonTemplate) {
        engine::GameObject* go = GPoolManager::I()->Spawn(_offerButtonTemplate);
        if (go) {
            go->transform().SetParent(&transform(), false);
            _offerButton = go;
            // A home node's instance is itself the button; the shop's card holds one.
            if (offerButtonType == OfferButtonType::InHome) {
                _button = go->GetComponent<engine::ui::Button>();
            } else if (auto* card = go->GetComponent<ShopButton>()) {
                _button = card->Button();
            }
            if (_button)
                _button->onClick.AddListener(this, [this] {
                    if (_popupManager) _popupManager->ShowPopup(PopupID::Offer);
                });
        }
    }
    Show();
}

void WeeklyChallengeOfferButtonGeneral::WeeklyChallengeCallHide() {
    _isEnabled = false;
    Hide();
}

void WeeklyChallengeOfferButtonGeneral::Show() {
    if (layoutElement) layoutElement->ignoreLayout = !_isEnabled;
    if (_offerButton) _offerButton->SetActive(_isEnabled);
}

void WeeklyChallengeOfferButtonGeneral::Hide() {
    if (_offerButton) _offerButton->SetActive(false);
    if (layoutElement) layoutElement->ignoreLayout = true;
}

}  // namespace QVXGameEvent::WeeklyChallenge
