/*
 * Adds a press animation to the engine's button, played on a separate Panel transform that may be
 * left unset.
 */
#pragma once
// A button whose panel squeezes while pressed.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class ButtonBubble : public engine::ui::Button {
public:
    engine::Ref<engine::Transform> Panel;
    // Length of each tween, so a larger value is slower.
    float SpeedScale = 0.03f;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        engine::ui::Button::RemapCopiedReferences(copies);
        // Without this a copied button would squeeze the original's panel.
        copies.Remap(Panel);
    }
};
