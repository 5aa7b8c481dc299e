#include "game/screens/level/StateVideoTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/runner/GameManager.h"

void StateVideoTutorial::OnEnter(bool isAnim) { GameState::OnEnter(isAnim); }

void StateVideoTutorial::OnExit(bool isAnim) { GameState::OnExit(isAnim); }

void StateVideoTutorial::OnCloseClicked() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

template <class Popup>
Popup* StateVideoTutorial::Build(const std::string& objectName, const std::string& picture,
                                 engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<Popup>(objectName, parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    UiLayout::Panel(panel, "Board", {0, 0}, {860, 1100}, "Sprites/UI/popup_back");
    popup->rawImage = UiLayout::Picture(panel, "Video", picture, {0, 60}, {600, 600});
    UiLayout::Button(panel, "ButtonClose", "OK", {0, -420}, {440, 140},
                     [popup] { popup->OnCloseClicked(); });
    return popup;
}

void StateTileVideoTutorial::OnEnter(bool isAnim) {
    StateVideoTutorial::OnEnter(isAnim);
    // Recorded now: a player who quits while the clip plays does not get it again.
    GameData::SetShowVideoTutorial(ShownName());
    AudioSystem::playEffect("Correct", 1);
    if (const std::string event = StartEvent(); !event.empty()) TrackingManager::TrackEvent(event);
}

void StateTileVideoTutorial::OnExit(bool isAnim) {
    StateVideoTutorial::OnExit(isAnim);
    engine::Tweens::DelayedCall(this, 0.5f, [] {
        if (GameManager* runner = GameManager::Existing()) {
            runner->Lessons().EndTutorialExtrabox();
            runner->OnResume();
        }
        ComboBar::ResumeCombo();
    });
}

StateDragTutorial* StateDragTutorial::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateDragTutorial>("DragTutorial", "Sprites/UI/hand", parent, sortingOrder);
}

StateHiddenObjectTutorial* StateHiddenObjectTutorial::Create(engine::Transform* parent,
                                                             int sortingOrder) {
    return Build<StateHiddenObjectTutorial>("HiddenObjectTutorial", "Sprites/UI/mystery_tile",
                                            parent, sortingOrder);
}

StateLinkedObjectTutorial* StateLinkedObjectTutorial::Create(engine::Transform* parent,
                                                             int sortingOrder) {
    return Build<StateLinkedObjectTutorial>("LinkedObjectTutorial", "Sprites/UI/pointer", parent,
                                            sortingOrder);
}
