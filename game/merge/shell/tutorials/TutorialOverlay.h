#pragma once
// The tutorial overlay built in code: a screen-overlay canvas above everything else, holding
// the blocker with its dim, the parents and the two corner sample points, the hand and text box
// spawners, and the inactive templates of the circle and rounded-rectangle areas, the hand and
// the text box. Each template's disappear callbacks switch its copy off, which returns the copy
// to its pool.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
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

// The template wiring of a piece: when the piece's disappear callbacks fire, its object is
// switched off (and so goes back to its pool). Subscribes on the copy's first activation.
class TutorialPieceSwitchOff : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace MergeGame
