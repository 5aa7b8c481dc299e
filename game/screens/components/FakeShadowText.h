#pragma once
// A label with a drop shadow drawn as a second text under the main one; both always show the
// same content.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

class FakeShadowText : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> shadowText2;
    engine::Ref<engine::ui::Text> mainText;

    // The shadow first, then the main text.
    void SetText(const std::string& content);
    // What the main text shows (empty without one).
    std::string GetText() const;
};
