#pragma once
// A text label. `text` keeps exactly what was set, rich-text tags such as <color=#fff>..</color>
// and <b> included; StripTags gives what is seen, for measuring, and ColourRuns what is seen in
// stretches of one colour, for drawing. A <sprite name=X> tag draws the icon X of the label's
// sprite asset inline, at the line's height.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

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

// The icons a text can show inline, by the name its <sprite name=..> tags give.
struct SpriteAsset {
    std::map<std::string, Sprite, std::less<>> sprites;
    const Sprite* Find(std::string_view name) const;
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Its inline icons; none: the default asset's.
    std::shared_ptr<const SpriteAsset> spriteAsset;

    // What a text without its own sprite asset uses; none with each new engine.
    static void SetDefaultSpriteAsset(std::shared_ptr<const SpriteAsset> asset);
    static const std::shared_ptr<const SpriteAsset>& DefaultSpriteAsset();
    // Its own asset, else the default; null when neither is set.
    const SpriteAsset* usedSpriteAsset() const;

    // Removes <b>, <i>, <u>, <s>, <color=..>, <size=..>, <sprite ..> and their closing tags;
    // anything else between angle brackets is kept.
    static std::string StripTags(const std::string& s);
    // A stretch of what is seen in one colour: a <color=..> tag's when `coloured`, else the
    // label's own. An inline icon is a run of its own with no text.
    struct Run {
        std::string text;
        bool coloured = false;
        Color color;
        Sprite icon;
    };
    // What StripTags keeps, cut where the colour changes. A tag's colour is #RGB, #RGBA, #RRGGBB
    // or #RRGGBBAA; one that cannot be read keeps the colour around it. Tags nest; a closing tag
    // with none open is dropped. A sprite tag is an icon run when `icons` has its name, and is
    // dropped otherwise.
    static std::vector<Run> ColourRuns(const std::string& s, const SpriteAsset* icons = nullptr);
    // What is seen: tags stripped when richText is on; inline icons are not letters.
    std::string visibleText() const;
    // What is seen, by colour and icon: one uncoloured run when richText is off.
    std::vector<Run> visibleRuns() const;
    // Estimates without font metrics (half the font size per character, 1.2 per line; an icon
    // is a line high and as wide as its shape makes it, square when its size is not known), used
    // as the layout's preferred size.
    float preferredWidth() const;
    float preferredHeight() const;
    // An icon's width beside letters `height` high: square when its size is not known.
    static float IconWidth(const Sprite& icon, float height);
};

}  // namespace engine::ui
