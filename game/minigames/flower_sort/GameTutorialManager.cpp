/*
 * Leads a first-time player through two steps. Init decides whether the tutorial runs; if so the
 * tutorial item rides the belt while CheckTutorObjPosition watches it, and OnStartTutorial pauses
 * the game and shows the first step once it reaches the mark. ShowSecondStepTutorial swaps the
 * layers and readies the closing tap, and OnIsDoneTutorial saves the result, resumes the game and
 * raises the done event. Within a step the order lies in the nesting of the fade and title
 * callbacks.
 */
#include "game/minigames/flower_sort/GameTutorialManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/minigames/flower_sort/BasketCountSlot.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/HandTutorialController.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/TileGridSlot.h"
#include "game/minigames/flower_sort/TimeCountSlot.h"

namespace MiniGames::M02FS {

namespace {
// A type of its own gives this event its own entry in PerEngine, apart from other events of type
// UiEvent.
struct DoneEvent {
    engine::ui::UiEvent<> event;
};
constexpr float kFade = 0.5f;
}  // namespace

engine::ui::UiEvent<>& GameTutorialManager::IsDoneTutorialAction() {
    return engine::PerEngine<DoneEvent>().event;
}

std::string GameTutorialManager::FirstStepText() {
    return "Drag <color=yellow>flowers</color> to the correct basket";
}

std::string GameTutorialManager::SecondStepText(int goal) {
    return "Fill up <color=yellow>" + std::to_string(goal) +
           " flower baskets</color>\nbefore time runs out";
}

void GameTutorialManager::SetParts(const Parts& parts) {
    _parts = parts;
    // Held apart from _parts and tested by Init: once the item is destroyed at the end of its
    // crossing, this is what goes null.
    _tutorialObj = parts.tutorialObj;
}

void GameTutorialManager::Init() {
    _resource = ResourceLoadManager::I();
    _gameConfig = _resource->gameConfig;
    EndGameManager* end = EndGameManager::I();
    // Touches stay shut until the path is chosen: the plain path opens them below, a first play
    // only when the item reaches the mark.
    end->SetBlockTouch(true);
    if (engine::GameObject* glow = _parts.tutorialObjGlow.get(); glow && glow->activeSelf())
        glow->SetActive(false);
    const auto& record = PlayerDataManager::I()->PlayerLocalData();
    bool firstPlay = _gameConfig.isShowGameTutorial && record && !record->isDoneTutorialBefore;
    if (firstPlay && !_tutorialObj) {
        // Its crossing ended and took it; without it the tutorial could never start.
        engine::Log::Warning(
            "GameTutorialManager - no tutorial item; the level plays without "
            "the tutorial");
        firstPlay = false;
    }
    if (firstPlay) {
        _tutorialStep = 1;
        // Cleared for a replay of the tutorial, or the watch would end at its first check.
        _firstStepStarted = false;
        // This boot's tutorial item is the one about to be shown.
        _tutorialSlot = nullptr;
        MoveTutorialObjects();
        return;
    }
    _tutorialStep = 0;
    end->SetBlockTouch(false);
    SetFirstStepBlocksTouches(false);
    // Raised even though no tutorial ran: for listeners it is the sign that the level is free to
    // play.
    IsDoneTutorialAction().Invoke();
}

void GameTutorialManager::SetFirstStepBlocksTouches(bool block) {
    if (engine::ui::CanvasGroup* layer = _parts.firstTutorBlockRaycastCanvasGroup)
        layer->blocksRaycasts = block;
}

void GameTutorialManager::MoveTutorialObjects() {
    engine::GameObject* obj = _tutorialObj.get();
    obj->SetActive(true);
    engine::RectTransform* rt = obj->rectTransform();
    engine::RectTransform* start = _resource->StartSpawnPos();
    engine::RectTransform* end = _resource->DeSpawnPos();
    if (rt && start) rt->SetPosition(start->position());
    // Checked from where the item starts, not from where the layout left it.
    _checkPosition = StartRoutine(CheckTutorObjPosition());
    if (!rt || !end) return;
    // The callback holds a Ref, since the item may be gone by the time the crossing ends.
    engine::Ref<engine::GameObject> held(obj);
    engine::Tween& crossing = engine::Tweens::To(
                                  rt, [rt] { return rt->position().x; },
                                  [rt](float x) {
                                      engine::Vec3 p = rt->position();
                                      p.x = x;
                                      rt->SetPosition(p);
                                  },
                                  end->position().x, _gameConfig.newItemSpeedDelay)
                                  .Ease(engine::Ease::Linear);
    // The handle is kept before the callback is attached, because the callback, the pause list and
    // ResetAll all go by it.
    _tutorFlowerMoveTween = crossing;
    crossing.OnComplete([this, held] {
        GameBootManager::I()->RemoveTweenFromPauseList(_tutorFlowerMoveTween);
        if (engine::GameObject* o = held.get()) engine::GameObject::Destroy(o);
    });
    GameBootManager* boot = GameBootManager::I();
    boot->AddTweenToPauseList(_tutorFlowerMoveTween);
    // The belt's line gets the same boost and crossing time, so the item keeps pace with it.
    boot->BoostTweenSpeedAtBegin(_tutorFlowerMoveTween);
}

engine::Routine GameTutorialManager::CheckTutorObjPosition() {
    for (;;) {
        engine::GameObject* obj = _tutorialObj.get();
        engine::RectTransform* rt = obj ? obj->rectTransform() : nullptr;
        engine::RectTransform* mark = _parts.tutorialDesPos;
        if (!rt || !mark || _firstStepStarted) co_return;
        // The belt runs towards increasing x.
        if (rt->position().x >= mark->position().x) {
            OnStartTutorial();
            co_return;
        }
        co_await engine::Wait::NextFrame();
    }
}

// A null group runs done at once, so a missing layer doesn't break the chain of steps. Otherwise
// the running fade is stopped first, as two tweens would write the same alpha; the new one starts
// from the alpha as it stands and takes the full seconds.
void GameTutorialManager::Fade(engine::ui::CanvasGroup* group, float to, float seconds,
                               std::function<void()> done) {
    if (!group) {
        if (done) done();
        return;
    }
    engine::Tweens::Kill(group);
    engine::Tween& fade = engine::Tweens::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
        seconds);
    if (done) fade.OnComplete(std::move(done));
}

