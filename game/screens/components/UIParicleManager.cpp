/*
 * Ties the particle effect to the component's enabling and disabling and logs both; an unset
 * effect is skipped.
 */
#include "game/screens/components/UIParicleManager.h"

#include "engine/core/Log.h"

void UIParicleManager::OnEnable() {
    engine::Log::Info("UIParicleManager OnEnable");
    if (_particle) _particle->Play();
}

void UIParicleManager::OnDisable() {
    engine::Log::Info("UIParicleManager OnDisable");
    if (_particle) _particle->Stop();
}
