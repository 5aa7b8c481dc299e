#pragma once
// The one door through which tests read the time-up popup's layout, which it keeps to itself.
// Readers carry the popup's own field names.
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/level/play/boosters/BurstLoseStreakPanel.h"
#include "game/screens/level_end/StateTimeUp.h"
#include "game/shop/OfferBanner.h"

namespace testing_support {

struct TimeUpProbe {
    explicit TimeUpProbe(StateTimeUp* p) : popup(*p) {}
    explicit TimeUpProbe(StateTimeUp& p) : popup(p) {}

    engine::ui::Text* SadStarQuantity() const { return popup.SadStarQuantity.get(); }
    engine::ui::LayoutElement* StarLayoutElement() const { return popup.StarLayoutElement.get(); }
    float SadStarParentHeight() const { return popup.SadStarParentHeight; }
    engine::RectTransform* SadStarparent() const { return popup.SadStarparent.get(); }
    engine::Vec2 TimeUpPartSizedeltaFull() const { return popup.TimeUpPartSizedeltaFull; }
    engine::Vec2 TimeUpPartSizedeltaNotFull() const { return popup.TimeUpPartSizedeltaNotFull; }
    engine::RectTransform* BackgroundRectTransform() const {
        return popup.BackgroundRectTransform.get();
    }
    engine::ui::Button* VideoContinue() const { return popup.VideoContinue.get(); }
    OfferBanner::OfferBannerManager* offerBannerManager() const {
        return popup.offerBannerManager.get();
    }
    engine::ui::Text* CoinValue() const { return popup.CoinValue.get(); }
    const std::vector<engine::Ref<engine::ui::Text>>& TextCoinToContinues() const {
        return popup.TextCoinToContinues;
    }
    engine::GameObject* Step1Panel() const { return popup.Step1Panel.get(); }
    engine::GameObject* Step2Panel() const { return popup.Step2Panel.get(); }
    BurstLoseStreakPanel* Step2Panel_BurstLose() const { return popup.Step2Panel_BurstLose.get(); }
    engine::GameObject* TimeUpPart() const { return popup.TimeUpPart.get(); }
    engine::GameObject* NoMovePart() const { return popup.NoMovePart.get(); }
    engine::ui::Text* VideoCoinCount() const { return popup.VideoCoinCount.get(); }
    engine::ui::Text* VideoCoinNumber() const { return popup.VideoCoinNumber.get(); }
    engine::ui::Button* VideoReward() const { return popup.VideoReward.get(); }
    engine::ui::Text* VideoTimeText() const { return popup.VideoTimeText.get(); }
    engine::GameObject* ActivePart() const { return popup.ActivePart.get(); }
    engine::GameObject* InactivePart() const { return popup.InactivePart.get(); }

    StateTimeUp& popup;
};

}  // namespace testing_support
