#pragma once
// A slot on a host screen (home or shop) for a butterfly challenge offer button. It registers
// with the challenge and takes its template, but this challenge has no offer: asked to show, the
// slot stays hidden and takes no room in the host's layout.
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/framework/GameEvent.h"

namespace QVXGameEvent::ButterflyChallenge {

enum class OfferButtonType { InShop = 0, InHome = 1 };

class ButterflyChallengeOfferButtonGeneral;

// The challenge as its offer slots reach it: they register themselves.
class IOfferButtonHost {
public:
    virtual ~IOfferButtonHost() = default;
    virtual void SetOfferButtonGeneral(ButterflyChallengeOfferButtonGeneral* button) = 0;
};

class ButterflyChallengeOfferButtonGeneral : public GameEventNode {
public:
    OfferButtonType offerButtonType = OfferButtonType::InHome;
    engine::Ref<engine::ui::LayoutElement> layoutElement;

    const GameEventInfo& GameEventType() const override;
    bool OnShow() override;
    void OnHide() override;
    void Init(const GPoolManager::Template& offerButtonTemplate);
    void ButterflyChallengeCallShow() {}
    void ButterflyChallengeCallHide();
    void Show();
    void Hide();
    void ResetData() { _initialized = false; }
    OfferButtonType GetButtonType() const { return offerButtonType; }
    bool Initialized() const { return _initialized; }
    bool DidSetup() const { return _didSetup; }
    engine::GameObject* Instance() const { return _offerButton.get(); }

private:
    void SetupData();

    GPoolManager::Template _offerButtonTemplate;
    engine::Ref<engine::GameObject> _offerButton;
    bool _isEnabled = false;
    bool _initialized = false;
    bool _didSetup = false;
};

}  // namespace QVXGameEvent::ButterflyChallenge
