#pragma once
// The popup "DailyReward": the seven-day daily reward.
// Its own screen is not built yet: it opens as a placeholder that records the opening and
// closes at once.
#include "game/screens/components/PlaceholderPopup.h"

class StateDailyReward : public PlaceholderPopup {
public:
    // While set, the popup opens without its entry animation; the opener clears it.
    static inline bool ShouldShowWithoutAnim = false;
    // The key of the daily reward's own once-a-day gate of the automatic showing.
    static constexpr const char* KeyUserDataDailyRewardAutoShow = "DailyRewardAutoShow";

    static StateDailyReward* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateDailyReward>("DailyReward", parent, sortingOrder);
    }
};
