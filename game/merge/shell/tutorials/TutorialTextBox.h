#pragma once
// A tutorial's text box: a background and a typewriter text that takes rich-text tags. The text
// is set at the largest font size (up to its template's) whose wrapped lines fit the box.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/merge/core/toolkit/ContinuousDisplayText.h"

namespace MergeGame {

class TutorialTextBox : public engine::Behaviour {
public:
    // Set up with the template.
    engine::Ref<ContinuousDisplayText> _continuousDisplayText;
    engine::Ref<engine::ui::Image> _background;
    engine::ui::UiEvent<> _onAppeared;
    engine::ui::UiEvent<> _onDisappeared;
    int _largestFontSize = 0;  // 0: the text's size when first fitted

    void SetContent(const std::string& content);
    // Sets the font size for the text's room; called again when the box is resized.
    void FitContent();
    void SetBgVisible(bool visible);
    // Switches the box on and fires the appear callbacks.
    void Appear();
    void Disappear() { _onDisappeared.Invoke(); }

    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(_continuousDisplayText);
        copies.Remap(_background);
    }
};

// The largest font size up to `largest` (and at least `smallest`) at which `text` (as seen, its
// own line breaks kept) wraps into `room`: a character taken at half the size, with a tenth to
// spare for word breaks, and lines 1.2 sizes apart.
int FittingFontSize(const std::string& text, int largest, engine::Vec2 room, int smallest = 20);

}  // namespace MergeGame
