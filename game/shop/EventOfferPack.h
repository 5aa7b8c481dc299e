#pragma once
// The older event offer card that some seasons' layouts still carry: a lock part, an active part
// and a done part over one take button, with a short tick animation when taken.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

class EventOfferPack : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LockPart, ActivePart, DonePart;
    engine::Ref<engine::ui::Image> TakeButton, ImageLock, ImageDone1, ImageCheck;

    // Stops the images' animations and puts them back at rest.
    void ResetUI();
    virtual void ShowLockPart();
    void ShowActivePart();
    void ShowDonePart();
    void DoAnimActive();
    void DoAnimDone();

protected:
    static void SetActive(const engine::Ref<engine::GameObject>& part, bool on);
    void SetTakeButtonActive(bool on);
};

namespace NewFeature::EventOfferHalloween2022 {

// The same card in the newer layouts: a locked card shows no done part, and a tap on a part
// that cannot be taken answers with the decline sound.
class EventOfferPack : public ::EventOfferPack {
public:
    void ShowLockPart() override;
    void OnDisabledPartClicked();
};

}  // namespace NewFeature::EventOfferHalloween2022
