#pragma once
// The popup "StatePiggyBank": the piggy bank and its purchase.
// Its own screen is not built yet: it opens as a placeholder that records the opening and
// closes at once.
#include "game/screens/components/PlaceholderPopup.h"

class StatePiggyBank : public PlaceholderPopup {
public:
    // While set, the popup opens without its entry animation; the opener clears it.
    static inline bool ShouldShowWithoutAnim = false;

    static StatePiggyBank* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StatePiggyBank>("StatePiggyBank", parent, sortingOrder);
    }
};
