#pragma once
// The tutorial's pointing hand: from the tutorial item to the tutorial basket in 1.5 s, fading
// out at the basket and back in at the item, one cycle every 2.5 s while the first step lasts.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class CanvasGroup;
}

namespace MiniGames::M02FS {

class HandTutorialController : public engine::Behaviour {
public:
    void SetParts(engine::GameObject* hand, engine::ui::CanvasGroup* handGroup) {
        _handTutor = hand;
        _handTutorCanvasGroup = handGroup;
    }

    // Transparent, with its start (the item) and target (the basket).
    void Init(engine::RectTransform* itemRect, engine::RectTransform* basketRect);
    void OnEnableHand();
    void OnDisableHand();

    bool IsMoving() const { return IsRoutineRunning(_moving); }
    engine::GameObject* Hand() const { return _handTutor.get(); }

private:
    engine::Routine StartMovingHand();
    void PlaceAtItem();
    void FadeTo(float alpha, float seconds);

    engine::Ref<engine::GameObject> _handTutor;
    engine::ui::CanvasGroup* _handTutorCanvasGroup = nullptr;
    engine::Ref<engine::RectTransform> _tutorialObjRect, _tutorialBasketRect;
    engine::RoutineHandle _moving;
};

}  // namespace MiniGames::M02FS
