#pragma once
// The popup "StateStarChest": what the star chest holds and how far it is.
// Its own screen is not built yet: it opens as a placeholder that records the opening and
// closes at once.
#include "game/screens/components/PlaceholderPopup.h"

class StateStarChest : public PlaceholderPopup {
public:
    static StateStarChest* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateStarChest>("StateStarChest", parent, sortingOrder);
    }
};
