#pragma once
// Colours written as in web pages and rich-text tags: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Leaves `out` untouched and answers false when `text` is none of those forms.
bool ParseHtmlColour(std::string_view text, Color& out);

}  // namespace engine
