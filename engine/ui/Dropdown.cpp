#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::RemapCopiedReferences(const CopyMap& copies) {
    Selectable::RemapCopiedReferences(copies);
    copies.Remap(captionText);
}

void Dropdown::ClearOptions() {
    options_.clear();
    Set(0, true);
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    ShowCaption();
}

std::string Dropdown::selectedText() const {
    return value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)]
                                                      : std::string();
}

void Dropdown::Set(int value, bool notify) {
    const int top = std::max(0, static_cast<int>(options_.size()) - 1);
    value = std::clamp(value, 0, top);
    if (value == value_) return;
    value_ = value;
    ShowCaption();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::ShowCaption() {
    if (captionText) captionText->text = selectedText();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
    SetValue(value_ + 1 < static_cast<int>(options_.size()) ? value_ + 1 : 0);
}

}  // namespace engine::ui
