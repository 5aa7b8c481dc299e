#pragma once
// The one-time tutorial of the booster selection: on the level where a pre-booster unlocks, a
// pulsing hand and an explanation box point at its toggle. The tutorial's use is free; pressing
// Play during it records the tutorial as shown and asks the booster selection to forget its
// switches at its next entry ("reset_prebooster_state" = 1).
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/base/Singleton.h"
#include "game/level/play/boosters/BoosterType.h"

namespace engine::ui {
class Text;
}
class StateBoosterSelectionNode;

class PreBoosterTutorial : public AFramework::SingletonMono<PreBoosterTutorial> {
public:
    static constexpr const char* ResetKey = "reset_prebooster_state";

    engine::Ref<engine::RectTransform> handGesture;
    engine::Ref<engine::RectTransform> introBox;
    engine::Ref<engine::RectTransform> tutorialPart;
    engine::Ref<engine::ui::Text> introText;
    bool isShowingTutorial = false;
    engine::TweenHandle _handSequence;
    engine::Ref<StateBoosterSelectionNode> _tutorialBoosterNode;
    std::function<void()> CompletedTutorialAction;
    // Half the width of the popup board the box must stay on (0: not kept).
    float boardHalfWidth = 0;

    // Starts the tutorial on the node; completed runs once when it is turned off.
    void TurnOn(StateBoosterSelectionNode* node, std::function<void()> completed);
    // Stops it (when showing) and runs the completion once.
    void TurnOff();
    // Play pressed during the tutorial: the tutorial counts as shown.
    void FinishTutorial();
    static void SetResetPreboosterState(bool reset);
    static bool GetResetPreboosterState();

    // The hand, the box and their container "TutorialPart" (hidden) under parent, whose board
    // is boardWidth wide.
    static PreBoosterTutorial* Create(engine::Transform& parent, float boardWidth);

private:
    void SetUpTutorial(BoosterType type);
    // Slides the box sideways, as little as needed, so that it lies on the board.
    void KeepBoxOnBoard(const engine::RectTransform& node);
};
