#include "engine/ui/InputField.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

struct FocusedField {
    Ref<InputField> field;
};

Ref<InputField>& FocusedRef() { return PerEngine<FocusedField>().field; }

bool Within(const GameObject* hit, const GameObject& root) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

void InputField::RemapCopiedReferences(const CopyMap& copies) {
    Selectable::RemapCopiedReferences(copies);
    copies.Remap(textComponent);
    copies.Remap(placeholder);
}

InputField* InputField::Focused() { return FocusedRef().get(); }

bool InputField::isFocused() const { return FocusedRef().get() == this; }

void InputField::SetText(std::string_view value) {
    std::string clean = Limited(Utf8::Printable(value));
    if (clean == value_) {
        Show();
        return;
    }
    value_ = std::move(clean);
    Show();
    onValueChanged.Invoke(value_);
}

void InputField::ActivateInputField() {
    if (isFocused() || !isActiveAndEnabled() || !IsInteractable()) return;
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusedRef() = this;
    focusedAt_ = Time::unscaledTime();
    Input::SetTextInputActive(true);
    Show();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    FocusedRef() = nullptr;
    Input::SetTextInputActive(false);
    Show();
    onEndEdit.Invoke(value_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Start() {
    if (textComponent) textComponent->richText = false;
    Show();
}

void InputField::Update() {
    if (!isFocused()) return;
    // A press that does not land on the field ends the edit; the press that gave the field the
    // keyboard landed on it.
    if (Input::GetMouseButtonDown(0)) {
        const Graphic* hit =
            EventSystem::RaycastTopmost({Input::mousePosition().x, Input::mousePosition().y});
        if (!hit || !Within(&hit->gameObject(), gameObject())) {
            DeactivateInputField();
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && Utf8::PopBack(value_)) {
        focusedAt_ = Time::unscaledTime();
        onValueChanged.Invoke(value_);
    }
    if (!Input::inputString().empty()) {
        Type(Input::inputString());
        focusedAt_ = Time::unscaledTime();
    }
    Show();
}

void InputField::Type(std::string_view typed) {
    std::string next = value_;
    next += typed;
    next = Limited(next);
    if (next == value_) return;
    value_ = std::move(next);
    onValueChanged.Invoke(value_);
}

std::string InputField::Limited(std::string_view clean) const {
    if (characterLimit > 0)
        clean = Utf8::FirstCodePoints(clean, static_cast<size_t>(characterLimit));
    if (byteLimit > 0) clean = Utf8::FirstBytes(clean, byteLimit);
    return std::string(clean);
}

void InputField::Show() {
    const bool focused = isFocused();
    if (placeholder) placeholder->SetActive(value_.empty() && !focused);
    if (!textComponent) return;
    textComponent->richText = false;
    // The caret is on for the first half of every second since the last key.
    const double since = Time::unscaledTime() - focusedAt_;
    const bool caret = focused && static_cast<long long>(since * 2) % 2 == 0;
    std::string shown = caret ? value_ + kCaret : value_;
    if (textComponent->text != shown) textComponent->text = std::move(shown);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    if (isFocused()) {
        FocusedRef() = nullptr;
        Input::SetTextInputActive(false);
    }
}

}  // namespace engine::ui
