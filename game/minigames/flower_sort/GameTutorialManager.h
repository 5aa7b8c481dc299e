#pragma once
// The flower-sort game's first-play tutorial, and the tutorial-done event that starts play on
// every level. On a first play of a tutorial level the tutorial item rides the belt to its mark;
// the game then stops and a hand shows the drag onto the tutorial basket (first step). The
// accepted drop brings the goal and the clock (second step); a tap anywhere ends the tutorial,
// which is stored, and play starts. On any other level Init raises the event at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"
#include "game/minigames/flower_sort/NextItemSlot.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace engine::ui {
class CanvasGroup;
}

namespace MiniGames::M02FS {

class HandTutorialController;
class ResourceLoadManager;

class GameTutorialManager : public Singleton<GameTutorialManager> {
public:
    // The layers, the tutorial item and the hand, as the game's layout builds them.
    struct Parts {
        engine::RectTransform* tutorialDesPos = nullptr;
        engine::ui::CanvasGroup* firstTutorBgCanvasGroup = nullptr;
        engine::ui::CanvasGroup* firstTutorBlockRaycastCanvasGroup = nullptr;
        engine::ui::CanvasGroup* secondTutorBgCanvasGroup = nullptr;
        engine::GameObject* tutorialObj = nullptr;
        HandTutorialController* handTutorController = nullptr;
        // Weak: it rides with the tutorial item, which goes for good at the belt's end.
        engine::Ref<engine::GameObject> tutorialObjGlow;
        engine::GameObject* missionCountPnl = nullptr;
        engine::GameObject* timeCountPnl = nullptr;
        engine::ui::CanvasGroup* instructionTMPCanvasGroup = nullptr;
    };
    void SetParts(const Parts& parts);

    // The tutorial-done event, one per engine. Subscribers are called in the order they
    // subscribed; one subscribed twice is called twice.
    static engine::ui::UiEvent<>& IsDoneTutorialAction();
    // "Drag <color=yellow>flowers</color> to the correct basket".
    static std::string FirstStepText();
    // "Fill up <color=yellow>N flower baskets</color>\nbefore time runs out", N the goal.
    static std::string SecondStepText(int goal);

    void Init();
    // The tutorial item has reached its mark: the first step begins and the game stops.
    void OnStartTutorial();
    // The accepted first drop: the goal is shown next.
    void ShowSecondStepTutorial();
    // The closing tap's end: play begins.
    void OnIsDoneTutorial();
    void ShowBasketGlowWhenHandMove();
    void ResetAll();

    void SetTutorialSlot(NextItemSlot* slot) { _tutorialSlot = slot; }
    NextItemSlot* TutorialSlot() const { return _tutorialSlot.get(); }
    HandTutorialController* HandTutorController() const { return _parts.handTutorController; }
    engine::GameObject* FakeBasket() const { return _fakeBasket.get(); }
    engine::GameObject* TutorialObj() const { return _tutorialObj.get(); }

    // 0 no tutorial at this boot, 1 its first step (the drag), 2 its second (the goal).
    int TutorialStep() const { return _tutorialStep; }
    void SetTutorialStep(int step) { _tutorialStep = step; }
    // The tutorial has stopped the game and runs.
    bool IsDuringTutor() const { return _isDuringTutor; }

private:
    void MoveTutorialObjects();
    engine::Routine CheckTutorObjPosition();
    void CreateFakeMissionAndTimeUI();
    engine::GameObject* CopyUnder(engine::GameObject& original, engine::ui::CanvasGroup* layer);
    void Fade(engine::ui::CanvasGroup* group, float to, float seconds,
              std::function<void()> done = nullptr);
    void SetFirstStepBlocksTouches(bool block);

    Parts _parts;
    engine::Ref<engine::GameObject> _tutorialObj;
    engine::Ref<engine::GameObject> _fakeBasket;
    engine::TweenHandle _tutorFlowerMoveTween;
    engine::RoutineHandle _checkPosition;
    int _tutorialStep = 0;
    bool _firstStepStarted = false;  // at this boot
    ResourceLoadManager* _resource = nullptr;
    bool _isDuringTutor = false;
    GameConfigDataClamp _gameConfig;
    engine::Ref<NextItemSlot> _tutorialSlot;
};

}  // namespace MiniGames::M02FS
