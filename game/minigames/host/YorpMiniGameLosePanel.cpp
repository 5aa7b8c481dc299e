#include "game/minigames/host/YorpMiniGameLosePanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/minigames/host/YorpMiniGameUI.h"

void YorpMiniGameLosePanel::OnEnter(bool isAnim) {
    YorpMiniGameUIPanel::OnEnter(isAnim);
    if (detailText)
        detailText->text = "You lost " + std::to_string(YorpMiniGameUI::RewardCoin()) + " coins";
}
