#pragma once
// The clear popup's part for the special week: the progress through the week's current level.
// When the last game of a level is won and that level's reward is not claimed yet, the bar fills
// to 100 % and the player is taken home to receive it.
#include "game/events/tournament/SpecialWeekType.h"
#include "game/screens/level_end/StateClearHelper.h"

class StateClearHelperSW : public StateClearHelper {
public:
    // The week type this part was made for.
    ::SpecialWeekType SpecialWeekType = ::SpecialWeekType::Unknow;

    void OnShow() override;
    void OnHide() override;

    void IncreaseSpecialWeekProgressAnimation(float from, float to, bool animated);
    void SpecialWeekProgressShowReward();

    // Where the part's template of a week type lives.
    static std::string TemplatePath(::SpecialWeekType type);
    // Registers the templates of every week type.
    static void RegisterTemplates();

private:
    static bool RewardClaimed(int level);
};
