#include "game/screens/StateHomeTransition.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/fx/SkeletonData.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using engine::TweenClock;
using engine::Tweens;

void StateHomeTransition::Awake() {
    if (_canvas) _canvas->SetEnabled(false);
    instance = this;
}

void StateHomeTransition::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void StateHomeTransition::PlayShowAnimation(std::function<void()> completedAction) {
    if (_canvas) _canvas->SetEnabled(true);
    IsPlayingShowAnimation = true;
    engine::Log::Info("StateHomeTransition PlayShowAnimation");
    if (transitionSkeleton) {
        auto& state = transitionSkeleton->AnimationState();
        state.SetAnimation(0, "Start", false);
        state.AddAnimation(0, "IDLE", true, 0);
    }
    engine::Ref<StateHomeTransition> self(this);
    Tweens::DelayedCall(FadeInDuration, [self, completedAction] {
        if (!self) return;
        if (self->overlayImg) self->overlayImg->SetActive(true);
        if (completedAction) completedAction();
        // The screen is covered, so the pause of the clean-up is not seen.
        engine::Resources::UnloadUnusedAssets();
        Tweens::DelayedCall(self->WaittingDuration, [self] {
            if (self) self->PlayHideAnimation();
        }).Clock(TweenClock::Real);
    }).Clock(TweenClock::Real);
}

void StateHomeTransition::PlayHideAnimation() {
    if (overlayImg) overlayImg->SetActive(false);
    if (transitionSkeleton) transitionSkeleton->AnimationState().SetAnimation(0, "End", false);
    engine::Log::Info("StateHomeTransition PlayHideAnimation");
    engine::Ref<StateHomeTransition> self(this);
    Tweens::DelayedCall(FadeOutDuration, [self] {
        if (!self) return;
        self->IsPlayingShowAnimation = false;
        if (self->_canvas) self->_canvas->SetEnabled(false);
    }).Clock(TweenClock::Real);
}

StateHomeTransition* StateHomeTransition::Create(engine::Transform* parent, int sortingOrder) {
    auto* go = engine::GameObject::CreateUI("StateHomeTransition", parent);
    auto* rt = go->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetSizeDelta({0, 0});
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;

    auto* cover = engine::GameObject::CreateUI("Cover", &go->transform());
    auto* skeleton = cover->AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    data->AddAnimation("Start", 0.5f);
    data->AddAnimation("IDLE", 1.0f);
    data->AddAnimation("End", 0.5f);
    skeleton->SetSkeletonData(data);

    auto* overlay = engine::GameObject::CreateUI("overlayImg", &go->transform());
    auto* ort = overlay->rectTransform();
    ort->anchorMin = {0, 0};
    ort->anchorMax = {1, 1};
    ort->SetSizeDelta({0, 0});
    overlay->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 1};
    overlay->SetActive(false);

    // Awake ran inside AddComponent before the fields were set: apply its start state now.
    auto* transition = go->AddComponent<StateHomeTransition>();
    transition->_canvas = canvas;
    transition->overlayImg = overlay;
    transition->transitionSkeleton = skeleton;
    canvas->SetEnabled(false);
    return transition;
}
