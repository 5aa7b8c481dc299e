#pragma once
// The win panel: claim the mini-game's coins, or twice as many after a rewarded video. The
// claim flies the amount up and fades it, grants the coins, and a second later runs
// CallBackAction (the game exits).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/minigames/host/YorpMiniGameUIPanel.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class YorpMiniGameWinPanel : public YorpMiniGameUIPanel {
public:
    static constexpr float kVideoPollSeconds = 2;

    engine::Ref<engine::RectTransform> rewardNode;
    engine::Ref<engine::ui::Text> textQuantity;
    engine::Ref<engine::ui::Image> imageIcon;
    engine::Ref<engine::ui::Button> claimX2Button;
    engine::Ref<engine::ui::Button> claimButton;
    bool didClaimReward = false;
    int currentReward = 0;
    std::string prefixCharacter = "+";
    std::function<void()> CallBackAction;

    void OnEnter(bool isAnim) override;
    // Claims once; the panel's claim button checks that the panel is presenting first.
    void ClaimButtonClicked();
    void ClaimX2ButtonClicked();
    void PlayAnimation();
    // As the continue panel's: both off once claimed, else the video button follows the ad.
    void UpdateButtons();

private:
    void ShowAmount();

    engine::TweenHandle _poll;
};
