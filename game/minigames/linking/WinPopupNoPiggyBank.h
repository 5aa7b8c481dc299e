#pragma once
// The level is won: claim the coin reward, or twice as much after a rewarded video, then go
// home; or go on to the next level.
#include "engine/core/Object.h"
#include "game/minigames/linking/GamePopup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class GameUIManager;

class WinPopupNoPiggyBank : public GamePopup {
public:
    // The reward node's rise, and the pause before it is put back.
    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 1;
    static constexpr float kRestoreDelay = 0.2f;

    engine::Ref<GameUIManager> m_GameUIManager;
    engine::Ref<engine::ui::Button> claimX2Button;
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::Transform> _rewardNode;
    engine::Ref<engine::ui::Text> _textQuantity;
    engine::Ref<engine::ui::Image> _imageIcon;
    bool _didClaimReward = false;
    int _currentReward = 0;

    // The popup's objects, as its builder made them.
    struct Parts {
        GameUIManager* screen = nullptr;
        engine::Transform* rewardNode = nullptr;
        engine::ui::Image* imageIcon = nullptr;
        engine::ui::Text* textQuantity = nullptr;
        engine::ui::Button* claimButton = nullptr;
        engine::ui::Button* claimX2Button = nullptr;
    };
    void Wire(const Parts& parts);

    void Open(bool isAnim, TypePopup typePopup) override;
    void Update() override;
    void OnClickClaim();
    void OnClickClaimAds();
    void OnClickNextLevel();
    // The reward flies up and is added to the coins; then runs after a second.
    void PlayAnimation(std::function<void()> then);
    void HandleBackHome();

private:
    void SetButtons(bool accept);
};
