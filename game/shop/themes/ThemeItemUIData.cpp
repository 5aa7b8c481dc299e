#include "game/shop/themes/ThemeItemUIData.h"

namespace Collection {

// At the same index as ListThemeData::BuiltIn's themes.
const ListThemeUIData& ListThemeUIData::BuiltIn() {
    auto picture = [](const char* name) {
        return engine::ui::Sprite{std::string("Theme/") + name, {540, 960}};
    };
    static const ListThemeUIData list{{
        {"Meadow", {}, picture("bg_meadow"), {0.55f, 0.8f, 0.36f, 1}},
        {"Beach", {}, picture("bg_beach"), {1.0f, 0.72f, 0.47f, 1}},
        {"Forest", {}, picture("bg_forest"), {0.3f, 0.55f, 0.29f, 1}},
        {"Mountain", {}, picture("bg_mountain"), {0.47f, 0.56f, 0.61f, 1}},
        {"Night Sky", {}, picture("bg_night"), {0.22f, 0.29f, 0.67f, 1}},
    }};
    return list;
}

}  // namespace Collection
