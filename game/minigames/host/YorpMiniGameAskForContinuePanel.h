#pragma once
// The continue offer after a loss: continue for CoinToContinue coins (the shop opens when the
// balance is short) or for a rewarded video; once paid for, CallBackAction revives the game.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/minigames/host/YorpMiniGameUIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class YorpMiniGameAskForContinuePanel : public YorpMiniGameUIPanel {
public:
    static constexpr float kVideoPollSeconds = 2;

    engine::Ref<engine::ui::Text> textCoin;
    engine::Ref<engine::ui::Button> continueByCoinButton;
    engine::Ref<engine::ui::Button> continueByVideoButton;
    bool didContinueClicked = false;
    std::function<void()> CallBackAction;

    void OnEnter(bool isAnim) override;
    void ContinueByCoinClicked();
    void ContinueByVideoClicked();
    void ContinueGame();
    // Both buttons off once a continue was taken; else the video button follows the ad's
    // availability (checked again every 2 s while there is none) and the coin button is on.
    void UpdateButtons();

private:
    engine::TweenHandle _poll;
};
