#include "game/minigames/linking/IncreasingTextAnim.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

void IncreasingTextAnim::SetTextAmount(float total) {
    if (auto* t = m_AnimText.get()) t->text = engine::Text::FormatInvariant(total);
}

void IncreasingTextAnim::Play(float from, float to, float seconds) {
    StopRoutine(counting_);
    counting_ = StartRoutine(Count(from, to, seconds));
}

engine::Routine IncreasingTextAnim::Count(float from, float to, float seconds) {
    engine::ui::Text* label = m_AnimText.get();
    if (!label) co_return;
    engine::Tweens::ScaleTo(label->transform(), 1.4f, 0.15f).Ease(engine::Ease::InQuad);
    co_await engine::Wait::Seconds(0.15f);
    const float frameTime = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 0.0167f;
    // Halves go to the even count.
    const int frames = static_cast<int>(std::nearbyint(seconds / frameTime));
    const float step = frames > 0 ? (to - from) / static_cast<float>(frames) : 0;
    float total = from;
    for (int i = 0; i < frames; ++i) {
        total += step;
        SetTextAmount(std::floor(total));
        co_await engine::Wait::NextFrame();
    }
    SetTextAmount(to);
    co_await engine::Wait::Seconds(0.1f);
    if (auto* t = m_AnimText.get())
        engine::Tweens::ScaleTo(t->transform(), 1.0f, 0.15f).Ease(engine::Ease::InQuad);
}
