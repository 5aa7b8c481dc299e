#include "game/merge/shell/MergeDateTimeText.h"

namespace MergeGame {

std::string MergeDateTimeText::Format(const engine::DateTime& time) {
    return time.ToString("G", engine::DateCulture::Game);
}

std::optional<engine::DateTime> MergeDateTimeText::Parse(std::string_view text) {
    engine::DateTime out;
    if (!engine::DateTime::TryParseExact(text, "G", out, engine::DateStyles::None,
                                         engine::DateCulture::Game))
        return std::nullopt;
    return out;
}

}  // namespace MergeGame
