#include "game/screens/home/MovingBaseAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/data/GameData.h"

using engine::Ease;
using engine::RectTransform;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {

engine::Tween& Anchor(RectTransform& rt, Vec3 to, float duration) {
    return Tweens::AnchorTo(rt, {to.x, to.y}, duration);
}

RectTransform* Rect(const engine::ui::Graphic* g) {
    return g ? g->gameObject().rectTransform() : nullptr;
}

}  // namespace

void MovingBaseAnim::SetAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void MovingBaseAnim::Awake() {
    if (basePart) _basePartAlpha = basePart->color.a;
    if (topPart) _topPartAlpha = topPart->color.a;
    if (text) _textColor = text->color;
    if (isDisplay) {
        if (iconMask) iconMask->SetAnchoredPosition({0, 0});
        if (colorIcon) colorIcon->SetAnchoredPosition({0, 0});
        if (text) text->color = _textColor;
        DisableNotificationDot();
    } else {
        PutIconHidden();
        if (text) text->color.a = 0;
        UpdateNotificationDot();
    }
}

void MovingBaseAnim::PutIconHidden() {
    if (iconMask) iconMask->SetAnchoredPosition({iconMaskStartOffset.x, iconMaskStartOffset.y});
    if (colorIcon) colorIcon->SetAnchoredPosition({-iconMaskStartOffset.x, -iconMaskStartOffset.y});
}

void MovingBaseAnim::Appear() {
    BoredAppear();
    DisableNotificationDot();
}

engine::Sequence& MovingBaseAnim::BeginAppear(float rise) {
    _currentSequence.Kill();
    if (baseObject) baseObject->SetActive(true);
    SetAlpha(ribbon.get(), 0);
    PutIconHidden();
    const float d = _colorIconFadeDuration;
    const float a = 2 * d / 5, b = 1.5f * d / 5;
    auto& seq = Tweens::Sequence();
    if (icon) {
        seq.Insert(0, Tweens::ScaleTo(*icon, Vec3{1.1f, 1.1f, 1}, 0.1f));
        seq.Insert(0, Tweens::AnchorY(*icon, iconTargetYPos + rise, a).Ease(Ease::OutQuart));
        seq.Insert(a, Tweens::AnchorY(*icon, iconTargetYPos - 7, b).Ease(Ease::InOutQuart));
        seq.Insert(a + b, Tweens::AnchorY(*icon, iconTargetYPos, b).Ease(Ease::InOutQuart));
    }
    if (iconMask) seq.Insert(0, Anchor(*iconMask, {}, d));
    if (colorIcon) seq.Insert(0, Anchor(*colorIcon, {}, d));
    if (ribbon) seq.Insert(0, engine::ui::Fade(*ribbon, 1, 0.3f));
    return seq;
}

void MovingBaseAnim::EndAppear(engine::Sequence& seq) {
    seq.Clock(engine::TweenClock::Real);
    _currentSequence = seq;
    isDisplay = true;
}

// The top part's rise to its place: over it, dips 7 below, settles.
void MovingBaseAnim::RiseTopPart(engine::Sequence& seq, float rise) {
    RectTransform* top = Rect(topPart.get());
    const float d = _colorIconFadeDuration;
    const float a = 2 * d / 5, b = 1.5f * d / 5;
    top->SetAnchoredPosition({0, -30});
    seq.Insert(0, Tweens::AnchorY(*top, topPartTargetYPos + rise, a).Ease(Ease::OutQuart));
    seq.Insert(a, Tweens::AnchorY(*top, topPartTargetYPos - 7, b).Ease(Ease::InOutQuart));
    seq.Insert(a + b, Tweens::AnchorY(*top, topPartTargetYPos, b).Ease(Ease::InOutQuart));
}

void MovingBaseAnim::BoredAppear() {
    engine::Sequence& seq = BeginAppear(15);
    const float d = _colorIconFadeDuration;
    const float a = 2 * d / 5, b = 1.5f * d / 5;
    if (RectTransform* label = Rect(text.get())) {
        label->SetLocalScale({0, 0, 0});
        text->color = _textColor;
        seq.Insert(0, Tweens::ScaleTo(*label, 1.0f, d).Ease(Ease::OutBack));
    }
    if (RectTransform* top = Rect(topPart.get())) {
        top->SetLocalScale({0.2f, 0.2f, 1});
        SetAlpha(topPart.get(), _topPartAlpha);
        RiseTopPart(seq, 10);
        seq.Insert(0, Tweens::ScaleTo(*top, Vec3{1, 1.1f, 1}, a).Ease(Ease::OutQuart));
        seq.Insert(a, Tweens::ScaleTo(*top, Vec3{1.1f, 0.8f, 1}, b).Ease(Ease::InOutQuart));
        seq.Insert(a + b, Tweens::ScaleTo(*top, Vec3{1, 1, 1}, b).Ease(Ease::InOutQuart));
    }
    if (RectTransform* base = Rect(basePart.get())) {
        base->SetLocalScale({0.8f, 0, 1});
        SetAlpha(basePart.get(), _basePartAlpha);
        seq.Insert(0, Tweens::ScaleTo(*base, Vec3{0.9f, 1.2f, 1}, a).Ease(Ease::OutQuart));
        seq.Insert(a, Tweens::ScaleTo(*base, Vec3{1.05f, 0.9f, 1}, b).Ease(Ease::InOutQuart));
        seq.Insert(a + b, Tweens::ScaleTo(*base, Vec3{1, 1, 1}, b).Ease(Ease::InOutQuart));
    }
    EndAppear(seq);
}

