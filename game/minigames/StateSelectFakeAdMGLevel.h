#pragma once
// The popup "StateSelectFakeAdMGLevel": the level list of the campaign mini-game.
// Its own screen is not built yet: it opens as a placeholder that records the opening and
// closes at once.
#include "game/screens/components/PlaceholderPopup.h"

class StateSelectFakeAdMGLevel : public PlaceholderPopup {
public:
    static StateSelectFakeAdMGLevel* Create(engine::Transform* parent = nullptr,
                                            int sortingOrder = 0) {
        return CreateScreen<StateSelectFakeAdMGLevel>("StateSelectFakeAdMGLevel", parent,
                                                      sortingOrder);
    }
};
