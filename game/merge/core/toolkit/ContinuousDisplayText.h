#pragma once
// A typewriter effect on a text label: reveals a text one character at a time at a fixed rate,
// shows it whole on request (a skip), fades it out, or fades out and then reveals a new text.
// Characters are hidden by drawing them with alpha 0 and revealed by giving their four
// vertices the colour the label had at start-up. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/resources/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace MergeGame {

class ContinuousDisplayText : public engine::Behaviour {
public:
    // Set up with the scene.
    engine::Ref<engine::ui::Text> _text;  // none: the label on the same object (at Awake)
    float _textFadeTime = 0.3f;           // seconds of a full fade-out
    float _showUnitPerSec = 10;           // characters revealed per second
    engine::ui::UiEvent<> onFinishShowText;

    // Puts the text into the label and nothing else.
    void SetText(const std::string& text);
    // Puts the text into the label, then reveals it from fully hidden.
    void ContinuousShowText(const std::string& text);
    void ContinuousShowText();
    // Shows the whole text now and raises the finish event; a running reveal stops at its next
    // step (and raises the event again).
    void ShowAllText();
    // Starts the fade-out and returns at once; a new fade-out abandons the running one.
    void HideAllText();
    // Fades out to the end, then reveals the new text; an abandoned fade reveals nothing.
    void HideAllTextThenShowNewText(const std::string& newText);

    engine::Color32 OriginColor() const { return _originColor; }
    float FadeColorSpeed() const { return _fadeColorSpeed; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // A copied text box types into its own label, not the original's.
    void RemapCopiedReferences(const engine::CopyMap& copies) override { copies.Remap(_text); }

private:
    engine::Routine PerInterval_ShowCharByChar();
    engine::Routine Perframe_HideAllText(uint64_t fade);
    engine::Routine Async_HideAllTextThenShowNewText(std::string newText, uint64_t fade);
    // The four vertex colours of character i take the start-up colour, when all four lie
    // inside its material's colour buffer.
    void ChangeCharacterColor(int i);

    engine::Color32 _originColor{};
    float _fadeColorSpeed = 0;  // alpha lost per second in a fade-out
    bool _forceShowAll = false;
    engine::RoutineHandle _hidingToken{};
    uint64_t _fadeStarted = 0;   // the number of the latest fade-out
    uint64_t _fadeFinished = 0;  // the number of the latest fade-out that reached alpha 0
};

}  // namespace MergeGame
