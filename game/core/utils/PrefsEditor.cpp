#include "game/core/utils/PrefsEditor.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"

namespace {
std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text : std::string(); }
void Show(const engine::Ref<engine::ui::Text>& t, std::string text) {
    if (t) t->text = std::move(text);
}
}  // namespace

std::string PrefsEditor::TypeName(PrefsValueType type) {
    switch (type) {
        case PrefsValueType::STRING: return "STRING";
        case PrefsValueType::INT: return "INT";
        case PrefsValueType::FLOAT: return "FLOAT";
    }
    return std::to_string(static_cast<int>(type));
}

void PrefsEditor::Start() { engine::GameObject::Destroy(&gameObject()); }

void PrefsEditor::UpdateValueType() {
    if (_slider) currentValueType = static_cast<PrefsValueType>(static_cast<int>(_slider->value()));
    Show(txtCurrentValueType, TypeName(currentValueType));
    UpdatePrefsValue();
}

void PrefsEditor::UpdatePrefsValue() {
    const std::string key = TextOf(inputKey);
    if (!engine::PlayerPrefs::HasKey(key)) return;
    switch (currentValueType) {
        case PrefsValueType::STRING:
            Show(inputCurrentValue, engine::PlayerPrefs::GetString(key, ""));
            return;
        case PrefsValueType::INT: {
            constexpr int kNone = std::numeric_limits<int>::min();
            const int v = engine::PlayerPrefs::GetInt(key, kNone);
            Show(inputCurrentValue, v == kNone ? "NO DATA!!!" : engine::Text::ToString(v));
            return;
        }
        case PrefsValueType::FLOAT: {
            constexpr float kNone = std::numeric_limits<float>::lowest();
            const float v = engine::PlayerPrefs::GetFloat(key, kNone);
            Show(inputCurrentValue, v == kNone ? "NO DATA!!!" : engine::Text::ToString(v));
            return;
        }
    }
    Show(inputCurrentValue, "DATA NOT FOUND!!!");
}

void PrefsEditor::OnEditValue() {
    const std::string key = TextOf(inputKey);
    const std::string value = TextOf(inputValue);
    if (value.empty()) return;
    switch (currentValueType) {
        case PrefsValueType::STRING: engine::PlayerPrefs::SetString(key, value); break;
        case PrefsValueType::INT: {
            int v = 0;
            if (engine::Text::ParseInt(value, v)) engine::PlayerPrefs::SetInt(key, v);
            break;
        }
        case PrefsValueType::FLOAT: {
            float v = 0;
            if (engine::Text::ParseFloat(value, v)) engine::PlayerPrefs::SetFloat(key, v);
            break;
        }
        default: return;
    }
    UpdatePrefsValue();
}
