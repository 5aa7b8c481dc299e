#pragma once
// The level is lost: play it again (same goals, a new board) or leave for the hub.
#include "engine/core/Object.h"
#include "game/minigames/linking/GamePopup.h"

namespace engine::ui {
class Button;
}

class LosePopup : public GamePopup {
public:
    // The popup's buttons, as its builder made them.
    void Wire(engine::ui::Button* restartBtn, engine::ui::Button* closeBtn);

    void Open(bool isAnim, TypePopup typePopup) override;
    void RestartGame();
    void OnClickClose();

private:
    engine::Ref<engine::ui::Button> _restartBtn;
    engine::Ref<engine::ui::Button> _closeBtn;
};
