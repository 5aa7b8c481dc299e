#pragma once
// The flower-sort game's first-play tutorial, and the tutorial-done event that starts play on
// every level: Init raises it at once on a level without a tutorial to run, and the tutorial's
// end raises it on a tutorial level.
//
// Not built yet: the tutorial item's ride to its mark, the hand and the two steps' layers.
// Until they are, a first play of a tutorial level plays as a level without it (the event is
// raised at once and the stored flag stays unset). OnStartTutorial and OnIsDoneTutorial keep
// the state the rest of the game reads: the game pauses while the tutorial runs, and its end
// stores the flag, unpauses and raises the event.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"
#include "game/minigames/flower_sort/NextItemSlot.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class GameTutorialManager : public Singleton<GameTutorialManager> {
public:
    // The tutorial-done event, one per engine. Subscribers are called in the order they
    // subscribed; one subscribed twice is called twice.
    static engine::ui::UiEvent<>& IsDoneTutorialAction();

    void Init();
    // The tutorial item has reached its mark: the first step begins and the game stops.
    void OnStartTutorial();
    // The first item of a first play of the tutorial level is the tutorial's, which moves it
    // itself. The stand-in runs no tutorial and takes none: that item crosses as any other.
    bool WantsTutorialSlot() const { return false; }
    // The tutorial's hand, hidden while its item is dragged; the stand-in has none.
    void OnDisableHand() {}
    void OnEnableHand() {}
    void SetTutorialSlot(NextItemSlot* slot) { _tutorialSlot = slot; }
    NextItemSlot* TutorialSlot() const { return _tutorialSlot.get(); }
    // The accepted first drop: the goal is shown next.
    void ShowSecondStepTutorial();
    // The closing tap's end: play begins.
    void OnIsDoneTutorial();
    void ResetAll();

    // 0 no tutorial at this boot, 1 its first step (the drag), 2 its second (the goal).
    int TutorialStep() const { return _tutorialStep; }
    void SetTutorialStep(int step) { _tutorialStep = step; }
    // The tutorial has stopped the game and runs.
    bool IsDuringTutor() const { return _isDuringTutor; }

private:
    GameConfigDataClamp _gameConfig;
    int _tutorialStep = 0;
    bool _isDuringTutor = false;
    engine::Ref<NextItemSlot> _tutorialSlot;
};

}  // namespace MiniGames::M02FS
