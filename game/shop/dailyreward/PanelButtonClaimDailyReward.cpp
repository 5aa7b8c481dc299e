#include "game/shop/dailyreward/PanelButtonClaimDailyReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"
#include "game/shop/dailyreward/YorpDailyRewardManager.h"

namespace MetaLayer::DailyReward {
namespace {
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

void PanelButtonClaimDailyReward::Awake() {
    DailyRewardManager::DelegatePanelButtonClaim() = this;
    if (textNextReward) textNextReward->richText = true;
}

void PanelButtonClaimDailyReward::OnDestroy() {
    if (DailyRewardManager::DelegatePanelButtonClaim() == this)
        DailyRewardManager::DelegatePanelButtonClaim() = nullptr;
}

void PanelButtonClaimDailyReward::UpdateUI(bool hasReward, bool canClaim) {
    if (DailyRewardUtilities::IsAbleToShowDailyReward()) {
        Show(buttonClaimBonus.get(), hasReward);
        Show(buttonClaim.get(), true);
        Show(buttonClaimWithTextOnly.get(), false);
        if (buttonClaim) {
            if (auto* image = buttonClaim->gameObject().GetComponent<engine::ui::Image>())
                image->sprite = buttonSprites[hasReward ? 0 : 1];
            buttonClaim->gameObject().rectTransform()->SetSizeDelta(hasReward ? kClaimBesideBonus
                                                                              : kClaimAlone);
        }
        if (panelTextNextReward) panelTextNextReward->SetActive(false);
        return;
    }
    Show(buttonClaim.get(), false);
    Show(buttonClaimBonus.get(), false);
    Show(buttonClaimWithTextOnly.get(), false);
    // Just claimed: the panel keeps what it shows until the claim animation is over.
    if (!canClaim && panelTextNextReward) panelTextNextReward->SetActive(true);
}

void PanelButtonClaimDailyReward::SetAction(std::array<std::function<void()>, 4> actions) {
    YorpDailyRewardManager::BtnClaimAction() = std::move(actions);
}

void PanelButtonClaimDailyReward::UpdateTextTimer(float secondsRemaining) {
    if (!panelTextNextReward || !panelTextNextReward->activeInHierarchy() || !textNextReward)
        return;
    textNextReward->text = secondsRemaining > 0
                               ? kNextRewardPrefix + DailyRewardUtilities::GetTimeFormat(
                                                         static_cast<int>(secondsRemaining))
                               : "Claim Reward";
}

}  // namespace MetaLayer::DailyReward
