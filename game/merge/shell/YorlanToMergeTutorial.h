#pragma once
// The tile game's merge-unlock highlight: the blocker opens, and 0.7 s later a clear circle over
// the merge-mode button passes touches to it, a hand swings beside it, a text box tells the
// player, and a touch-proof copy of the button sits over the dim with its highlight on. CleanUp
// dismisses everything it made.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/so/EventArgs.h"
#include "game/merge/shell/tutorials/TutorialBlocker.h"
#include "game/merge/shell/tutorials/TutorialHandSpawner.h"
#include "game/merge/shell/tutorials/TutorialTextBoxSpawner.h"

class YorlanToMergeTutorial : public engine::Behaviour {
public:
    static constexpr float kDelay = 0.7f;                 // game seconds after the blocker opens
    static constexpr float kAreaBelow = 23.87f;           // the circle's centre below the button
    static constexpr float kAreaScale = 1.06f;            // of the button's rectangle
    static constexpr float kHandFrom = 20, kHandTo = 50;  // right of the button
    static constexpr float kHandRotation = 80;
    static constexpr float kHandStroke = 0.3f;
    static constexpr engine::Vec3 kTextPosition{0, -547, 0};
    static constexpr engine::Vec2 kTextSize{762, 256};
    static constexpr const char* kText =
        "<color=\"yellow\">Verad Evezu Unlocked!</color>\nTap to start merging and\n collecting "
        "flowers.";

    // Set up with the scene.
    engine::Ref<MergeGame::TutorialBlocker> _blocker;
    engine::Ref<MergeGame::TutorialHandSpawner> _handSpawner;
    engine::Ref<MergeGame::TutorialTextBoxSpawner> _textBosSpawner;
    engine::Ref<engine::ui::Button> _mergeButton;

    void HighlightButton();
    void CleanUp();
    void HighlightOn(const std::optional<SoSystem::EventArgs>&) { HighlightButton(); }
    void CleanUpOn(const std::optional<SoSystem::EventArgs>&) { CleanUp(); }

    const std::vector<engine::Ref<MergeGame::TutorialInteractionArea>>& InteractionAreas() const {
        return _interactionAreas;
    }
    const std::vector<engine::Ref<MergeGame::TutorialHand>>& Hands() const { return _hands; }
    const std::vector<engine::Ref<MergeGame::TutorialTextBox>>& TextBoxes() const {
        return _textBoxes;
    }
    engine::GameObject* FakeFlowerMergeButton() const { return _fakeFlowerMergeButton.get(); }

private:
    engine::Routine Async_Highlight();

    std::vector<engine::Ref<MergeGame::TutorialInteractionArea>> _interactionAreas;
    std::vector<engine::Ref<MergeGame::TutorialHand>> _hands;
    std::vector<engine::Ref<MergeGame::TutorialTextBox>> _textBoxes;
    engine::Ref<engine::GameObject> _fakeFlowerMergeButton;
    engine::RoutineHandle _highlighting{};
};
