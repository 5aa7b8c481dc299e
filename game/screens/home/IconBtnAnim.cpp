#include "game/screens/home/IconBtnAnim.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiShine.h"

using engine::Ease;
using engine::RectTransform;
using engine::Tweens;
using engine::Vec3;

namespace {

// One step of a bob: the body's y and both side parts' angles move together.
void Bob(engine::Sequence& seq, float at, float duration, Ease ease, RectTransform* body, float y,
         RectTransform* left, Vec3 leftAngles, RectTransform* right, Vec3 rightAngles) {
    if (body) seq.Insert(at, Tweens::AnchorY(*body, y, duration).Ease(ease));
    if (left) seq.Insert(at, Tweens::LocalRotateTo(*left, leftAngles, duration).Ease(ease));
    if (right) seq.Insert(at, Tweens::LocalRotateTo(*right, rightAngles, duration).Ease(ease));
}

// The shine plays once when the timeline passes `at` (also when the sequence is replayed).
void ShineAt(engine::Sequence& seq, float at, const engine::Ref<engine::ui::UiShine>& shine) {
    if (!shine) return;
    engine::Ref<engine::ui::UiShine> light = shine;
    seq.InsertCallback(at, [light] {
        if (light) light->Play();
    });
}

}  // namespace

RectTransform& IconBtnAnim::Rect() { return *gameObject().rectTransform(); }

void IconBtnAnim::DoDynamicAnim() {
    if (isAnim_) return;
    isAnim_ = true;
    DoRecursiveAnim();
}

void IconBtnAnim::DoRecursiveAnim() {
    if (!isAnim_) return;
    // A finished sequence is gone from the tween layer: it is built again, from the rest pose
    // it ended in, which replays it.
    if (currentSeq_.IsActive()) {
        currentSeq_.Restart();
        return;
    }
    currentSeq_ = CreateAnimationSequence();
    if (engine::Tween* seq = currentSeq_.Get()) {
        seq->OnComplete(engine::Bound(this, [this] { isAnim_ = false; }));
        seq->Play();
    }
}

void IconBtnAnim::StopDynamicAnim() {
    if (!isAnim_) return;
    isAnim_ = false;
    currentSeq_.Complete();
}

void IconBtnAnim::StopAnimImdly() {
    if (!isAnim_) return;
    isAnim_ = false;
    currentSeq_.Kill(true);
}

engine::TweenHandle IconBtnAnim::CreateAnimationSequence() { return Tweens::Sequence().Pause(); }

engine::TweenHandle IconJumpingAnim::CreateAnimationSequence() {
    RectTransform& rt = Rect();
    const Vec3 s0 = rt.localScale();
    const float y0 = rt.anchoredPosition.y;
    auto& seq = Tweens::Sequence();
    ShineAt(seq, 0, shinyLight);
    seq.Append(Tweens::ScaleTo(rt, strength, 0.15f).Ease(Ease::OutQuad));
    seq.AppendInterval(0.1f);
    seq.Append(Tweens::AnchorY(rt, y0 + 8, 0.25f).Ease(Ease::OutQuad));
    seq.Join(Tweens::ScaleTo(rt, s0, 0.2f));
    seq.Append(Tweens::AnchorY(rt, y0, 0.25f).Ease(Ease::InQuad));
    seq.Append(Tweens::ScaleTo(rt, strength, 0.12f).Ease(Ease::OutSine));
    seq.Append(Tweens::ScaleTo(rt, s0, 0.12f));
    return seq.Pause();
}

engine::TweenHandle IconShakingAnim::CreateAnimationSequence() {
    auto& seq = Tweens::Sequence();
    seq.Append(Tweens::PunchRotation(Rect(), {0, 0, 10}, 1.0f, 5));
    return seq.Pause();
}

engine::TweenHandle IconZoomingAnim::CreateAnimationSequence() {
    RectTransform& rt = Rect();
    const Vec3 s0 = rt.localScale();
    auto& seq = Tweens::Sequence();
    seq.Append(Tweens::ScaleTo(rt, s0 * 1.1f, 0.25f));
    seq.AppendInterval(0.2f);
    seq.Append(Tweens::ScaleTo(rt, s0 * 0.9f, 0.3f).Ease(Ease::OutSine));
    seq.Append(Tweens::ScaleTo(rt, s0, 0.2f));
    return seq.Pause();
}

engine::TweenHandle PlayBtnAnim::CreateAnimationSequence() {
    RectTransform& rt = Rect();
    auto& seq = Tweens::Sequence();
    seq.Append(Tweens::ScaleTo(rt, 1.1f, 0.25f));
    seq.Append(Tweens::ScaleTo(rt, 0.95f, 0.25f));
    seq.Append(Tweens::ScaleTo(rt, 1.0f, 0.25f));
    if (playIcon) {
        seq.Insert(0.1f, Tweens::RotateTo(*playIcon, {0, 0, 15}, 0.25f));
        seq.Insert(0.35f, Tweens::RotateTo(*playIcon, {0, 0, -15}, 0.25f));
        seq.Insert(0.6f, Tweens::RotateTo(*playIcon, {0, 0, 0}, 0.25f));
    }
    ShineAt(seq, 0.35f, shinyLight);
    return seq.Pause();
}

engine::TweenHandle StarTournamentBtnAnim::CreateAnimationSequence() {
    RectTransform* cup = cupRectTransform.get();
    const float y0 = cup ? cup->anchoredPosition.y : 0;
    RectTransform* l = leftLeafRect.get();
    RectTransform* r = rightLeafRect.get();
    auto& seq = Tweens::Sequence();
    Bob(seq, 0.0f, 0.3f, Ease::InSine, cup, y0 + 4, l, {0, 180, -6}, r, {0, 0, -6});
    Bob(seq, 0.3f, 0.5f, Ease::OutSine, cup, y0 - 4, l, {0, 180, 6}, r, {0, 0, 6});
    Bob(seq, 0.8f, 0.5f, Ease::InSine, cup, y0 + 4, l, {0, 180, -6}, r, {0, 0, -6});
    Bob(seq, 1.3f, 0.2f, Ease::OutSine, cup, y0, l, {0, 180, 0}, r, {0, 0, 0});
    return seq.Pause();
}

engine::TweenHandle ButterflyChallengeBtnAnim::CreateAnimationSequence() {
    RectTransform* body = iconRectTransform.get();
    const float y0 = body ? body->anchoredPosition.y : 0;
    RectTransform* l = leftWingRect.get();
    RectTransform* r = rightWingRect.get();
    auto& seq = Tweens::Sequence();
    Bob(seq, 0.0f, 0.3f, Ease::OutSine, body, y0 + 4, l, {0, 140, 0}, r, {0, 40, 0});
    Bob(seq, 0.3f, 0.3f, Ease::OutSine, body, y0, l, {0, 180, 0}, r, {0, 0, 0});
    Bob(seq, 0.6f, 0.3f, Ease::OutSine, body, y0 + 4, l, {0, 150, 0}, r, {0, 30, 0});
    Bob(seq, 0.9f, 0.3f, Ease::OutSine, body, y0, l, {0, 180, 0}, r, {0, 0, 0});
    return seq.Pause();
}
