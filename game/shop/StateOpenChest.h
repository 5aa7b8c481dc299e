#pragma once
// The popup "OpenChest": opens the level chest or the star chest.
// Its own screen is not built yet: it opens as a placeholder that records the opening and
// closes at once.
#include "game/screens/components/PlaceholderPopup.h"

class StateOpenChest : public PlaceholderPopup {
public:
    // Which chest the next opening shows.
    static inline bool IsStarChest = false;

    static StateOpenChest* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateOpenChest>("OpenChest", parent, sortingOrder);
    }
};
