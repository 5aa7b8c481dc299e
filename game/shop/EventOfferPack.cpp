#include "game/shop/EventOfferPack.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFade.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/ExtensionMethods.h"

namespace {
using engine::Tweens;

// From transparent to `alpha` over 0.3 s after 0.3 s.
void FadeInLate(engine::ui::Image& image, float alpha) {
    ExtensionMethods::SetAlpha(image, 0);
    engine::ui::Fade(image, alpha, 0.3f).Delay(0.3f);
}
}  // namespace

void EventOfferPack::SetActive(const engine::Ref<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

void EventOfferPack::SetTakeButtonActive(bool on) {
    if (TakeButton) TakeButton->gameObject().SetActive(on);
}

void EventOfferPack::ResetUI() {
    for (engine::ui::Image* image : {ImageLock.get(), ImageDone1.get(), ImageCheck.get()}) {
        if (!image) continue;
        Tweens::Kill(image);
        Tweens::Kill(&image->transform());
    }
    if (ImageCheck) {
        ExtensionMethods::SetAlpha(*ImageCheck, 1);
        ImageCheck->transform().SetLocalScale({1, 1, 1});
    }
    if (ImageDone1) ExtensionMethods::SetAlpha(*ImageDone1, 0.9f);
    if (ImageLock) ExtensionMethods::SetAlpha(*ImageLock, 1);
}

void EventOfferPack::ShowLockPart() {
    ResetUI();
    SetActive(LockPart, true);
    SetActive(ActivePart, true);
    SetActive(DonePart, true);
    SetTakeButtonActive(true);
}

void EventOfferPack::ShowActivePart() {
    ResetUI();
    SetActive(LockPart, false);
    SetActive(ActivePart, true);
    SetActive(DonePart, false);
    SetTakeButtonActive(true);
}

void EventOfferPack::ShowDonePart() {
    ResetUI();
    SetActive(LockPart, false);
    SetActive(ActivePart, true);
    SetActive(DonePart, true);
    SetTakeButtonActive(false);
}

void EventOfferPack::DoAnimActive() {
    SetTakeButtonActive(true);
    SetActive(ActivePart, true);
    SetActive(LockPart, false);
}

void EventOfferPack::DoAnimDone() {
    SetTakeButtonActive(false);
    SetActive(DonePart, true);
    if (ImageDone1) FadeInLate(*ImageDone1, 0.9f);
    if (ImageCheck) {
        FadeInLate(*ImageCheck, 1);
        ImageCheck->transform().SetLocalScale({2, 2, 2});
        Tweens::ScaleTo(ImageCheck->transform(), 1, 0.3f).Delay(0.3f).Ease(engine::Ease::OutBack);
    }
}

namespace NewFeature::EventOfferHalloween2022 {

void EventOfferPack::ShowLockPart() {
    ::EventOfferPack::ShowLockPart();
    SetActive(DonePart, false);
}

void EventOfferPack::OnDisabledPartClicked() { AudioSystem::playEffect("ui_decline", 1); }

}  // namespace NewFeature::EventOfferHalloween2022
