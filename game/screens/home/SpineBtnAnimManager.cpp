#include "game/screens/home/SpineBtnAnimManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/screens/home/IconBtnSpine.h"

void SpineBtnAnimManager::Start() { StartRoutine(CollectLaterRoutine()); }

engine::Routine SpineBtnAnimManager::CollectLaterRoutine() {
    co_await engine::Wait::RealSeconds(3);
    for (const auto& button : gameEventBtnList) {
        if (!button) continue;
        if (IconBtnSpine* icon = button->GetComponentInChildren<IconBtnSpine>(true))
            iconBtnSpines.emplace_back(icon);
    }
}

void SpineBtnAnimManager::PlayAnim() {
    for (const auto& icon : iconBtnSpines)
        if (icon) icon->ContinueAnim();
    PlayAnimLoop();
}

void SpineBtnAnimManager::PlayAnimLoop() {
    if (_loopRoutine) return;
    _loopRoutine = StartRoutine(ActionLoopRoutine());
}

void SpineBtnAnimManager::StopAnim() {
    for (const auto& icon : iconBtnSpines)
        if (icon) icon->PauseAnim();
    if (_loopRoutine) StopRoutine(_loopRoutine);
    _loopRoutine = {};
}

engine::Routine SpineBtnAnimManager::ActionLoopRoutine() {
    co_await engine::Wait::Seconds(kLoopWait);
    for (;;) {
        engine::Log::Info("Spine manager: Call action loop");
        for (size_t i = 0; i < iconBtnSpines.size();) {
            co_await engine::Wait::Seconds(kBetweenIcons);
            if (i >= iconBtnSpines.size()) break;
            if (!iconBtnSpines[i]) {
                iconBtnSpines.erase(iconBtnSpines.begin() + static_cast<long>(i));
                continue;
            }
            iconBtnSpines[i]->PlayAction();
            ++i;
        }
        co_await engine::Wait::Seconds(kLoopWait);
    }
}
