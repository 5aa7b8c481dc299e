#pragma once
// A text field the player types into. A click on it gives it the keyboard (one field at a time);
// typed text is added at the end (no selection, no caret moves), Backspace takes off the last
// letter, Return or a press anywhere else ends the edit. Only valid UTF-8 without control
// characters is taken (the input layer drops the rest); characterLimit counts letters (code
// points) and byteLimit its bytes of UTF-8 (for a server that caps a text in bytes), each 0 for
// none. The label shows the value as typed (never read as rich-text tags) with a
// caret that blinks twice a second while the field has the keyboard; the placeholder shows while
// the value is empty and the field does not have the keyboard.
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    int characterLimit = 0;
    size_t byteLimit = 0;
    // After each change of the value, by typing or by SetText.
    UiEvent<const std::string&> onValueChanged;
    // When the field loses the keyboard.
    UiEvent<const std::string&> onEndEdit;
    void RemapCopiedReferences(const CopyMap& copies) override;

    const std::string& text() const { return value_; }
    // Invalid bytes and control characters dropped, cut to the limit.
    void SetText(std::string_view value);
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // The field that has the keyboard; none when no field has it.
    static InputField* Focused();

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static constexpr const char* kCaret = "|";

private:
    // A clean value cut to both limits.
    std::string Limited(std::string_view clean) const;
    void Type(std::string_view typed);
    void Show();
    std::string value_;
    double focusedAt_ = 0;
};

}  // namespace engine::ui
