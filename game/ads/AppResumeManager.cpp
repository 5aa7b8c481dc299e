#include "game/ads/AppResumeManager.h"

#include "engine/core/PerEngine.h"

namespace {
struct Shared {
    std::function<void()> onTimeOut;
};
}  // namespace

std::function<void()>& AppResumeManager::OnTimeOut() {
    return engine::PerEngine<Shared>().onTimeOut;
}

void AppResumeManager::StartWaitForAutoResume() { instance(); }

void AppResumeManager::StopRoutine() { instance(); }
