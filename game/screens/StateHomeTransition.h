#pragma once
// The full-screen animated cover that hides the change between the home screen and a level.
// A show covers the screen ("Start", then "IDLE" looping), runs the caller's action at the
// covered moment, stays covered for WaittingDuration and uncovers ("End"). All steps run on real
// time. One instance per scene, reached through `instance`.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Canvas;
}
}  // namespace engine

class StateHomeTransition : public engine::Behaviour {
public:
    static inline engine::Ref<StateHomeTransition> instance;

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::GameObject> overlayImg;
    float FadeInDuration = 0.5f;
    float WaittingDuration = 0.5f;
    float FadeOutDuration = 0.5f;
    engine::Ref<engine::SkeletonAnimation> transitionSkeleton;
    bool IsPlayingShowAnimation = false;

    void Awake() override;
    void OnDestroy() override;

    // One whole transition; completedAction (may be empty) runs at the covered moment.
    void PlayShowAnimation(std::function<void()> completedAction = {});
    void PlayHideAnimation();

    // The transition object "StateHomeTransition": its canvas, the overlay and the cover.
    static StateHomeTransition* Create(engine::Transform* parent = nullptr,
                                       int sortingOrder = 900);
};
