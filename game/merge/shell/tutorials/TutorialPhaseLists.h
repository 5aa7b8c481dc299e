#pragma once
// The phase lists of the merge tutorials, in the order their texts tell the story: each phase's
// set-up, what ends it (a signal or a button), its clean-up (CleanUp, and CloseBlocker where the
// blocker should go) and a 0.5 s pause. Each builder gives the executor its tutorial id,
// placement and phases, and connects what starts the tutorial.
#include <memory>

#include "engine/ui/Button.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"

class YorlanToMergeTutorial;

namespace MergeGame {

class BoostButtonTutorial;
class FlowerContainerTutorial;
class FusionTutorial;
class GeneralGameLoopTutorial;
class MergeGameTutorial_1;

class TutorialPhaseLists {
public:
    static constexpr float kPause = 0.5f;
    // The boost icon's fly-in takes 0.8 s: the button is highlighted once it stands there.
    static constexpr float kFlyInPause = 1.0f;

    // What ends the first tutorial's steps besides its own board-full signal.
    struct MergeAndMissionEnds {
        std::shared_ptr<SoSystem::GameEvent> onOpened;          // the merge mode opened: starts it
        engine::ui::Button* seedGenerator = nullptr;            // its tap ends the bucket step
        std::shared_ptr<SoSystem::GameEvent> onObjectsMerged;   // ends the merge step
        std::shared_ptr<SoSystem::GameEvent> onCustomerServed;  // ends the customer step
        std::shared_ptr<SoSystem::GameEvent> onRequestSellObject;  // ends the trade step
        // The info bar's sell button: the trade step shows it through the dim.
        engine::GameObject* sellButton = nullptr;
    };
    // Placement "first": the tile game's merge-unlock highlight run as tutorial 2. The unlock
    // starts it; opening the mode ends it (its highlight cleaned up).
    static void AccessMergeGame(TutorialExecutor& executor, YorlanToMergeTutorial& tutorial,
                                const std::shared_ptr<SoSystem::GameEvent>& onUnlocked,
                                const std::shared_ptr<SoSystem::GameEvent>& onStartOpen);

    // Placement "mission". Starts when the mode opens, unless recorded.
    static void MergeAndMission(TutorialExecutor& executor, MergeGameTutorial_1& tutorial,
                                const MergeAndMissionEnds& ends);

    // Placement "boost". The icon's parent button ends the first step, the boost button the
    // last. Started by CheckNeedStartTutorial.
    static void BoostButton(TutorialExecutor& executor, BoostButtonTutorial& tutorial,
                            engine::ui::Button* boostIconButton);

    // Placement "storage". Starts when the tutorial asks for it.
    struct FlowerContainerEnds {
        std::shared_ptr<SoSystem::GameEvent> onFlowerDraggedToContainer;
        engine::ui::Button* closeContainerButton = nullptr;  // the inventory panel's close
    };
    static void FlowerContainer(TutorialExecutor& executor, FlowerContainerTutorial& tutorial,
                                const FlowerContainerEnds& ends);

    // Placement "breed". Starts when the tutorial asks for it; the breed button ends it.
    static void FusionFlower(TutorialExecutor& executor, FusionTutorial& tutorial,
                             engine::ui::Button* breedButton);

    // Placement "general". onStart (the bred flower shown) starts it; the explanation panel's
    // close button ends it.
    static void GameLoop(TutorialExecutor& executor, GeneralGameLoopTutorial& tutorial,
                         const std::shared_ptr<SoSystem::GameEvent>& onStart,
                         engine::ui::Button* closeGeneralPanel);
};

}  // namespace MergeGame
