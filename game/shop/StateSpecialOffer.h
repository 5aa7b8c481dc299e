#pragma once
// The popup "StateSpecialOffer": the special offer.
// Its own screen is not built yet: it opens as a placeholder that records the opening and
// closes at once.
#include "game/screens/components/PlaceholderPopup.h"

class StateSpecialOffer : public PlaceholderPopup {
public:
    // While set, the popup opens without its entry animation; the opener clears it.
    static inline bool ShouldShowWithoutAnim = false;

    static StateSpecialOffer* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateSpecialOffer>("StateSpecialOffer", parent, sortingOrder);
    }
};
