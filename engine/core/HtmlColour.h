#pragma once
// Colours written as in web pages and rich-text tags: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Leaves `out` untouched and answers false when `text` is none of those forms.
bool ParseHtmlColour(std::string_view text, Color& out);

// The named colours rich-text tags take besides the "#" forms ("yellow", "darkblue"), in any
// letter case. Leaves `out` untouched and answers false for any other name.
bool ParseColourName(std::string_view name, Color& out);

}  // namespace engine
