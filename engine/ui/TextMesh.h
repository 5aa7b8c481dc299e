#pragma once
// The laid-out characters of a text label and their vertex colours, for effects that colour
// letters one by one (a typewriter). One per label, on the label's object (Of makes it).
//
// One character for each code point of what the label shows (blanks and line breaks included;
// they are not visible) and one for each inline icon, in order. Letters draw from material 0,
// icons from material 1; each character owns four vertices from vertexIndex in its material's
// colour buffer, which holds its colour as laid out: its run's colour when coloured, else the
// label's, the alpha never above the label's. The layout is made again whenever the label's
// text, rich-text switch or colour changed since the last one, which drops every edit. Edits to
// the buffers are drawn once pushed (UpdateVertexColors).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/resources/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class TextMesh : public Behaviour {
public:
    struct CharacterInfo {
        std::string character;  // the code point's UTF-8 bytes; empty for an icon
        int materialIndex = 0;
        int vertexIndex = 0;
        bool isVisible = false;
    };
    struct TextInfo {
        std::vector<CharacterInfo> characters;
        std::vector<std::vector<Color32>> colors;  // per material, four entries a character
        int characterCount() const { return static_cast<int>(characters.size()); }
    };
    struct DrawnCharacter {
        std::string character;
        float alpha = 0;  // of its first vertex, 0 to 1
        Color32 color;    // its first vertex's colour; the label's colour is already in it
        bool isVisible = false;
    };

    // The mesh of the label on that object, made on first use.
    static TextMesh& Of(Text& label);

    TextInfo& textInfo();
    // The colour buffers as they stand become what is drawn.
    void UpdateVertexColors();
    // What is drawn, one entry per laid-out character.
    std::vector<DrawnCharacter> drawnCharacters();
    // The drawn characters of the label's mesh; empty when the label has none (then the label's
    // and its runs' colours are what shows).
    static std::vector<DrawnCharacter> DrawnOf(const Text& label);

private:
    struct LayoutKey {
        std::string text;
        bool richText = true;
        Color color;
        bool operator==(const LayoutKey&) const = default;
    };
    void LayOutIfChanged();

    Ref<Text> label_;
    TextInfo info_;
    std::vector<std::vector<Color32>> drawn_;
    LayoutKey laidOut_;
    bool hasLayout_ = false;
};

}  // namespace engine::ui