void GameTutorialManager::OnStartTutorial() {
    _tutorialStep = 1;
    _firstStepStarted = true;
    engine::GameObject* basket = GridManager::I()->TutorBasketObj();
    engine::GameObject* obj = _tutorialObj.get();
    if (HandTutorialController* hand = _parts.handTutorController)
        hand->Init(obj ? obj->rectTransform() : nullptr,
                   basket ? basket->rectTransform() : nullptr);
    EndGameManager::I()->SetBlockTouch(false);
    SetFirstStepBlocksTouches(true);
    // Set before the pause, since DraggingHandler lets a drag through a paused game only during
    // the tutorial.
    _isDuringTutor = true;
    PlayerDataManager::I()->SetPauseGame(true);

    engine::ui::CanvasGroup* layer = _parts.firstTutorBgCanvasGroup;
    if (layer) layer->gameObject().SetActive(true);
    engine::Ref<engine::GameObject> heldBasket(basket);
    Fade(layer, 1, kFade, [this, layer, heldBasket] {
        // The copy first: the hand's first move lights its glows.
        if (engine::GameObject* b = heldBasket.get(); b && layer) {
            _fakeBasket = CopyUnder(*b, layer);
            // The copy carries no deal: were a drop to reach it, it would refuse it.
            if (auto* slot = _fakeBasket->GetComponent<TileGridSlot>()) slot->SetEnabled(false);
        }
        if (HandTutorialController* hand = _parts.handTutorController) hand->OnEnableHand();
        GlobalUIManager::I()->ShowTutorialTitlePnl(FirstStepText());
    });
}

// The local scale is the seen scale divided by the layer's: an original seen at 0.5 under a layer
// of scale 2 gets 0.25, which shows as 0.5 again. An axis where the layer's scale is 0 skips the
// division.
engine::GameObject* GameTutorialManager::CopyUnder(engine::GameObject& original,
                                                   engine::ui::CanvasGroup* layer) {
    engine::Transform& parent = layer->transform();
    engine::GameObject* copy = engine::GameObject::Instantiate(original, &parent);
    // Where the original shows, at the size it shows.
    const engine::Vec3 seen = original.transform().lossyScale();
    const engine::Vec3 under = parent.lossyScale();
    copy->transform().SetLocalScale({under.x != 0 ? seen.x / under.x : seen.x,
                                     under.y != 0 ? seen.y / under.y : seen.y,
                                     under.z != 0 ? seen.z / under.z : seen.z});
    copy->transform().SetPosition(original.transform().position());
    // A copy is for show: the pointer passes through it to the real one.
    if (auto* group = copy->GetComponent<engine::ui::CanvasGroup>()) group->blocksRaycasts = false;
    return copy;
}

