#include "game/screens/home/IconBtnSpine.h"

#include "engine/fx/SkeletonAnimation.h"

void IconBtnSpine::PlayAction() {
    if (!spineAnim) return;
    auto& state = spineAnim->AnimationState();
    state.SetAnimation(0, actionAnimation, false);
    state.AddAnimation(0, idleAnimation, true, 0);
}

void IconBtnSpine::PauseAnim() {
    if (spineAnim) spineAnim->timeScale = 0;
}

void IconBtnSpine::ContinueAnim() {
    if (spineAnim) spineAnim->timeScale = 1;
}
