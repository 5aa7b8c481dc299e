#pragma once
// A button with the game's press feel built in: on press (while interactable) the tap sound
// "Button2", a light haptic, an optional colour tint of the button and its children, and a
// shrink to 0.92 of its rest size; release undoes the tint and the shrink. Sliding off a held
// button releases it, sliding back presses it again. Every release of a press that began on the
// button sends "press_button" with its buttonName, clicked or not, interactable or not.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class CustomBaseButton : public engine::ui::Button {
public:
    bool enableColorTint = false;
    bool enableSound = true;
    bool enableBounce = true;
    bool customScaleSize = false;
    float initScaleSize = 1.0f;
    bool vibrate = true;
    engine::Color hoverColor = engine::Color::White();
    engine::Color releaseColor = engine::Color::White();
    std::string buttonName;

    // Gathered at creation when the tint is enabled: the graphics of the button and its children
    // (inactive ones too), their colours then, and their pressed colours (rgb x 0.6).
    std::vector<engine::Ref<engine::ui::Graphic>> maskableGraphics;
    std::vector<engine::Color> maskableGraphicsOriginColor;
    std::vector<engine::Color> maskableGraphicsHoverColor;

    virtual void PointerUp();
    virtual void PointerDown();
    virtual void PointerEnter();
    virtual void PointerExit();
    // Runs at the end of creation.
    virtual void CustomAwake() {}

    void DoColorTint(bool animIn);
    void ScaleAnim(bool isScaleUp);
    void PlaySound();
    void Vibrate();
    void EventButtonLog();

    void Awake() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

protected:
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
};
