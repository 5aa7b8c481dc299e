#pragma once
// A slot on a host screen (home or shop) for a challenge's offer button. Once its challenge can
// be reached it registers with it; the challenge then gives it its button template and tells it
// when to show. A hidden slot takes no room in the host's layout.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/framework/GameEvent.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace QVXGameEvent {

enum class OfferButtonType { InShop = 0, InHome = 1 };

class ChallengeOfferSlot : public GameEventNode {
public:
    OfferButtonType offerButtonType = OfferButtonType::InHome;
    engine::Ref<engine::ui::LayoutElement> layoutElement;

    // Sets the slot up when it has not yet and is active, then applies the current visibility.
    bool OnShow() override;
    void OnHide() override;
    // Keeps the template and drops the old button, so the next show builds the new one.
    void Init(const GPoolManager::Template& offerButtonTemplate);
    void Show();
    void Hide();
    void ResetData() { _initialized = false; }
    OfferButtonType GetButtonType() const { return offerButtonType; }
    bool Initialized() const { return _initialized; }
    bool DidSetup() const { return _didSetup; }
    engine::GameObject* Instance() const { return _offerButton.get(); }

protected:
    // Asked once a frame until true: whatever the variant needs of its challenge before it
    // registers is there.
    virtual bool TakePopupManager(GameEvent& owner) {
        (void)owner;
        return true;
    }
    // Hands the slot to its challenge; false when the owner takes no slots.
    virtual bool Register(GameEvent& owner) = 0;
    template <class Host, class Slot>
    static bool RegisterWith(GameEvent& owner, Slot& slot) {
        auto* host = dynamic_cast<Host*>(&owner);
        if (host) host->SetOfferButtonGeneral(&slot);
        return host != nullptr;
    }
    // What a tap on the built button does; the variant wires it.
    virtual void WireButton(engine::GameObject& instance) { (void)instance; }

    // The challenge wants the button: built from the template on the first show, then shown.
    void CallShow();
    void CallHide();

private:
    void SetupData();
    engine::Routine Setup();

    GPoolManager::Template _offerButtonTemplate;
    engine::Ref<engine::GameObject> _offerButton;
    bool _isEnabled = false;
    bool _initialized = false;
    bool _didSetup = false;
    engine::RoutineHandle _setup;
};

}  // namespace QVXGameEvent
