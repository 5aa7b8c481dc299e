#include "game/core/state/GameStateBackgroundDetailPreload.h"

#include "game/core/state/GameStateBackgroundDetail.h"

void GameStateBackgroundDetailPreload::Start() {
    instance = this;
    if (backgroundDetail) backgroundDetail->FadeInAnimation(0, true);
}

void GameStateBackgroundDetailPreload::HideInstance() {
    if (instance && instance->backgroundDetail) instance->backgroundDetail->ForceDestroy();
}
