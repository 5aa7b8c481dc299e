#pragma once
// The lose panel: what the player missed, with restart and back home.

#include "engine/core/Object.h"
#include "game/minigames/host/YorpMiniGameUIPanel.h"

namespace engine::ui {
class Text;
}

class YorpMiniGameLosePanel : public YorpMiniGameUIPanel {
public:
    engine::Ref<engine::ui::Text> detailText;

    void OnEnter(bool isAnim) override;
};
