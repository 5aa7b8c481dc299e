#pragma once
// The full-screen animated cover that hides the change between the home screen and a level (and
// the other whole-scene changes: the campaign mini-game, the merge mode). A show covers the
// screen ("Start", then "IDLE" looping), runs the caller's action at the covered moment, stays
// covered for WaittingDuration and uncovers ("End"). All steps run on real time and depend only
// on the three durations, which are read as each step is scheduled. A second show while one
// plays is not refused: both chains run. One instance per scene, reached through `instance`.
//
//   t = 0                        canvas on, IsPlayingShowAnimation, "Start"
//   t = FadeIn                   overlay on, the caller's action, unused assets released
//   t = FadeIn + Waitting        overlay off, "End"
//   t = FadeIn + Waitting + Out  IsPlayingShowAnimation false, canvas off
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/fx/SkeletonData.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Canvas;
}
}  // namespace engine
class StateHomeTransitionNode;

class StateHomeTransition : public engine::Behaviour {
public:
    static inline engine::Ref<StateHomeTransition> instance;

    // The constructor's durations, and those of a themed cover.
    static constexpr float kDefaultDuration = 0.5f;
    static constexpr float kThemedFadeDuration = 0.667f;
    static constexpr float kThemedWaitDuration = 1.1f;

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::GameObject> overlayImg;
    // Placed in the layout for the layout's own use; the transition does not drive them.
    std::vector<engine::Ref<StateHomeTransitionNode>> _nodes;
    float FadeInDuration = kDefaultDuration;
    float WaittingDuration = kDefaultDuration;
    float FadeOutDuration = kDefaultDuration;
    engine::Ref<engine::SkeletonAnimation> transitionSkeleton;
    std::optional<engine::SkeletonData::Animation> startAnimation, idleAnimation, endAnimation;
    bool IsPlayingShowAnimation = false;

    void Awake() override;
    void OnDestroy() override;

    // One whole transition; completedAction (may be empty) runs at the covered moment.
    void PlayShowAnimation(std::function<void()> completedAction = {});
    void PlayHideAnimation();
    // Replaces the cover by a copy of the template (its root carries a SkeletonAnimation with
    // "Start", "IDLE" and "End") and switches to the themed durations. The earlier cover stays
    // where it is and is no longer driven.
    void SpawnTransitionTemplate(const engine::Prefab& skeletonGraphic);

    // The cover's animations, looked up by name in its skeleton data once; none when missing.
    const std::optional<engine::SkeletonData::Animation>& StartAnim();
    const std::optional<engine::SkeletonData::Animation>& IdleAnim();
    const std::optional<engine::SkeletonData::Animation>& EndAnim();

    // The transition object "StateHomeTransition": its canvas, the overlay and the cover.
    static StateHomeTransition* Create(engine::Transform* parent = nullptr, int sortingOrder = 900);

private:
    const std::optional<engine::SkeletonData::Animation>& Lookup(
        std::optional<engine::SkeletonData::Animation>& slot, const char* name);
    // Sets (or, with queue, adds after the current one) an animation on track 0.
    void PlayOnCover(const std::optional<engine::SkeletonData::Animation>& anim, bool loop,
                     bool queue);
};
