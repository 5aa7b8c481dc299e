#pragma once
// The one door through which tests read and arrange the star multiplier's widgets, which it keeps
// to itself. Readers carry the popup's own field names.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/level_end/StateStarMultiple.h"

namespace testing_support {

struct StarMultipleProbe {
    explicit StarMultipleProbe(StateStarMultiple* p) : popup(*p) {}

    engine::ui::Button* ButtonMultiple() const { return popup.ButtonMultiple.get(); }
    engine::ui::Text* TextMultiple() const { return popup.TextMultiple.get(); }
    engine::ui::Text* TextStarQuanlity() const { return popup.TextStarQuanlity.get(); }
    engine::RectTransform* Indicator() const { return popup.Indicator.get(); }
    engine::Vec2 MoveLimit() const { return popup.MoveLimit; }

    StateStarMultiple& popup;
};

}  // namespace testing_support
