#include "game/minigames/host/MiniGameVibrateManager.h"

#include "engine/core/PerEngine.h"

namespace MiniGames {

namespace {
struct VibrateDelegate {
    IMiniGameVibrateManager* delegate = nullptr;
};
}  // namespace

IMiniGameVibrateManager* MiniGameVibrateManager::Delegate() {
    return engine::PerEngine<VibrateDelegate>().delegate;
}

void MiniGameVibrateManager::SetDelegate(IMiniGameVibrateManager* delegate) {
    engine::PerEngine<VibrateDelegate>().delegate = delegate;
}

void MiniGameVibrateManager::TriggerLightImpact() {
    if (auto* d = Delegate()) d->TriggerLightImpact();
}

void MiniGameVibrateManager::TriggerMediumImpact() {
    if (auto* d = Delegate()) d->TriggerMediumImpact();
}

void MiniGameVibrateManager::TriggerHeavyImpact() {
    if (auto* d = Delegate()) d->TriggerHeavyImpact();
}

}  // namespace MiniGames
