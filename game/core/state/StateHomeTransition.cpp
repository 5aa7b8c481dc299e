#include "game/core/state/StateHomeTransition.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"

using engine::TweenClock;
using engine::Tweens;
using Anim = std::optional<engine::SkeletonData::Animation>;

void StateHomeTransition::Awake() {
    if (_canvas) _canvas->SetEnabled(false);
    instance = this;
}

void StateHomeTransition::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

const Anim& StateHomeTransition::Lookup(Anim& slot, const char* name) {
    if (!slot && transitionSkeleton && transitionSkeleton->skeletonData()) {
        if (const auto* found = transitionSkeleton->skeletonData()->FindAnimation(name))
            slot = *found;
        else
            engine::Log::Warning("StateHomeTransition - the cover has no animation \"", name, "\"");
    }
    return slot;
}

const Anim& StateHomeTransition::StartAnim() { return Lookup(startAnimation, "Start"); }
const Anim& StateHomeTransition::IdleAnim() { return Lookup(idleAnimation, "IDLE"); }
const Anim& StateHomeTransition::EndAnim() { return Lookup(endAnimation, "End"); }

void StateHomeTransition::PlayOnCover(const Anim& anim, bool loop, bool queue) {
    if (!transitionSkeleton || !anim) return;
    auto& state = transitionSkeleton->AnimationState();
    if (queue)
        state.AddAnimation(0, anim->name, loop, 0);
    else
        state.SetAnimation(0, anim->name, loop);
}

void StateHomeTransition::PlayShowAnimation(std::function<void()> completedAction) {
    if (_canvas) _canvas->SetEnabled(true);
    IsPlayingShowAnimation = true;
    engine::Log::Info("StateHomeTransition PlayShowAnimation");
    PlayOnCover(StartAnim(), false, false);
    PlayOnCover(IdleAnim(), true, true);
    Tweens::DelayedCall(this, FadeInDuration, [this, completedAction] {
        if (overlayImg) overlayImg->SetActive(true);
        if (completedAction) completedAction();
        // The screen is covered, so the pause of the clean-up is not seen.
        engine::Resources::UnloadUnusedAssets();
        Tweens::DelayedCall(this, WaittingDuration, [this] {
            PlayHideAnimation();
        }).Clock(TweenClock::Real);
    }).Clock(TweenClock::Real);
}

void StateHomeTransition::PlayHideAnimation() {
    if (overlayImg) overlayImg->SetActive(false);
    PlayOnCover(EndAnim(), false, false);
    engine::Log::Info("StateHomeTransition PlayHideAnimation");
    Tweens::DelayedCall(this, FadeOutDuration, [this] {
        IsPlayingShowAnimation = false;
        if (_canvas) _canvas->SetEnabled(false);
    }).Clock(TweenClock::Real);
}

void StateHomeTransition::SpawnTransitionTemplate(const engine::Prefab& skeletonGraphic) {
    engine::GameObject* copy = engine::GameObject::Instantiate(skeletonGraphic, &transform());
    auto* skeleton = copy ? copy->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton) {
        engine::Log::Error("StateHomeTransition - the themed cover has no skeletal animation");
        if (copy) engine::GameObject::Destroy(copy);
        return;
    }
    // A fresh start for the copy, whatever state the template left it in.
    skeleton->AnimationState().ClearTracks();
    transitionSkeleton = skeleton;
    startAnimation.reset();
    idleAnimation.reset();
    endAnimation.reset();
    StartAnim();
    IdleAnim();
    EndAnim();
    FadeOutDuration = kThemedFadeDuration;
    FadeInDuration = kThemedFadeDuration;
    WaittingDuration = kThemedWaitDuration;
}

StateHomeTransition* StateHomeTransition::Create(engine::Transform* parent, int sortingOrder) {
    auto* go = CreateOverlayCanvas("StateHomeTransition", parent, sortingOrder);
    auto* canvas = go->GetComponent<engine::ui::Canvas>();

    auto* cover = engine::GameObject::CreateUI("Cover", &go->transform());
    auto* skeleton = cover->AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    data->AddAnimation("Start", 0.5f);
    data->AddAnimation("IDLE", 1.0f);
    data->AddAnimation("End", 0.5f);
    skeleton->SetSkeletonData(data);

    auto* overlay = engine::GameObject::CreateUI("overlayImg", &go->transform());
    auto* ort = overlay->rectTransform();
    UiLayout::Stretch(*ort);
    auto* coverImage = overlay->AddComponent<engine::ui::Image>();
    coverImage->color = {0, 0, 0, 1};
    coverImage->flatColour = true;
    overlay->SetActive(false);

    // Awake ran inside AddComponent before the fields were set: apply its start state now.
    auto* transition = go->AddComponent<StateHomeTransition>();
    transition->_canvas = canvas;
    transition->overlayImg = overlay;
    transition->transitionSkeleton = skeleton;
    canvas->SetEnabled(false);
    return transition;
}
