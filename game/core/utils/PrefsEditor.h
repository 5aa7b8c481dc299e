#pragma once
// A developer panel that shows and edits one settings-store entry. The game's copy removes its
// own object when it first runs, so a released game never shows it; the operations below are
// what its controls do where it stays. The three fields are the panel's text labels (the engine
// has no text-entry widget yet; code or a test fills them).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

enum class PrefsValueType { STRING = 0, INT = 1, FLOAT = 2 };

class PrefsEditor : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> inputCurrentValue;
    engine::Ref<engine::ui::Text> inputKey;
    engine::Ref<engine::ui::Text> inputValue;
    PrefsValueType currentValueType = PrefsValueType::STRING;
    engine::Ref<engine::ui::Slider> _slider;
    engine::Ref<engine::ui::Text> txtCurrentValueType;

    // Shows the stored value of the key; nothing changes when the key is absent.
    void UpdatePrefsValue();
    // Stores the entered value under the key (numbers only when they parse), then shows it.
    void OnEditValue();
    // Takes the type from the slider, shows its name, then the stored value.
    void UpdateValueType();

    // Removes the panel's object: the game ships without it.
    void Start() override;

    static std::string TypeName(PrefsValueType type);
};
