/*
 * Prepares a pooled hand in a fixed order: parent and scale, then path, then image, and activation
 * last. The caller gets a pointer to a pooled object, not ownership, and must handle null, which
 * also comes back when the pool yields nothing or the object has no TutorialHand.
 */
#include "game/merge/shell/tutorials/TutorialHandSpawner.h"

#include "game/merge/core/toolkit/CommonExtensions.h"
#include "game/merge/core/toolkit/MultiplePools.h"

namespace MergeGame {

TutorialHand* TutorialHandSpawner::RequestTutorialHand(engine::Vec3 point1, engine::Vec3 point2,
                                                       bool inputIsWorldSpace, float rotation,
                                                       TutorialHand::MoveType moveType) {
    if (!_tutorialHandTemplate) return nullptr;
    engine::GameObject* object =
        MultiplePools::Instance()->SpawnObject(_tutorialHandTemplate.get(), kPoolSize, false);
    if (!object) return nullptr;
    auto* hand = object->GetComponent<TutorialHand>();
    if (!hand) return nullptr;
    if (_handParent) object->transform().SetParent(_handParent.get(), false);
    object->transform().SetLocalScale({1, 1, 1});
    // Without the flag or a canvas, the points are used exactly as given.
    if (inputIsWorldSpace && _rootCanvas) {
        point1 =
            CommonExtensions::FromWorldToCanvasPosition(*_rootCanvas, point1, _worldCamera.get());
        point2 =
            CommonExtensions::FromWorldToCanvasPosition(*_rootCanvas, point2, _worldCamera.get());
    }
    hand->SetUp(point1, point2, rotation, moveType);
    // An earlier hide event may have left the pooled hand's image off.
    hand->SetVisible(true);
    object->SetActive(true);
    return hand;
}

}  // namespace MergeGame
