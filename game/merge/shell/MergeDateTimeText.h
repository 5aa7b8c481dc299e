#pragma once
// The one text form of the merge mode's date-times (the session start the clock anchors to, the
// last session's end): the game culture's general date with long time, whole seconds
// ("MM/dd/yyyy h:mm:ss tt"). Whatever writes one of these texts reads it back here.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace MergeGame {

class MergeDateTimeText {
public:
    static std::string Format(const engine::DateTime& time);
    // None when the text is not in that form.
    static std::optional<engine::DateTime> Parse(std::string_view text);
};

}  // namespace MergeGame
