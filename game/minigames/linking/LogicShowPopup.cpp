#include "game/minigames/linking/LogicShowPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/linking/LevelDesign.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/config.h"

using PellarinMatch3Kit::GoalType;
using PellarinMatch3Kit::TileType;

void LogicShowPopup::CheckLevelAndShowPopupInGame(int level) {
    if (level != 1) return;
    const std::vector<int> shown = Pellarin::SaveGameManager::instance()->getLevelTutorial();
    if (std::find(shown.begin(), shown.end(), 1) != shown.end()) return;
    config::NoAction = true;
    OpenTutorialMatch();
}

void LogicShowPopup::OpenTutorialMatch() {
    engine::Tweens::DelayedCall(this, tutPopupDelayTime, [] {
        PopupController* popups = PopupController::instance();
        if (!popups->GetPopup(PopupController::PopupName::Tutorial)) {
            // Without the popup nothing would ever free the buttons.
            engine::Log::Warning("LogicShowPopup - no match tutorial popup; the buttons are freed");
            config::NoAction = false;
            return;
        }
        popups->LoadPopupTutorial(PopupController::PopupName::Tutorial,
                                  static_cast<int>(TutorialKind::match),
                                  GamePopup::TypePopup::Only);
    });
}

void LogicShowPopup::OpenBoosterTutorial(TutorialBoosterKind kind) {
    engine::Tweens::DelayedCall(this, delayTime, [kind] {
        PopupController::instance()->LoadPopupTutorialBooster(
            PopupController::PopupName::TutorialBooster, static_cast<int>(kind),
            GamePopup::TypePopup::Only);
    });
}

void LogicShowPopup::openTutorialHammer() { OpenBoosterTutorial(TutorialBoosterKind::hammer); }
void LogicShowPopup::openTutorialBroom() { OpenBoosterTutorial(TutorialBoosterKind::broom); }
void LogicShowPopup::openTutorialFan() { OpenBoosterTutorial(TutorialBoosterKind::fan); }
void LogicShowPopup::openTutorialShuffle() {
    engine::Log::Info("open");
    OpenBoosterTutorial(TutorialBoosterKind::shuffle);
}

bool LogicShowPopup::CheckCollectibleInLevel(const LevelDesign& levelDesign) {
    const auto& asset = levelDesign.levelData;
    if (!asset) return false;
    for (const auto& goal : asset->Goals)
        if (goal.Type == GoalType::CollectCollectibles) return true;
    for (const auto& tile : asset->Tiles)
        if (tile.TileType == TileType::Collectible) return true;
    return false;
}
