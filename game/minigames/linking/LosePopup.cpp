#include "game/minigames/linking/LosePopup.h"
#include "engine/render/Camera.h"

#include "engine/ui/Button.h"
#include "game/analytics/TrackingManager.h"
#include "game/minigames/linking/GoalsPopup.h"
#include "game/minigames/linking/MiniGameHubExit.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/SoundMusicManager.h"

namespace {
PellarinManager* Board() {
    return PellarinManager::IsInstanceValid() ? PellarinManager::I() : nullptr;
}
}  // namespace

void LosePopup::Wire(engine::ui::Button* restartBtn, engine::ui::Button* closeBtn) {
    _restartBtn = restartBtn;
    _closeBtn = closeBtn;
}

void LosePopup::Open(bool isAnim, TypePopup typePopup) {
    GamePopup::Open(isAnim, typePopup);
    SoundMusicManager::PlaySound("GameOver", 1);
    TrackingManager::TrackMiniGameFail("link", Pellarin::CurrentUserData().currentLevel);
}

void LosePopup::RestartGame() {
    if (PellarinManager* board = Board()) board->restartGame();
    Close(true);
}

void LosePopup::OnClickClose() {
    Close(true);
    GoalsPopup::IsReset() = true;
    engine::Ref<PellarinManager> board(Board());
    MiniGameHubExit::Leave([board] {
        if (board) board->KillGameScene();
    });
}
