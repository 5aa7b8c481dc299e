#pragma once
// A choice among text options, for tools and debug panels. A click moves to the next option
// (after the last, back to the first): there is no open list. captionText shows the chosen
// option. The value is always an index of the options (0 when there are none); onValueChanged
// runs on every change of it except through SetValueWithoutNotify.
#include <string>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> captionText;
    UiEvent<int> onValueChanged;
    void RemapCopiedReferences(const CopyMap& copies) override;

    const std::vector<std::string>& options() const { return options_; }
    // Empties the options; the value becomes 0 (told when it was not).
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    int value() const { return value_; }
    // Clamped to the options.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // The chosen option's text; empty without options.
    std::string selectedText() const;

    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(int value, bool notify);
    void ShowCaption();
    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace engine::ui
