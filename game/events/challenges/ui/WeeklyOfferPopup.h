#pragma once
// The weekly challenge's offer: a bundle of reward lines in its own popup (id Offer), and the
// small buttons on the home screen and in the shop that open it while the season runs.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/ui/WeeklyPopupManager.h"
#include "game/events/framework/ui/RewardData.h"

namespace QVXGameEvent::WeeklyChallenge {

class AssignableRewardItem;

class OfferPopup : public ManagedPopup {
public:
    static constexpr const char* kName = "WeeklyChallengeOfferPopup";

    // Hide the banner ad while open.
    bool controlBanner = true;
    // There is no store here: a tap on it is the offer taken.
    engine::Ref<engine::ui::Button> takeOfferButton;
    std::vector<DynamicReward::RewardData> offerReward;
    // The views of the lines, in the same order.
    std::vector<engine::Ref<AssignableRewardItem>> rewardItems;

    PopupID PopupId() const override { return PopupID::Offer; }
    void OnEnter() override;
    void OnExit() override;
    // Closes, then grants every line of the offer through the claim-all screen.
    void OnTakeOffer();

    // The offer popup and the home and shop buttons of a theme, at their template paths.
    static void RegisterTemplates(const std::string& popupPath, const std::string& homeButtonPath,
                                  const std::string& shopButtonPath, int theme);

private:
    bool _wired = false;
};

// What both offer buttons carry: the countdown of the season and the part to tap.
class OfferButtonParts : public engine::Behaviour {
public:
    engine::Ref<ChallengeTimer> timer;
    engine::Ref<engine::ui::Button> button;

    engine::ui::Button* Button() const { return button.get(); }
};

// The home screen's offer button: its countdown runs on the home screen and stops in a level.
class OfferButton : public OfferButtonParts {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _enterHome = -1;
    int _playGame = -1;
};

// The shop's offer button: its countdown runs while it is shown.
class ShopButton : public OfferButtonParts {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QVXGameEvent::WeeklyChallenge
