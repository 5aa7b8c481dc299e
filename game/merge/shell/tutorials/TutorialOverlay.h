#pragma once
// The tutorial overlay built in code: a screen-overlay canvas above everything else, holding
// the blocker with its dim, the parents and the two corner sample points, the hand and text box
// spawners, and the inactive templates of the circle and rounded-rectangle areas, the hand and
// the text box. Each template's disappear callbacks switch its copy off, which returns the copy
// to its pool. A shown area is a hole in the dim, so that what it highlights is seen undimmed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/merge/shell/tutorials/TutorialBlocker.h"
#include "game/merge/shell/tutorials/TutorialHandSpawner.h"
#include "game/merge/shell/tutorials/TutorialTextBoxSpawner.h"

namespace MergeGame {

class TutorialOverlay {
public:
    static constexpr int kSortingOrder = 30000;

    struct Parts {
        engine::GameObject* root = nullptr;
        engine::ui::Canvas* canvas = nullptr;
        TutorialBlocker* blocker = nullptr;
        TutorialHandSpawner* handSpawner = nullptr;
        TutorialTextBoxSpawner* textBoxSpawner = nullptr;
    };

    // A new overlay root object of that name, under parent (or at the scene's root).
    static Parts Build(const std::string& name, engine::Transform* parent = nullptr,
                       int sortingOrder = kSortingOrder);
};

// Draws the blocker's dim with holes where shown areas are. The dim image itself stays the touch
// target and keeps its colour (its fade), but is drawn as nothing; shade pieces of its colour
// cover the rest of the screen round every shown area's rectangle, cut on whole pixels of the drawn
// picture. The pieces are laid again only when the dim's colour, the holes or the picture's scale
// change.
class TutorialDimCutOut : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _dim;
    engine::Ref<engine::Transform> _areaParent;

    void LateUpdate() override;
    // The rectangles the pieces cover, in the dim's local units.
    std::vector<engine::Rect> ShadedRects() const { return _laid; }

private:
    std::vector<engine::Rect> Holes() const;
    // The pieces round the holes, cut on whole pixels of the drawn picture, in the dim's units.
    std::vector<engine::Rect> OnDrawnPixels(const engine::Rect& bounds,
                                            const std::vector<engine::Rect>& holes) const;
    void Lay(const std::vector<engine::Rect>& rects, engine::Color colour);

    std::vector<engine::Ref<engine::ui::Image>> _pieces;
    std::vector<engine::Rect> _laid;
    std::vector<engine::Rect> _holes;
    engine::Color _colour{0, 0, 0, 0};
    bool _shown = false;
    float _drawnScale = 1;
    int _screenHeight = 0;
};

// The screen `bounds` less the `holes`, as rectangles that do not overlap (a grid cut along every
// hole's edges, each row's runs joined).
std::vector<engine::Rect> RectsAround(const engine::Rect& bounds,
                                      const std::vector<engine::Rect>& holes);

// The template wiring of a piece: when the piece's disappear callbacks fire, its object is
// switched off (and so goes back to its pool). Subscribes on the copy's first activation.
class TutorialPieceSwitchOff : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace MergeGame
