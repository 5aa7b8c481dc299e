#pragma once
// The offer: the game's preview picture and its coin reward, with play, skip and (when the
// screen asks for it) the title's close button.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/minigames/host/YorpMiniGameUIPanel.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class YorpMiniGameStartPanel : public YorpMiniGameUIPanel {
public:
    engine::Ref<engine::ui::Image> previewImage;
    std::vector<engine::ui::Sprite> previewSprites;
    engine::Ref<engine::ui::Text> rewardedCoinText;
    std::string prefixCharacter = "+";

    // The preview at gameIndex (the first one past the list's end) and the reward text.
    void Setup(int gameIndex, int rewardCoin);
};
