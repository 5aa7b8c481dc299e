#pragma once
// A "+amount" label that pops in and rises while it fades out: after the delay it fades in
// and grows from 0.2 to full size in 0.2 s, then rises 150 units over 1.5 s while fading out,
// and hides. With a pending midway change it first swells to 1.5 and switches to the new value
// at its peak. Runs on real time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
}
class FakeShadowText;

class TextFadeInThenFlyUp : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> text;

    void Start() override;

    // "+" and the value in its shortest form (50 shows as +50).
    void SetTextValue(float value);
    // The text as it stands.
    void SetTextValue(const std::string& value);
    // The next animation switches to "+" newValue at its peak.
    void SetSuddenChangeTextMidway(int newValue);
    void ResetPosition();
    void StartAnimation(float delayTime);

    std::string CurrentText() const;
    bool IsAnimating() const { return _sequence.IsActive(); }

private:
    // Start's look-ups, done at the first use when that comes before Start.
    void EnsureReady();
    void Write(const std::string& content);

    engine::Vec3 _orgPos{};
    engine::TweenHandle _sequence;
    int _newValue = 0;
    bool _changeMidway = false;
    engine::Ref<FakeShadowText> _fakeShadowText;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    bool _ready = false;
};
