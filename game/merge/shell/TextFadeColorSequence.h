#pragma once
// A colour wave over a range of a text's characters: one character after the other goes from
// its own colour to the highlight colour and back to the base colour. A new run or a stop ends
// the previous run at once: its fades stop where they are and it starts no further ones; a stop
// also paints the whole range in the base colour. The range is clipped to the text. Main thread.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/resources/Image.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/merge/core/toolkit/Vector2Int.h"

namespace MergeGame {

class TextFadeColorSequence : public engine::Behaviour {
public:
    // Set up with the scene.
    bool _startOnEnable = true;
    engine::Ref<engine::ui::Text> _target;
    Vector2Int _indexRange{0, 0};  // first and last character index, inclusive
    engine::Color32 _fromColor{255, 255, 255, 255};
    engine::Color32 _toColor{255, 255, 0, 255};
    float _characterDuration = 0.2f;  // seconds of each half of one character's fade
    float _nextCharacterDelay = 0.05f;
    engine::Ease _firstHalfEase = engine::Ease::Linear;
    engine::Ease _secondHalfEase = engine::Ease::Linear;

    void StartFadeSequence();
    void StopFade();
    // The four vertex colours of the character's quad, pushed to the drawing at once. An index
    // outside the laid-out text colours nothing.
    void SetCharacterColor(int character, engine::Color32 color);

    void OnEnable() override;
    void OnDisable() override;

    // A tweened colour as 8-bit channels: clamped to [0, 1], times 255, halves to even.
    static engine::Color32 ToColor32(const engine::Color& color);

private:
    using Token = std::shared_ptr<bool>;  // true once cancelled

    engine::Routine Async_FadeSequence();
    engine::Routine Async_FadeSingleCharacter(int character, Token token);
    // Cancels the current run and kills its running fades, so none paints after this call.
    void Cancel();
    engine::TweenHandle Fade(int character, engine::Color32 to, float duration, engine::Ease ease);
    // The character's four vertex colours in its material's buffer; none outside the text.
    engine::Color32* Quad(int character);

    Token _fadeTokenSource;
    std::vector<engine::TweenHandle> _fades;
};

}  // namespace MergeGame
