#include "game/screens/home/IconBtnAnimManager.h"

#include "engine/core/GameObject.h"
#include "game/screens/home/IconBtnAnim.h"

void IconBtnAnimManager::Start() {
    StartRoutine(CollectLaterRoutine());
    StartRoutine(LoopRoutine(kFirstWait));
}

engine::Routine IconBtnAnimManager::CollectLaterRoutine() {
    co_await engine::Wait::RealSeconds(kCollectDelay);
    CollectGameEventIcons();
}

void IconBtnAnimManager::CollectGameEventIcons() {
    for (const auto& button : gameEventBtnList) {
        if (!button) continue;
        if (IconBtnAnim* icon = button->GetComponentInChildren<IconBtnAnim>(true))
            iconBtnAnimList.emplace_back(icon);
    }
}

void IconBtnAnimManager::DoAnim(bool forceRefresh) {
    if (isDoingAnim_) return;
    isDoingAnim_ = true;
    if (forceRefresh) CollectGameEventIcons();
    for (size_t i = 0; i < iconBtnAnimList.size();) {
        const engine::Ref<IconBtnAnim> icon = iconBtnAnimList[i];
        if (!icon) {
            iconBtnAnimList.erase(iconBtnAnimList.begin() + static_cast<long>(i));
            continue;
        }
        StartRoutine(StartIconRoutine(icon, icon->delayBeforeStart));
        ++i;
    }
    StartRoutine(LoopRoutine(kLoopWait));
}

engine::Routine IconBtnAnimManager::StartIconRoutine(engine::Ref<IconBtnAnim> icon, float delay) {
    co_await engine::Wait::Seconds(delay);
    if (!icon || icon->isAnim()) co_return;
    icon->SetAnim(true);
    icon->DoRecursiveAnim();
}

engine::Routine IconBtnAnimManager::LoopRoutine(float wait) {
    co_await engine::Wait::Seconds(wait);
    isDoingAnim_ = false;
    DoAnim(false);
}

void IconBtnAnimManager::StopAnim() {
    isDoingAnim_ = false;
    StopAllRoutines();
}
