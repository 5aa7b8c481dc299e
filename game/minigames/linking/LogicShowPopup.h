#pragma once
// When the linking game's tutorial popups are due: the match tutorial on a first play of
// level 1, and the booster tutorials when asked.
#include "engine/core/Component.h"

class LevelDesign;

class LogicShowPopup : public engine::Behaviour {
public:
    // Level 1 whose tutorial was never shown: the buttons wait and the tutorial opens.
    void CheckLevelAndShowPopupInGame(int level);
    void OpenTutorialMatch();
    void openTutorialHammer();
    void openTutorialBroom();
    void openTutorialFan();
    void openTutorialShuffle();
    // The level asks for collectibles or puts one on the board; false without an asset.
    static bool CheckCollectibleInLevel(const LevelDesign& levelDesign);
    void checkLevelAndShowPopupInHome(int) {}

    // The tutorial kinds of the level tutorial popup and of the booster tutorial.
    enum class TutorialKind { match = 0 };
    enum class TutorialBoosterKind { hammer = 0, broom = 1, fan = 2, shuffle = 3 };

private:
    void OpenBoosterTutorial(TutorialBoosterKind kind);
    float delayTime = 1.2f;
    float tutPopupDelayTime = 0.6f;
    bool isTutorial = false;
};
