#pragma once
// The settings popup over a level: its exit button leads to the pause question.
#include "engine/core/Object.h"
#include "game/minigames/linking/SettingPopup.h"

class GameUIManager;

class GamePlaySettingPopup : public SettingPopup {
public:
    static constexpr float kPauseDelay = 0.2f;

    // The screen whose pause question the exit button opens.
    void SetScreen(GameUIManager* screen);
    void init() override;
    void onClickExitGame();

private:
    engine::Ref<GameUIManager> m_GameUIManager;
};
