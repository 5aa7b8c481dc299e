/*
 * Turns one pointer drag into a hidden belt item and a shared copy held by TempDragController.
 * OnBeginDrag hides the item, fills the copy and marks the drag as live through _draggingIcon;
 * OnDrag keeps the hold flag up; OnEndDrag reads the drop's verdict from IsCorrectDrop and either
 * leaves the item hidden or restores it. The verdict must therefore be set before OnEndDrag runs,
 * which also clears it for the next drag.
 */
#include "game/minigames/flower_sort/DraggingHandler.h"

#include "engine/core/Find.h"
#include "engine/fx/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/AudioManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/HandTutorialController.h"
#include "game/minigames/flower_sort/NextItemSlot.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/TempDragController.h"

namespace MiniGames::M02FS {

const int DraggingHandler::WaterSplash = engine::Animator::StringToHash("waterSplash");

void DraggingHandler::Start() { _tempDragObj = TempDragController::I(); }

// An item enabled again after an accepted drop would otherwise stay invisible and deaf to the
// pointer, since OnEndDrag leaves it so.
void DraggingHandler::OnEnable() {
    if (_objCanvasGroup) {
        _objCanvasGroup->alpha = 1;
        _objCanvasGroup->blocksRaycasts = true;
    }
    if (_nextItemCanvasGroup) _nextItemCanvasGroup->blocksRaycasts = true;
}

void DraggingHandler::OnBeginDrag(engine::ui::PointerEventData&) {
    if (_waterSplashAnimator) _waterSplashAnimator->SetBool(WaterSplash, true);
    GameTutorialManager* tutorial = GameTutorialManager::I();
    HandTutorialController* hand = tutorial->HandTutorController();
    if (tutorial->IsDuringTutor() && hand) hand->OnDisableHand();
    if (!engine::FindObjectOfType<engine::ui::Canvas>()) return;
    // The first tutorial step pauses the game and yet asks for a drag, so a pause refuses the drag
    // only outside the tutorial. Returning here leaves _draggingIcon null, and OnDrag then does
    // nothing.
    if (PlayerDataManager::I()->IsPause() && !tutorial->IsDuringTutor()) return;
    if (!_tempDragObj) _tempDragObj = TempDragController::I();
    AudioManager* audio = AudioManager::I();
    audio->PlaySound(AudioClipSource::waterSplash);
    audio->PlaySound(AudioClipSource::flowerPick);
    DeactivateCurrentSlot();
    _draggingIcon = &_tempDragObj->gameObject();
    if (_newItemSlot) {
        engine::SkeletonAnimation* flower = _newItemSlot->GetParts().flower;
        _tempDragObj->InitTempObjToDrag(_newItemSlot->FlowerId(),
                                        flower ? flower->skeletonData() : nullptr,
                                        flower ? flower->initialSkinName : std::string());
    }
    // The pointer must reach the basket under the copy.
    if (engine::ui::CanvasGroup* copy = _tempDragObj->TempObjCanvasGroup())
        copy->blocksRaycasts = false;
    _tempDragObj->SetDraggedPosition();
}

void DraggingHandler::OnDrag(engine::ui::PointerEventData&) {
    if (_draggingIcon && _tempDragObj) _tempDragObj->IsHoldingDrag = true;
}

void DraggingHandler::OnEndDrag(engine::ui::PointerEventData&) {
    if (_waterSplashAnimator) _waterSplashAnimator->SetBool(WaterSplash, false);
    TempDragController* drag = _tempDragObj ? _tempDragObj : TempDragController::I();
    drag->ResetTempHolder();
    if (_nextItemCanvasGroup) _nextItemCanvasGroup->blocksRaycasts = false;
    // Raycasts were just switched off for the whole item; a refused drop switches them on again
    // here, an accepted one leaves them off. The flag has to be read before the next line clears
    // it, or an accepted item would stay hidden and a refused one could not be told from it.
    if (!drag->IsCorrectDrop) ResetObj();
    drag->IsCorrectDrop = false;
    drag->CurrentHoldFlower = -1;
    _draggingIcon = nullptr;
    GameTutorialManager* tutorial = GameTutorialManager::I();
    if (HandTutorialController* hand = tutorial->HandTutorController();
        hand && tutorial->TutorialStep() == 1)
        hand->OnEnableHand();
}

void DraggingHandler::DeactivateCurrentSlot() {
    if (_objCanvasGroup) {
        _objCanvasGroup->alpha = 0;
        _objCanvasGroup->blocksRaycasts = false;
    }
}

void DraggingHandler::ResetObj() {
    if (_objCanvasGroup) {
        _objCanvasGroup->alpha = 1;
        _objCanvasGroup->blocksRaycasts = true;
    }
    if (_nextItemCanvasGroup) _nextItemCanvasGroup->blocksRaycasts = true;
}

}  // namespace MiniGames::M02FS