void MovingBaseAnim::AppearWaveStyle() {
    engine::Sequence& seq = BeginAppear(30);
    const float d = _colorIconFadeDuration;
    const float a = 2 * d / 5, b = 1.5f * d / 5;
    if (RectTransform* label = Rect(text.get())) {
        text->color = _textColor;
        seq.Insert(0, Tweens::ScaleTo(*label, Vec3{0.3f, 2, 1}, a));
        seq.Insert(a, Tweens::ScaleTo(*label, Vec3{1.3f, 0.5f, 1}, a));
        seq.Insert(2 * a, Tweens::ScaleTo(*label, 1.0f, d / 5));
    }
    if (RectTransform* top = Rect(topPart.get())) {
        top->SetLocalScale({0.8f, 0.4f, 1});
        SetAlpha(topPart.get(), 0);
        seq.Insert(0, engine::ui::Fade(*topPart, _topPartAlpha, 0.1f));
        RiseTopPart(seq, 30);
        seq.Insert(0, Tweens::ScaleTo(*top, Vec3{0.7f, 1.2f, 1}, a).Ease(Ease::OutQuart));
        seq.Insert(a, Tweens::ScaleTo(*top, Vec3{1.1f, 0.8f, 1}, b).Ease(Ease::InOutQuart));
        seq.Insert(a + b, Tweens::ScaleTo(*top, Vec3{1, 1, 1}, b).Ease(Ease::OutBack));
    }
    if (RectTransform* base = Rect(basePart.get())) {
        base->SetLocalScale({1, 0, 1});
        SetAlpha(basePart.get(), _basePartAlpha);
        seq.Insert(0, Tweens::ScaleTo(*base, Vec3{1, 1.4f, 1}, a).Ease(Ease::OutQuart));
        seq.Insert(a, Tweens::ScaleTo(*base, Vec3{1.4f, 0.5f, 1}, a).Ease(Ease::InOutQuart));
        seq.Insert(2 * a, Tweens::ScaleTo(*base, Vec3{1, 1, 1}, a).Ease(Ease::InOutQuart));
    }
    EndAppear(seq);
}

void MovingBaseAnim::Disappear() {
    if (!isDisplay) return;
    _currentSequence.Kill();
    const float d = _colorIconFadeDuration;
    auto& seq = Tweens::Sequence();
    if (icon) {
        seq.Insert(0, Tweens::AnchorY(*icon, kRestingIconYPos, 0.25f));
        seq.Insert(0, Tweens::ScaleTo(*icon, Vec3{0.9f, 0.9f, 1}, 0.25f).Ease(Ease::InCubic));
    }
    if (RectTransform* top = Rect(topPart.get())) {
        seq.Insert(0, Tweens::AnchorY(*top, -30, 0.25f));
        seq.Insert(0, Tweens::ScaleTo(*top, 0.0f, 0.25f));
        seq.Insert(0.15f, engine::ui::Fade(*topPart, 0, 0.1f));
    }
    if (basePart) {
        seq.Insert(0, engine::ui::Fade(*basePart, 0.3f, 0.15f));
        seq.Insert(0.15f, engine::ui::Fade(*basePart, 0, 0.1f));
    }
    if (iconMask) seq.Insert(0, Anchor(*iconMask, iconMaskStartOffset, d));
    if (colorIcon) seq.Insert(0, Anchor(*colorIcon, Vec3{} - iconMaskStartOffset, d));
    if (ribbon) seq.Insert(0, engine::ui::Fade(*ribbon, 0, 0.1f));
    if (RectTransform* label = Rect(text.get())) seq.Insert(0, Tweens::ScaleTo(*label, 0.0f, 0.1f));
    engine::Ref<engine::GameObject> base = baseObject;
    seq.OnComplete([base] {
        if (base) base->SetActive(false);
    });
    seq.Clock(engine::TweenClock::Real);
    _currentSequence = seq;
    isDisplay = false;
}

bool MovingBaseAnim::LevelAllowsDot() const {
    return GameData::GetCurrentLevel() + 1 >= NotificationRequiredLevel;
}

void MovingBaseAnim::UpdateNotificationDot() {
    if (!NotificationDot) return;
    bool show = false;
    if (!NoNeedToCheckNotificationDot && LevelAllowsDot() && NotificationBinaryIndex > 0) {
        const int v = engine::PlayerPrefs::GetInt(kNotificationKey, 0);
        if ((v / NotificationBinaryIndex) % 2 == 1)
            NoNeedToCheckNotificationDot = true;
        else
            show = true;
    }
    NotificationDot->SetActive(show);
}

void MovingBaseAnim::DisableNotificationDot() {
    if (!NotificationDot) return;
    if (NoNeedToCheckNotificationDot || !LevelAllowsDot() || NotificationBinaryIndex <= 0) {
        UpdateNotificationDot();
        return;
    }
    NoNeedToCheckNotificationDot = true;
    UpdateNotificationDot();
    const int v = engine::PlayerPrefs::GetInt(kNotificationKey, 0);
    if ((v / NotificationBinaryIndex) % 2 == 0)
        engine::PlayerPrefs::SetInt(kNotificationKey, v + NotificationBinaryIndex);
}
