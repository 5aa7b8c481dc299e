#pragma once
// The one door through which tests read and arrange the rating popup's widgets, which it keeps to
// itself. Readers carry the popup's own field names.
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/screens/prompts/StateFakeRating.h"

namespace testing_support {

struct FakeRatingProbe {
    explicit FakeRatingProbe(StateFakeRating* p) : popup(*p) {}

    engine::ui::InputField* feedbackField() const { return popup.feedbackField.get(); }
    engine::ui::Button* laterButton() const { return popup.laterButton.get(); }
    engine::RectTransform* feedbackPart() const { return popup.feedbackPart.get(); }
    engine::RectTransform* afterFBPart() const { return popup.afterFBPart.get(); }

    StateFakeRating& popup;
};

}  // namespace testing_support
