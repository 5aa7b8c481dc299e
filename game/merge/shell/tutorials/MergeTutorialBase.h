#pragma once
// What every merge tutorial does with the overlay kit: it requests areas, hands and text boxes,
// keeps each in its list in request order, and dismisses them at its clean-up. Areas are
// rounded rectangles. A pointing hand at P strokes from P + (0.1, 0, 0) to P + (0.3, 0, 0) (world
// units of the merge interface) in canvas positions, turned 80 degrees, back and forth at the default stroke time; a drag hand
// strokes from one world point to another, jumping back after each stroke, at the stroke time
// the hand already has, and hides when the tutorial's hide event fires.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/shell/tutorials/TutorialBlocker.h"
#include "game/merge/shell/tutorials/TutorialHand.h"
#include "game/merge/shell/tutorials/TutorialHandSpawner.h"
#include "game/merge/shell/tutorials/TutorialInteractionArea.h"
#include "game/merge/shell/tutorials/TutorialTextBox.h"
#include "game/merge/shell/tutorials/TutorialTextBoxSpawner.h"

namespace MergeGame {

class MergeTutorialBase : public engine::Behaviour {
public:
    static constexpr engine::Vec2 kShortTextSize{550, 160};
    static constexpr engine::Vec2 kLongTextSize{550, 256};
    static constexpr float kEnlarge = 1.1f;  // an area over a button is a tenth larger

    // Set up with the scene.
    engine::Ref<TutorialHandSpawner> _handSpawner;
    engine::Ref<TutorialTextBoxSpawner> _textBoxSpawner;
    // Offsets added to UI positions are world units of the merge interface: this blocker's
    // canvas units per world unit turn them into canvas units. None: they are canvas units.
    engine::Ref<TutorialBlocker> _uiUnitsFrom;

    // A text box at (posX, posY, 0) of that size, switched on and kept.
    void ShowTutorialTextBox(const std::string& content, float posX, float posY, float width,
                             float height);
    // Dismisses the kept areas and hands.
    void CleanUpHandsAndHighlighter();
    // Dismisses the kept areas, hands and text boxes.
    virtual void CleanUp();

    const std::vector<engine::Ref<TutorialInteractionArea>>& Highlighters() const {
        return _highlighters;
    }
    const std::vector<engine::Ref<TutorialHand>>& TutorialHands() const { return _tutorialHands; }
    const std::vector<engine::Ref<TutorialTextBox>>& TextBoxes() const { return _textBoxes; }

    // The size of a UI element's rectangle; (0, 0) for an object without one.
    static engine::Vec2 RectSize(const engine::GameObject& element);

protected:
    // An offset of the merge interface's world units, in canvas units.
    float UiUnits(float worldUnits) const;
    TutorialInteractionArea* AddArea(TutorialBlocker* blocker, engine::Vec3 position,
                                     engine::Vec2 size, engine::GameObject* passTo,
                                     bool isWorldObject, const engine::Camera* camera);
    // An area over a UI element, its rectangle a tenth larger, passing touches to passTo.
    TutorialInteractionArea* AddAreaOverElement(TutorialBlocker* blocker,
                                                const engine::GameObject& element,
                                                engine::GameObject* passTo);
    // worldSpace: `at` is a game-world point, placed on the canvas by the hand spawner.
    TutorialHand* AddPointingHand(engine::Vec3 at, bool worldSpace = false);
    TutorialHand* AddDragHand(engine::Vec3 from, engine::Vec3 to,
                              const std::shared_ptr<SoSystem::GameEvent>& hideHandEvent);
    TutorialTextBox* AddTextBox(const std::string& content, engine::Vec3 position,
                                engine::Vec2 size, bool background = true);
    // The drag from a board point p to the inventory's drop point c: an area centred between
    // them, |dx| + 1 wide and |dy| + 1 high in world units seen by the camera, passing touches
    // to the board's input, and a drag hand from p to c.
    void AddDragToContainer(TutorialBlocker* blocker, engine::Vec3 p, engine::Vec3 c,
                            engine::GameObject* boardInput, const engine::Camera* camera,
                            const std::shared_ptr<SoSystem::GameEvent>& hideHandEvent);

    std::vector<engine::Ref<TutorialInteractionArea>> _highlighters;
    std::vector<engine::Ref<TutorialHand>> _tutorialHands;
    std::vector<engine::Ref<TutorialTextBox>> _textBoxes;
};

}  // namespace MergeGame
