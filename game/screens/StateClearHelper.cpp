#include "game/screens/StateClearHelper.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameStateTitleDetail.h"

void StateClearHelper::OnShow() {
    if (_titleDetail) {
        _titleDetail->gameObject().SetActive(true);
        _titleDetail->FadeInAnimation(0, true);
    }
    if (_mainPart) _mainPart->SetActive(true);
}

void StateClearHelper::OnHide() { engine::Log::Info("StateClearHelper - hide ", gameObject().name()); }

void StateClearHelper::SetInput(bool on) {
    if (_canvasGroup) _canvasGroup->blocksRaycasts = on;
}
