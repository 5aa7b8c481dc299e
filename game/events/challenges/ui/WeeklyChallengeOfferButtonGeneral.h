#pragma once
// A slot on a host screen (home or shop) for the weekly challenge's offer button; it registers
// with the challenge, which tells it its template and when to show.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/framework/GameEvent.h"

namespace QVXGameEvent::WeeklyChallenge {

enum class OfferButtonType { InShop = 0, InHome = 1 };

class WeeklyChallengeOfferButtonGeneral;
class PopupManager;

// The challenge as its offer nodes reach it: they register themselves.
class IOfferButtonHost {
public:
    virtual ~IOfferButtonHost() = default;
    virtual void SetOfferButtonGeneral(WeeklyChallengeOfferButtonGeneral* button) = 0;
};

class WeeklyChallengeOfferButtonGeneral : public GameEventNode {
public:
    OfferButtonType offerButtonType = OfferButtonType::InHome;
    engine::Ref<engine::ui::LayoutElement> layoutElement;

    const GameEventInfo& GameEventType() const override;
    bool OnShow() override;
    void OnHide() override;
    void Init(const GPoolManager::Template& offerButtonTemplate);
    void WeeklyChallengeCallShow();
    void WeeklyChallengeCallHide();
    void Show();
    void Hide();
    void ResetData() { _initialized = false; }
    OfferButtonType GetButtonType() const { return offerButtonType; }
    bool Initialized() const { return _initialized; }
    engine::GameObject* Instance() const { return _offerButton.get(); }

private:
    void SetupData();

    GPoolManager::Template _offerButtonTemplate;
    engine::Ref<engine::GameObject> _offerButton;
    bool _isEnabled = false;
    bool _initialized = false;
    bool _didSetup = false;
    engine::Ref<PopupManager> _popupManager;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace QVXGameEvent::WeeklyChallenge
