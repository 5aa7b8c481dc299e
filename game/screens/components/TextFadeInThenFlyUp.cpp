/*
 * Plays an amount on a label as one tween sequence that Build-time choices fix in advance. Both
 * SetTextValue overloads and the midway switch end in Write, which prefers the FakeShadowText on
 * the label's object to its plain Text. SetSuddenChangeTextMidway only stores a value and a flag,
 * so it has to come before StartAnimation, which reads both while it builds the sequence. The
 * calls that write or move the label run EnsureReady first, so the resting position is taken
 * before an animation can shift it.
 */
#include "game/screens/components/TextFadeInThenFlyUp.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/screens/components/FakeShadowText.h"

using engine::Tweens;

void TextFadeInThenFlyUp::Start() { EnsureReady(); }

void TextFadeInThenFlyUp::EnsureReady() {
    // Without a text the flag stays off, so a label assigned later is still picked up by the next
    // call.
    if (_ready || !text) return;
    _ready = true;
    const engine::Vec2 p = text->anchoredPosition;
    _orgPos = {p.x, p.y, 0};
    _fakeShadowText = text->gameObject().GetComponent<FakeShadowText>();
    _canvasGroup = text->gameObject().GetComponent<engine::ui::CanvasGroup>();
}

void TextFadeInThenFlyUp::Write(const std::string& content) {
    EnsureReady();
    if (_fakeShadowText) {
        _fakeShadowText->SetText(content);
    } else if (text) {
        if (auto* label = text->gameObject().GetComponent<engine::ui::Text>())
            label->text = content;
    }
}

// Being const, this does not run EnsureReady: before the first use it reads the plain Text even if
// a FakeShadowText is there. With neither it gives an empty string.
std::string TextFadeInThenFlyUp::CurrentText() const {
    if (_fakeShadowText) return _fakeShadowText->GetText();
    if (text)
        if (auto* label = text->gameObject().GetComponent<engine::ui::Text>()) return label->text;
    return {};
}

void TextFadeInThenFlyUp::SetTextValue(float value) {
    Write(std::string("+").append(engine::Text::FormatInvariant(value)));
}

void TextFadeInThenFlyUp::SetTextValue(const std::string& value) { Write(value); }

void TextFadeInThenFlyUp::SetSuddenChangeTextMidway(int newValue) {
    _newValue = newValue;
    _changeMidway = true;
}

void TextFadeInThenFlyUp::ResetPosition() {
    EnsureReady();
    if (text) text->SetAnchoredPosition({_orgPos.x, _orgPos.y});
    _sequence.Kill();
}

void TextFadeInThenFlyUp::StartAnimation(float delayTime) {
    EnsureReady();
    if (!text) return;
    ResetPosition();
    engine::RectTransform* rt = text.get();
    engine::ui::CanvasGroup* group = _canvasGroup.get();
    if (group) group->alpha = 0;
    rt->SetLocalScale({0.2f, 0.2f, 0.2f});
    rt->gameObject().SetActive(true);

    // Without a CanvasGroup an empty call of the same length stands in for the fade, so the steps
    // after it keep their timing.
    auto fade = [group](float to, float d) -> engine::TweenHandle {
        if (!group) return Tweens::DelayedCall(d, [] {});
        return engine::ui::Fade(*group, to, d);
    };
    // Counted from the stored resting place, not the current one, so repeated plays do not climb:
    // a rest at y 40 rises to 190 each time.
    const float riseTo = _orgPos.y + 150;
    auto rise = [rt, riseTo](float d) -> engine::Tween& {
        return Tweens::To(
            rt, [rt] { return rt->anchoredPosition.y; },
            [rt](float y) {
                rt->SetAnchoredPosition({rt->anchoredPosition.x, y});
            },
            riseTo, d);
    };

    auto& seq = Tweens::Sequence();
    seq.AppendInterval(delayTime);
    seq.Append(fade(1, 0.2f)).Join(Tweens::ScaleTo(*rt, 1.0f, 0.2f));
    if (!_changeMidway) {
        seq.Append(rise(1.5f).Ease(engine::Ease::InQuad));
        if (group) {
            seq.Join(engine::ui::Fade(*group, 0.0f, 1.5f).Ease(engine::Ease::InQuad));
        }
    } else {
        // Copied, so a later SetSuddenChangeTextMidway cannot alter the run already built. This
        // branch adds 0.12 + 0.03 + 0.12 = 0.27 s before the rise.
        const int newValue = _newValue;
        seq.Append(Tweens::ScaleTo(*rt, 1.5f, 0.12f));
        seq.AppendCallback(engine::Bound(
            this, [this, newValue] { Write(std::string("+").append(std::to_string(newValue))); }));
        seq.AppendInterval(0.03f);
        seq.Append(Tweens::ScaleTo(*rt, 1.0f, 0.12f));
        seq.Append(rise(1.5f));
        if (group) seq.Join(fade(0, 1.5f));
    }
    // Clearing the flag here makes a midway change count for one finished run; the next one plays
    // plainly unless it is set again.
    seq.AppendCallback(engine::Bound(this, [this] {
        if (text) text->gameObject().SetActive(false);
        _changeMidway = false;
    }));
    seq.Clock(engine::TweenClock::Real);
    _sequence = seq;
}
