#pragma once
// Hands for tutorials, taken from the hand template's pool and placed under the hand parent.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/merge/shell/tutorials/TutorialHand.h"

namespace MergeGame {

class TutorialHandSpawner : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 2;

    // Set up with the scene.
    engine::Ref<engine::Transform> _handParent;
    engine::Ref<engine::GameObject> _tutorialHandTemplate;
    engine::Ref<engine::ui::Canvas> _rootCanvas;
    engine::Ref<engine::Camera> _worldCamera;

    // A hand switched on with its image on, not yet moving (the caller starts the motion).
    // World points are placed on the canvas first. None when the template is missing.
    TutorialHand* RequestTutorialHand(engine::Vec3 point1, engine::Vec3 point2,
                                      bool inputIsWorldSpace, float rotation,
                                      TutorialHand::MoveType moveType);
};

}  // namespace MergeGame
