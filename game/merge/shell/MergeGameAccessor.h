#pragma once
// Opens the merge mode from the tile game and closes it again. The board is one template
// instance made at the world origin after the opening event and a wait, and destroyed after the
// exit event and a wait:
//   Open:                  OnStartOpen, _openDelay s of game time, make the board, OnOpened
//   Exit:                  OnStartExit, _exitDelay s of game time, destroy it, OnExited
//   ExitWithoutTransition: the same without OnStartExit
// The board and its template are shared by every accessor (one merge board per run); the
// template is loaded by name on the first opening after an exit. From OnStartOpen to OnExited
// the merge mode counts as showing, which the ads layer asks. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/core/so/GameEvent.h"

namespace MergeGame {

class MergeGameAccessor : public engine::Behaviour {
public:
    // The resource path the board template is registered under.
    static constexpr const char* kDefaultTemplateName = "Merge/MergeBoard";

    // Set up with the scene.
    float _openDelay = 1;
    float _exitDelay = 1;
    std::string _sceneName = "MergeBoard";
    std::string _templateName = kDefaultTemplateName;
    std::shared_ptr<SoSystem::GameEvent> OnStartOpen;
    std::shared_ptr<SoSystem::GameEvent> OnOpened;
    std::shared_ptr<SoSystem::GameEvent> OnStartExit;
    std::shared_ptr<SoSystem::GameEvent> OnExited;

    void Awake() override;

    // Each starts its routine and returns at once.
    void Open();
    void Exit();
    void ExitWithoutTransition();
    // Alternative openings: the merge scene loaded beside the current one instead of the
    // template. Nothing starts them.
    void LoadSceneAsync1();
    void LoadSceneAsync2();

    // The live board of the last opening (none when closed) and whether a template is held.
    static engine::GameObject* FullObject();
    static bool HasFullObjectTemplate();
    // From OnStartOpen until OnExited.
    static bool IsShowing();

private:
    engine::Routine OpenRoutine();
    engine::Routine ExitRoutine(bool announce);
    engine::Routine SceneRoutine1();
    engine::Routine SceneRoutine2();
    void RaiseStartOpen();
};

}  // namespace MergeGame
