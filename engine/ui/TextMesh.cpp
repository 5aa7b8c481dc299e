/*
 * Splits a label's visible runs into characters with four vertex colours each, and holds those
 * colours twice: info_ has the copy callers edit, drawn_ the one drawnCharacters reports. Reading
 * or pushing colours first lays the text out again if the label changed. The order for an effect
 * is Of, then textInfo to edit, then UpdateVertexColors to copy the edits into drawn_.
 */
#include "engine/ui/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
uint8_t Channel(float v) {
    // Clamped first so that the result fits a byte: 0.5 gives 128, and 1.5 gives 255.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
Color32 ToColor32(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
}  // namespace

TextMesh& TextMesh::Of(Text& label) {
    TextMesh* mesh = label.gameObject().GetComponent<TextMesh>();
    if (!mesh) mesh = label.gameObject().AddComponent<TextMesh>();
    mesh->label_ = &label;
    return *mesh;
}

void TextMesh::LayOutIfChanged() {
    if (!label_) {
        info_ = {};
        drawn_.clear();
        hasLayout_ = false;
        return;
    }
    const Text& label = *label_;
    LayoutKey key{label.text, label.richText, label.color};
    // hasLayout_ forces the first layout even if the label's key equals a default one.
    if (hasLayout_ && key == laidOut_) return;
    laidOut_ = std::move(key);
    hasLayout_ = true;
    info_ = {};
    // Both materials get a buffer even if one stays empty, so materialIndex can index it.
    info_.colors.assign(2, {});
    auto add = [this, &label](std::string character, int material, bool visible, Color c) {
        auto& buffer = info_.colors[static_cast<size_t>(material)];
        c.a = std::min(c.a, label.color.a);
        // vertexIndex is the buffer's size before the four entries go in: for a letter, an icon
        // and a letter it is 0, then 0 in the icon buffer, then 4.
        info_.characters.push_back(
            {std::move(character), material, static_cast<int>(buffer.size()), visible});
        buffer.insert(buffer.end(), 4, ToColor32(c));
    };
    for (const Text::Run& run : label.visibleRuns()) {
        const Color c = run.coloured ? run.color : label.color;
        if (!run.icon.empty()) {
            add({}, 1, true, c);
            continue;
        }
        for (size_t i = 0; i < run.text.size();) {
            size_t n = 1;
            // Takes in the UTF-8 continuation bytes, so C3 A9 is one character.
            while (i + n < run.text.size() &&
                   (static_cast<unsigned char>(run.text[i + n]) & 0xC0) == 0x80)
                ++n;
            std::string cp = run.text.substr(i, n);
            const bool blank = cp == " " || cp == "\n" || cp == "\t" || cp == "\r";
            add(std::move(cp), 0, !blank, c);
            i += n;
        }
    }
    drawn_ = info_.colors;
}

TextMesh::TextInfo& TextMesh::textInfo() {
    LayOutIfChanged();
    return info_;
}

void TextMesh::UpdateVertexColors() {
    // If the label changed since the edits, they are dropped here, before the copy.
    LayOutIfChanged();
    drawn_ = info_.colors;
}

std::vector<TextMesh::DrawnCharacter> TextMesh::DrawnOf(const Text& label) {
    TextMesh* mesh = label.gameObject().GetComponent<TextMesh>();
    if (!mesh || mesh->label_.get() != &label) return {};
    return mesh->drawnCharacters();
}

std::vector<TextMesh::DrawnCharacter> TextMesh::drawnCharacters() {
    LayOutIfChanged();
    std::vector<DrawnCharacter> out;
    out.reserve(info_.characters.size());
    for (const CharacterInfo& ch : info_.characters) {
        const auto& buffer = drawn_[static_cast<size_t>(ch.materialIndex)];
        const size_t at = static_cast<size_t>(ch.vertexIndex);
        // Callers can resize the buffers they edit, so a short one falls back to a default colour.
        const Color32 color = at < buffer.size() ? buffer[at] : Color32{};
        out.push_back({ch.character, static_cast<float>(color.a) / 255.0f, color, ch.isVisible});
    }
    return out;
}

}  // namespace engine::ui
