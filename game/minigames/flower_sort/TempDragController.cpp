/*
 * Keeps one flower copy parked off the screen and moves it with the pointer while IsHoldingDrag is
 * set. InitTempObjToDrag dresses the copy but does not raise that flag. Update follows the pointer
 * until the left button is released, and ResetTempHolder then parks the copy again.
 */
#include "game/minigames/flower_sort/TempDragController.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace MiniGames::M02FS {

void TempDragController::Start() {
    _tempObjOriginPos = {-300, -300, 0};
    if (_parts.tempObjRect) _parts.tempObjRect->SetPosition(_tempObjOriginPos);
}

void TempDragController::Update() {
    if (!IsHoldingDrag) return;
    SetDraggedPosition();
    if (engine::Input::GetMouseButtonUp(0)) ResetTempHolder();
}

void TempDragController::InitTempObjToDrag(int flowerId,
                                           std::shared_ptr<const engine::SkeletonData> data,
                                           const std::string& skin) {
    CurrentHoldFlower = flowerId;
    if (engine::SkeletonAnimation* flower = _parts.flower) {
        flower->SetSkeletonData(std::move(data));
        flower->initialSkinName = skin;
        flower->Initialize();
        flower->AnimationState().SetAnimation(0, "IDLE", true);
    }
    if (_parts.flowerImage)
        _parts.flowerImage->sprite = {"FlowerSort/Flowers/Flower_" + std::to_string(flowerId), {}};
}

void TempDragController::SetDraggedPosition() {
    engine::RectTransform* canvas = _parts.mainCanvasRect;
    engine::RectTransform* copy = _parts.tempObjRect;
    // Without the canvas there is no space to convert the pointer's position into, so the copy
    // stays where it is.
    if (!canvas || !copy) return;
    const engine::Vec3 m = engine::Input::mousePosition();
    const engine::Vec2 local =
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, {m.x, m.y});
    // The copy hangs from the canvas's centre.
    copy->SetAnchoredPosition(local);
}

// CurrentHoldFlower and IsCorrectDrop keep their values here, so a basket whose drop is handled
// after the release can still read the held id.
void TempDragController::ResetTempHolder() {
    IsHoldingDrag = false;
    if (_parts.tempObjCanvasGroup) _parts.tempObjCanvasGroup->blocksRaycasts = true;
    if (_parts.tempObjRect) _parts.tempObjRect->SetPosition(_tempObjOriginPos);
}

}  // namespace MiniGames::M02FS
