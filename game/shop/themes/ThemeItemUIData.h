#pragma once
// How each theme of the collection is shown: its displayed title, title sprite, picture and the
// colour of its card's frame line, at the same index as the theme itself.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Collection {

struct ThemeItemUIData {
    std::string ThemeTitle;
    engine::ui::Sprite Label;
    engine::ui::Sprite Background;
    engine::Color FrameColor{1, 1, 1, 1};
};

struct ListThemeUIData {
    std::vector<ThemeItemUIData> itemUIDataList;
    // The game's built-in list, one entry per built-in theme.
    static const ListThemeUIData& BuiltIn();
    // Entry i; none outside the list.
    const ThemeItemUIData* At(int i) const {
        return i >= 0 && i < static_cast<int>(itemUIDataList.size())
                   ? &itemUIDataList[static_cast<size_t>(i)]
                   : nullptr;
    }
};

}  // namespace Collection
