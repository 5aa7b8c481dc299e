/*
 * Turns a tap during the tutorial into a click sound and an event, then hides its own object;
 * other taps do nothing. The event is kept per engine, so listeners can subscribe without having
 * the controller.
 */
#include "game/minigames/flower_sort/BlockTouchController.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/AudioManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"

namespace MiniGames::M02FS {

namespace {
struct TapEvent {
    engine::ui::UiEvent<> event;
};
}  // namespace

engine::ui::UiEvent<>& BlockTouchController::IsUserTapCompleteTutor() {
    return engine::PerEngine<TapEvent>().event;
}

void BlockTouchController::OnPointerClick(engine::ui::PointerEventData&) {
    if (!GameTutorialManager::I()->IsDuringTutor()) return;
    AudioManager::I()->PlaySound(AudioClipSource::btnClick);
    IsUserTapCompleteTutor().Invoke();
    gameObject().SetActive(false);
}

}  // namespace MiniGames::M02FS
