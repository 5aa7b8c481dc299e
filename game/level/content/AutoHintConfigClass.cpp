#include "game/level/content/AutoHintConfigClass.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

AutoHintConfigClass AutoHintConfigClass::FromText(const std::string& text) {
    auto pieces = engine::Text::Split(text, '|');
    int start = 0;
    int countDown = 0;
    if (pieces.size() == 2 && engine::Text::ParseInt(pieces[0], start) &&
        engine::Text::ParseInt(pieces[1], countDown))
        return AutoHintConfigClass(start, countDown);
    engine::Log::Error("AutoHint - Auto hint config in wrong format!");
    return AutoHintConfigClass(-1, 0);
}
