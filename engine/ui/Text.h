#pragma once
// A text label. `text` keeps exactly what was set, rich-text tags such as <color=#fff>..</color>
// and <b> included; StripTags gives what is seen, for measuring.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    // Removes <b>, <i>, <u>, <s>, <color=..>, <size=..> and their closing tags; anything else
    // between angle brackets is kept.
    static std::string StripTags(const std::string& s);
    // What is seen: tags stripped when richText is on.
    std::string visibleText() const;
    // Estimates without font metrics (half the font size per character, 1.2 per line), used as
    // the layout's preferred size.
    float preferredWidth() const;
    float preferredHeight() const;
};

}  // namespace engine::ui
