#pragma once
// The special offer's rules: one of two packages, the Beginner bundle or the remove-ads bundle,
// offered in 48-hour windows. A window starts at launch when the last one has run out (or none
// ever started) and whenever a special package is taken in the shop; the number of windows
// started decides which package is offered. The home screen drives the countdown every frame.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"

class SpecialOfferController : public AFramework::SingletonMono<SpecialOfferController> {
public:
    static constexpr const char* keyEvent = "special";
    static constexpr const char* refreshTime = "refreshTime";
    static constexpr int totoalWaitingHour = 48;
    // 1 once the Beginner bundle was taken (the shop's key of the same name).
    static constexpr const char* BEGINNER_KEY = "Special";

    // Storage of StateSpecialOffer::ShouldShowWithoutAnim, kept here so that the home screen's
    // popup sequence sets it without depending on the popup.
    static inline bool popupShouldShowWithoutAnim = false;

    // The time left in the window, as of the last _Update.
    engine::TimeSpan TimeToNextSpecialOffer() const { return timeToNextSpecialOffer; }
    // The time left as "hh:mm:ss".
    std::string TimeLeftText() const;

    // The launch check: a window that has run out (or never started) starts again.
    void Awake() override;
    // Recomputes the time left: 48 hours minus the time since the window's start, at least 0.
    void _Update();

    // Starts a new window and counts it.
    static void ResetSepecialOffer();
    // The remove-ads bundle rather than the Beginner one.
    static bool ShouldShowRemoveAd();
    static bool CanShowSpecialBeginer();
    // Whether any special offer exists at all.
    static bool CanShowSpecial();
    static bool CanShowSpecialNoAds();

    // The home screen's special-offer button, which the shop's cards follow.
    static void SetHomeButton(engine::GameObject* button);
    static bool IsHomeButtonActive();

    // Raised when a new window starts (the home screen's prize box follows the package).
    static engine::ui::UiEvent<>& WindowStarted();
    // Raised when a special package may have been taken (the home screen's button follows it).
    static engine::ui::UiEvent<>& AvailabilityChanged();

private:
    engine::TimeSpan timeToNextSpecialOffer{};
};