// Until the fade in OnStartTutorial has made the basket's copy, just the item's glow lights.
void GameTutorialManager::ShowBasketGlowWhenHandMove() {
    if (engine::GameObject* glow = _parts.tutorialObjGlow.get()) glow->SetActive(true);
    if (engine::GameObject* copy = _fakeBasket.get())
        if (auto* slot = copy->GetComponent<TileGridSlot>()) slot->ShowBasketGlow(true);
}

// The parts run one after another: the title closes, the first layer fades out in 0.5 s, the
// second fades in over 0.5 s, then the new title opens and the instruction fades in over 0.2 s.
void GameTutorialManager::ShowSecondStepTutorial() {
    if (engine::GameObject* copy = _fakeBasket.get()) copy->SetActive(false);
    GlobalUIManager::I()->CloseTutorTitlePnl([this] {
        engine::ui::CanvasGroup* first = _parts.firstTutorBgCanvasGroup;
        Fade(first, 0, kFade, [this, first] {
            if (first) first->gameObject().SetActive(false);
            engine::ui::CanvasGroup* second = _parts.secondTutorBgCanvasGroup;
            if (second) second->gameObject().SetActive(true);
            Fade(second, 1, kFade, [this] {
                // The blocker carries the handler of the closing tap, so raising it only now keeps
                // a tap during the fades from ending the tutorial.
                EndGameManager::I()->SetBlockTouch(true);
                CreateFakeMissionAndTimeUI();
                if (HandTutorialController* hand = _parts.handTutorController)
                    hand->OnDisableHand();
                GlobalUIManager::I()->ShowTutorialTitlePnl(
                    SecondStepText(_gameConfig.numberBasketToWin),
                    [this] { Fade(_parts.instructionTMPCanvasGroup, 1, 0.2f); });
            });
        });
    });
}

// The copies get the current values through SetData, so they show the numbers of the moment the
// step opens; a missing panel or slot is skipped without stopping the other.
void GameTutorialManager::CreateFakeMissionAndTimeUI() {
    engine::ui::CanvasGroup* layer = _parts.secondTutorBgCanvasGroup;
    if (!layer) return;
    if (engine::GameObject* mission = _parts.missionCountPnl)
        if (auto* slot = CopyUnder(*mission, layer)->GetComponent<BasketCountSlot>()) {
            slot->SetActiveGlow();
            slot->SetData(BasketCountSlot::CurrentBasketCount());
        }
    if (engine::GameObject* time = _parts.timeCountPnl)
        if (auto* slot = CopyUnder(*time, layer)->GetComponent<TimeCountSlot>()) {
            slot->SetActiveGlow();
            slot->SetData(TimeCountSlot::CurrentTimeCount());
        }
}

void GameTutorialManager::OnIsDoneTutorial() {
    // Cleared at once while the pause lasts until the fade ends, so DraggingHandler refuses drags
    // in that half second.
    _isDuringTutor = false;
    PlayerDataManager* player = PlayerDataManager::I();
    if (const auto& record = player->PlayerLocalData()) record->isDoneTutorialBefore = true;
    // Saved before the fade, so a player who leaves during it doesn't meet the tutorial again.
    player->SavePlayerTutorialData();
    SetFirstStepBlocksTouches(false);
    engine::ui::CanvasGroup* second = _parts.secondTutorBgCanvasGroup;
    Fade(second, 0, kFade, [second] {
        if (second) second->gameObject().SetActive(false);
        // Resumed before the event, whose listener in GameBootManager puts the boosted tweens back
        // to normal speed.
        PlayerDataManager::I()->SetPauseGame(false);
        IsDoneTutorialAction().Invoke();
    });
}

// The item is hidden here, not destroyed, so a later Init can send it over the belt again.
void GameTutorialManager::ResetAll() {
    // The tutorial item's ride and its watch end with the level.
    StopRoutine(_checkPosition);
    _tutorFlowerMoveTween.Kill();
    if (engine::GameObject* obj = _tutorialObj.get(); obj && obj->activeSelf())
        obj->SetActive(false);
    _isDuringTutor = false;
}

}  // namespace MiniGames::M02FS
