/*
 * Sizes a tutorial's text to its box by estimating the wrapped lines instead of measuring glyphs.
 * New content and a resized box both go through FitContent, which always searches down from the
 * remembered largest size.
 */
#include "game/merge/shell/tutorials/TutorialTextBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace MergeGame {

int FittingFontSize(const std::string& text, int largest, engine::Vec2 room, int smallest) {
    for (int size = largest; size > smallest; --size) {
        // At size 40 a character takes 22 units, so 60 characters in a 550-wide room need 1320
        // units, or 3 lines; at 48 each they take 144 and fit a height of 160.
        const float charWidth = 0.5f * static_cast<float>(size) * 1.1f;
        int lines = 0;
        size_t start = 0;
        for (;;) {
            const size_t end = text.find('\n', start);
            const std::string line =
                text.substr(start, end == std::string::npos ? end : end - start);
            int chars = 0;
            // Counts UTF-8 characters, not bytes, by skipping continuation bytes.
            for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
            const float width = static_cast<float>(chars) * charWidth;
            // An empty line still takes one line.
            lines += std::max(1, static_cast<int>(std::ceil(width / std::max(room.x, 1.0f))));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (static_cast<float>(lines) * 1.2f * static_cast<float>(size) <= room.y) return size;
    }
    // Returned without a fit test, so very long text can still overflow.
    return smallest;
}

void TutorialTextBox::SetContent(const std::string& content) {
    if (_continuousDisplayText) _continuousDisplayText->SetText(content);
    FitContent();
}

void TutorialTextBox::FitContent() {
    engine::ui::Text* text = _continuousDisplayText ? _continuousDisplayText->_text.get() : nullptr;
    const engine::RectTransform* rt = text ? text->gameObject().rectTransform() : nullptr;
    if (!rt) return;
    // Remembered once, because fontSize is overwritten below and later fits could otherwise only
    // shrink.
    if (_largestFontSize <= 0) _largestFontSize = text->fontSize;
    const engine::Rect room = rt->rect();
    text->fontSize = FittingFontSize(engine::ui::Text::StripTags(text->text), _largestFontSize,
                                     {room.width, room.height});
}

void TutorialTextBox::SetBgVisible(bool visible) {
    if (_background) _background->SetEnabled(visible);
}

void TutorialTextBox::Appear() {
    gameObject().SetActive(true);
    _onAppeared.Invoke();
}

}  // namespace MergeGame
