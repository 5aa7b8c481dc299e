#pragma once
// The calendar's claim panel: while today's reward is due, the claim button (narrow beside the
// bonus button when the day offers a doubled claim after a video, wide alone otherwise); once
// it is claimed, the countdown to the next reward.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/shop/dailyreward/DailyRewardManager.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace MetaLayer::DailyReward {

class PanelButtonClaimDailyReward : public engine::Behaviour, public IPanelButtonClaim {
public:
    static constexpr engine::Vec2 kClaimBesideBonus{235.6f, 119};
    static constexpr engine::Vec2 kClaimAlone{351.5f, 119};
    static constexpr const char* kNextRewardPrefix = "Next reward in\n<color=#FDDC3E><size=120%>";

    engine::Ref<engine::ui::Button> buttonClaim, buttonClaimBonus, buttonClaimWithTextOnly;
    engine::Ref<engine::ui::Text> textNextReward;
    engine::Ref<engine::GameObject> panelTextNextReward;
    std::array<engine::ui::Sprite, 2> buttonSprites;  // [0] beside the bonus button, [1] alone

    void Awake() override;
    void OnDestroy() override;

    void UpdateUI(bool hasReward, bool canClaim) override;
    void SetAction(std::array<std::function<void()>, 4> actions) override;
    void UpdateTextTimer(float secondsRemaining) override;
};

}  // namespace MetaLayer::DailyReward
