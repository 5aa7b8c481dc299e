#include "game/minigames/host/YorpMiniGameStartPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void YorpMiniGameStartPanel::Setup(int gameIndex, int rewardCoin) {
    if (previewImage && !previewSprites.empty()) {
        const size_t i = gameIndex >= 0 && static_cast<size_t>(gameIndex) < previewSprites.size()
                             ? static_cast<size_t>(gameIndex)
                             : 0;
        previewImage->sprite = previewSprites[i];
    }
    if (rewardedCoinText) rewardedCoinText->text = prefixCharacter + std::to_string(rewardCoin);
}
