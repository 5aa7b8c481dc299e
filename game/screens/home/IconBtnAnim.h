#pragma once
// The idle animation of one home-screen button, built from tweens: the manager starts it every
// pass; an icon still playing is not restarted. The kinds below differ only in the sequence
// they build (poses are read when it is built).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
namespace ui {
class UiShine;
}
}  // namespace engine

class IconBtnAnim : public engine::Behaviour {
public:
    // The icon's delay within one pass of the manager (game time).
    float delayBeforeStart = 0;

    bool isAnim() const { return isAnim_; }
    void SetAnim(bool on) { isAnim_ = on; }

    void DoDynamicAnim();
    void DoRecursiveAnim();
    // Jumps to the end pose.
    void StopDynamicAnim();
    void StopAnimImdly();

protected:
    // A paused sequence; the base's is empty.
    virtual engine::TweenHandle CreateAnimationSequence();
    engine::RectTransform& Rect();

private:
    engine::TweenHandle currentSeq_;
    bool isAnim_ = false;
};

// Shines (when it has a shine), squashes, jumps 8 up and lands with a second squash (0.99 s).
class IconJumpingAnim : public IconBtnAnim {
public:
    engine::Vec3 strength{1.1f, 0.9f, 1};
    engine::Ref<engine::ui::UiShine> shinyLight;

protected:
    engine::TweenHandle CreateAnimationSequence() override;
};

// A punch of 10 degrees about the axis facing the player, 5 swings in 1 s.
class IconShakingAnim : public IconBtnAnim {
protected:
    engine::TweenHandle CreateAnimationSequence() override;
};

// Grows by a tenth, shrinks below its size, settles.
class IconZoomingAnim : public IconBtnAnim {
protected:
    engine::TweenHandle CreateAnimationSequence() override;
};

// The Play button pulses while its symbol tilts to either side, shining as it swings back
// (0.85 s).
class PlayBtnAnim : public IconBtnAnim {
public:
    engine::Ref<engine::RectTransform> playIcon;
    engine::Ref<engine::ui::UiShine> shinyLight;

protected:
    engine::TweenHandle CreateAnimationSequence() override;
};

// The tournament cup bobs between its two leaves, which tilt with it.
class StarTournamentBtnAnim : public IconBtnAnim {
protected:
    engine::TweenHandle CreateAnimationSequence() override;

private:
    engine::Ref<engine::RectTransform> cupRectTransform;
    engine::Ref<engine::RectTransform> leftLeafRect;
    engine::Ref<engine::RectTransform> rightLeafRect;
};

// The butterfly rises and flaps its wings twice.
class ButterflyChallengeBtnAnim : public IconBtnAnim {
protected:
    engine::TweenHandle CreateAnimationSequence() override;

private:
    engine::Ref<engine::RectTransform> iconRectTransform;
    engine::Ref<engine::RectTransform> leftWingRect;
    engine::Ref<engine::RectTransform> rightWingRect;
};
