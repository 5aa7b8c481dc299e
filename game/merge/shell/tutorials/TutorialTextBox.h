#pragma once
// A tutorial's text box: a background and a typewriter text that takes rich-text tags.
#include <string>

#include "engine/core/Component.h"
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

    void SetContent(const std::string& content);
    void SetBgVisible(bool visible);
    // Switches the box on and fires the appear callbacks.
    void Appear();
    void Disappear() { _onDisappeared.Invoke(); }

    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(_continuousDisplayText);
        copies.Remap(_background);
    }
};

}  // namespace MergeGame
