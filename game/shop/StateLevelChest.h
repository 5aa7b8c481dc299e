#pragma once
// The popup "StateLevelChest": what the next level chest holds and how far it is.
// Its own screen is not built yet: it opens as a placeholder that records the opening and
// closes at once.
#include "game/screens/components/PlaceholderPopup.h"

class StateLevelChest : public PlaceholderPopup {
public:
    static StateLevelChest* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateLevelChest>("StateLevelChest", parent, sortingOrder);
    }
};
