/*
 * Runs one endless linear tween on the line's world x and hands its handle to GameBootManager for
 * pausing and, on a first tutorial play, for the speed-up. Init needs the level configuration
 * loaded, since the tween's duration comes from it, and ResetAll ends the tween before another
 * Init starts a new one.
 */
#include "game/minigames/flower_sort/FirstLineMove.h"

#include "engine/tween/Tweens.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"

namespace MiniGames::M02FS {

void FirstLineMove::Init() {
    ResourceLoadManager* resources = ResourceLoadManager::I();
    engine::RectTransform* start = resources->StartSpawnPos();
    engine::RectTransform* end = resources->DeSpawnPos();
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!start || !end || !rect) return;
    engine::Vec3 p = rect->position();
    // Only x is set, so the line keeps its own y and z; a fixed start makes the loop cover the
    // full stretch at each boot.
    p.x = start->position().x;
    rect->SetPosition(p);
    _moveConveyorTween = engine::Tweens::To(
                             rect, [rect] { return rect->position().x; },
                             [rect](float x) {
                                 engine::Vec3 q = rect->position();
                                 q.x = x;
                                 rect->SetPosition(q);
                             },
                             end->position().x, resources->gameConfig.newItemSpeedDelay)
                             .Ease(engine::Ease::Linear)
                             .Loops(-1);
    GameBootManager* boot = GameBootManager::I();
    boot->AddTweenToPauseList(_moveConveyorTween);
    const auto& record = PlayerDataManager::I()->PlayerLocalData();
    if (resources->gameConfig.isShowGameTutorial && record && !record->isDoneTutorialBefore)
        boot->BoostTweenSpeedAtBegin(_moveConveyorTween);
}

// Killed by its target, the rect, which the tween's lambdas also hold as a raw pointer.
void FirstLineMove::ResetAll() {
    if (engine::RectTransform* rect = gameObject().rectTransform()) engine::Tweens::Kill(rect);
}

}  // namespace MiniGames::M02FS
