#pragma once
// A text label. `text` keeps exactly what was set, rich-text tags such as <color=#fff>..</color>
// and <b> included; StripTags gives what is seen, for measuring, and ColourRuns what is seen in
// stretches of one colour, for drawing.
#include <string>
#include <vector>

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
    // A stretch of what is seen in one colour: a <color=..> tag's when `coloured`, else the
    // label's own.
    struct Run {
        std::string text;
        bool coloured = false;
        Color color;
    };
    // What StripTags keeps, cut where the colour changes. A tag's colour is #RGB, #RGBA, #RRGGBB
    // or #RRGGBBAA; one that cannot be read keeps the colour around it. Tags nest; a closing tag
    // with none open is dropped.
    static std::vector<Run> ColourRuns(const std::string& s);
    // What is seen: tags stripped when richText is on.
    std::string visibleText() const;
    // What is seen, by colour: one uncoloured run when richText is off.
    std::vector<Run> visibleRuns() const;
    // Estimates without font metrics (half the font size per character, 1.2 per line), used as
    // the layout's preferred size.
    float preferredWidth() const;
    float preferredHeight() const;
};

}  // namespace engine::ui
