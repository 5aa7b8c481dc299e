#include "game/minigames/linking/GamePlaySettingPopup.h"

#include "engine/tween/Tweens.h"
#include "game/minigames/linking/GameUIManager.h"

void GamePlaySettingPopup::SetScreen(GameUIManager* screen) { m_GameUIManager = screen; }

void GamePlaySettingPopup::init() {
    TypeMusic = SoundMusicManager::TypeMusic::game;
    SettingPopup::init();
}

void GamePlaySettingPopup::onClickExitGame() {
    Close(true);
    GameUIManager* screen = m_GameUIManager.get();
    if (!screen) return;
    engine::Tweens::DelayedCall(screen, kPauseDelay, [screen] {
        screen->ShowPopUp(GameUIManager::PopUpType::Pause, true);
    }).Clock(engine::TweenClock::Real);
}
