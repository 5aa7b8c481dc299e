#pragma once
// The one door through which tests read and arrange the level screen's widgets and state, which
// it keeps to itself. Readers carry the screen's own field names and give the field itself, so a
// test that arranges a state says which field it sets.
#include "game/screens/level/StateGame.h"

namespace testing_support {

struct GameScreenProbe {
    explicit GameScreenProbe(StateGame* s) : screen(*s) {}
    explicit GameScreenProbe(StateGame& s) : screen(s) {}

    auto& _pauseButton() const { return screen._pauseButton; }
    auto& _shopButton() const { return screen._shopButton; }
    auto& _isUseHintOnTheLastPair() const { return screen._isUseHintOnTheLastPair; }
    auto& _waittingForUpdateTileReturnBooster() const {
        return screen._waittingForUpdateTileReturnBooster;
    }
    auto& BoosterCanvasGroup() const { return screen.BoosterCanvasGroup; }
    auto& BoosterTutCanvasgroup() const { return screen.BoosterTutCanvasgroup; }
    auto& BoosterTutInstructionText() const { return screen.BoosterTutInstructionText; }
    auto& Clock() const { return screen.Clock; }
    auto& Compliment() const { return screen.Compliment; }
    auto& currentTutorialType() const { return screen.currentTutorialType; }
    auto& ExtraBoxBoosterButton() const { return screen.ExtraBoxBoosterButton; }
    auto& FreezeBoosterButton() const { return screen.FreezeBoosterButton; }
    auto& GameCanvas() const { return screen.GameCanvas; }
    auto& HintBoosterButton() const { return screen.HintBoosterButton; }
    auto& StarQuanlity() const { return screen.StarQuanlity; }
    auto& TextLevel() const { return screen.TextLevel; }
    auto& TextTitleLevel() const { return screen.TextTitleLevel; }
    auto& TextTutInstruction() const { return screen.TextTutInstruction; }
    auto& TileReturnBoosterButton() const { return screen.TileReturnBoosterButton; }
    auto& topRightFunctionButton() const { return screen.topRightFunctionButton; }
    auto& TutHandBooster() const { return screen.TutHandBooster; }
    auto& TutInstruction() const { return screen.TutInstruction; }
    auto& TutInstructionContent3() const { return screen.TutInstructionContent3; }
    auto& TutInstructionContent5() const { return screen.TutInstructionContent5; }
    auto& TutorialCamera() const { return screen.TutorialCamera; }
    auto& TutorialContinueButton() const { return screen.TutorialContinueButton; }
    auto& TutTextBox() const { return screen.TutTextBox; }

    StateGame& screen;
};

}  // namespace testing_support
